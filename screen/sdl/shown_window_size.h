// The size a window really has on the screen, which is not always the size SDL believes.
#pragma once

#include <SDL.h>

namespace screen::window {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// After a full-screen request that nobody carried out (no window manager, or one that ignores
// such requests), SDL takes the window to be as large as the screen while it keeps its old size.
// On X11 the X server is asked, and the answer is kept within what SDL draws; elsewhere SDL's
// drawing size is all there is to go by.
WindowSize shownWindowSize(SDL_Window* window, SDL_Renderer* renderer);

}  // namespace screen::window
