// The signals a terminal game answers, turned into flags that wake the input wait.
#pragma once

#include <csignal>
#include <optional>

#include "screen/signals/signal_takeover.h"

namespace screen {

// The handlers only set a flag and write one byte to a pipe; the game loop does the rest.
class SignalWatch {
public:
    struct Arrived {
        bool close = false;      // Ctrl+C, Ctrl+\, SIGTERM, SIGHUP: end the game now
        int stop = 0;            // Ctrl+Z (SIGTSTP), or SIGTTIN or SIGTTOU: the signal to stop by
        bool continued = false;  // continued after a stop that was not ours
        bool resized = false;
    };

    // Throws std::system_error when the pipes cannot be made.
    SignalWatch();
    // Gives the signals back. When one of them asked the game to end, the program then ends
    // by that signal's default action, so that whoever started it sees the usual 128 + N.
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Readable once a signal has arrived; clearWake() empties it after a wait has seen it.
    int wakeFd() const;
    void clearWake();
    // Readable from the first close request on, for good: waits on the terminal watch it.
    int closingFd() const;
    Arrived take();
    // A close request has arrived that take() has not reported yet.
    bool closePending() const;
    // Stops the program as Ctrl+Z asked, or as a job in the background that wants its
    // terminal (SIGTTOU); returns once the shell continues it: true, or false when the stop
    // was discarded (no shell is left to continue an orphaned job).
    bool stopUntilContinued(int stopSignal = SIGTSTP);

private:
    // Signals the program was started ignoring stay ignored: under nohup, SIGHUP ends nothing,
    // and the game ends when its terminal goes away instead.
    std::optional<SignalTakeover> closeSignals_;
    std::optional<SignalTakeover> terminalStopSignals_;
    std::optional<SignalTakeover> otherSignals_;
};

}  // namespace screen
