// The game in the terminal it was started from.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "screen/front_end.h"

namespace screen {

// Why the screen cannot be shown on standard input and output, when one of them is no terminal
// or TERM names none that can move the cursor: such a player gets plain lines instead.
std::optional<std::string> whyNoScreenInTerminal();

// Takes over the terminal on standard input and output until the front end is destroyed.
// Returns null, with a one-line reason, when it cannot: whyNoScreenInTerminal, or a failure.
std::unique_ptr<FrontEnd> openTerminalFrontEnd(std::string& whyNot);

}  // namespace screen
