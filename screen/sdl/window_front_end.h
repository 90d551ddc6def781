// The game in a window of its own: SDL2, a code page 437 bitmap font and crisp integer scaling.
#pragma once

#include <memory>
#include <string>

#include "screen/front_end.h"

namespace screen {

// Opens the window front end when there is a display to open it on. Returns null, and says
// why in whyNot, when there is none or the window system would not start. The window itself
// appears with the first frame, so it never shows without its title and picture.
std::unique_ptr<FrontEnd> openWindowFrontEnd(std::string& whyNot);

}  // namespace screen
