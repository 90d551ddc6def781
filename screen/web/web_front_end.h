// The game in a browser tab: the 640 x 480 picture on the page's canvas, keys from the page,
// and waits that hand the tab back to the browser (Emscripten's Asyncify) instead of spinning.
#pragma once

#include <memory>

#include "screen/front_end.h"

namespace screen {

// The page (index.html and its scripts) must be loaded. Destroying the front end tells the
// page that the game is over, so that it can offer another one.
std::unique_ptr<FrontEnd> openWebFrontEnd();

}  // namespace screen
