// The signals a terminal game answers, turned into flags that wake the input wait.
#pragma once

namespace screen {

// The handlers only set a flag and write one byte to a pipe; the game loop does the rest.
class SignalWatch {
public:
    struct Arrived {
        bool close = false;      // Ctrl+C, Ctrl+\, SIGTERM, SIGHUP: end the game now
        bool stop = false;       // Ctrl+Z
        bool continued = false;  // continued after a stop that was not ours
        bool resized = false;
    };

    // Throws std::system_error when the pipe cannot be made.
    SignalWatch();
    ~SignalWatch();
    SignalWatch(const SignalWatch&) = delete;
    SignalWatch& operator=(const SignalWatch&) = delete;

    // Readable once a signal has arrived; clearWake() empties it after a wait has seen it.
    int wakeFd() const;
    void clearWake();
    Arrived take();
    // Stops the program as Ctrl+Z asked; returns once the shell continues it.
    void stopUntilContinued();
};

}  // namespace screen
