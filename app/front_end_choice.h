// Where the game plays, chosen once for both executables: in a window, else in the terminal,
// else in plain lines of text.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "screen/front_end.h"

namespace app {

// Opens a window, or says why not in whyNot and returns null.
using WindowOpener = std::unique_ptr<screen::FrontEnd> (*)(std::string& whyNot);

// Answers the command line, or plays the game on the first front end that can show it: the
// window (where the executable has one, and plain lines were not asked for), the terminal's
// full screen, plain lines. Returns the program's exit status; `program` names it in messages.
int run(std::string_view program, std::span<char* const> arguments, WindowOpener openWindow);

}  // namespace app
