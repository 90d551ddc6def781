// The signals a terminal game must answer, turned into flags that the input wait wakes up for.
// The handlers only set a flag and write one byte to a pipe; the game loop does the rest.
#pragma once

namespace screen {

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

    // Readable whenever a signal has arrived that take() has not yet reported.
    int wakeFd() const;
    Arrived take();
    // Stops the program as Ctrl+Z asked; returns once the shell continues it.
    void stopUntilContinued();
};

}  // namespace screen
