// The stale wake-up guard: an Xlib error handler in front of the one before it.
#include "screen/sdl/stale_wakeup_guard.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace screen::window {

namespace {

// Xlib keeps one handler for the whole process, so the one before ours is process-wide too.
XErrorHandler handlerBefore = nullptr;

int ignoreStaleWakeups(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return handlerBefore ? handlerBefore(display, error) : 0;
}

}  // namespace

StaleWakeupGuard::StaleWakeupGuard() { handlerBefore = XSetErrorHandler(ignoreStaleWakeups); }

StaleWakeupGuard::~StaleWakeupGuard() { XSetErrorHandler(handlerBefore); }

}  // namespace screen::window
