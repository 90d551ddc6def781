// Keeps a harmless X error from ending the game as its window closes.
//
// SDL 2 wakes a thread blocked in SDL_WaitEvent by sending the window an X message over a
// second connection. If the window is destroyed before the X server reads that message, the
// server reports BadWindow on that connection, and Xlib's default answer to any error is to
// end the program with status 1: a window closed at the wrong millisecond would do so.
#pragma once

namespace screen::window {

// While one exists, a BadWindow answer to sending an X event is ignored; every other X error
// goes to the handler that was there before.
class StaleWakeupGuard {
public:
    StaleWakeupGuard();
    ~StaleWakeupGuard();
    StaleWakeupGuard(const StaleWakeupGuard&) = delete;
    StaleWakeupGuard& operator=(const StaleWakeupGuard&) = delete;
};

}  // namespace screen::window
