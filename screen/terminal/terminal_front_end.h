// The game in the terminal it was started from.
#pragma once

#include <memory>
#include <string>

#include "screen/front_end.h"

namespace screen {

// Takes over the terminal on standard input and output until the front end is destroyed.
// Returns null, with a one-line reason, when either is not a terminal.
std::unique_ptr<FrontEnd> openTerminalFrontEnd(std::string& whyNot);

}  // namespace screen
