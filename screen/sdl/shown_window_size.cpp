// The window's size from the X server itself; kept apart because X11's headers define names
// (None, Status, Bool, ...) that nothing else should see.
#include "screen/sdl/shown_window_size.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace screen::window {

WindowSize shownWindowSize(SDL_Window* window, SDL_Renderer* renderer) {
    WindowSize drawable;
    SDL_GetRendererOutputSize(renderer, &drawable.width, &drawable.height);
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return drawable;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes)) return drawable;
    // A window that has just grown may show more than SDL draws until SDL hears of it.
    return {std::min(attributes.width, drawable.width), std::min(attributes.height, drawable.height)};
}

}  // namespace screen::window
