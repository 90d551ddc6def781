// Signals taken over for a while and given back as they were, and the way to end as a signal
// would have: what the terminal and the window both use, neither reaching into the other.
#pragma once

#include <csignal>
#include <span>
#include <vector>

namespace screen {

// Ends the program as the signal would have without a handler: by its default action, so that
// whoever started the program sees the usual 128 + N. Safe to call from a signal handler.
void endBySignal(int signal);

// Puts back the signal's default action. Safe to call from a signal handler.
void takeDefaultAction(int signal);

// Installs one action for a list of signals, and puts back what each had, newest first, when
// it goes. A signal that the program was started ignoring is left ignored: whoever started it
// asked for that (nohup ignores SIGHUP, a shell ignores SIGINT and SIGQUIT in background jobs).
class SignalTakeover {
public:
    SignalTakeover(std::span<const int> signals, const struct sigaction& action);
    ~SignalTakeover();
    SignalTakeover(const SignalTakeover&) = delete;
    SignalTakeover& operator=(const SignalTakeover&) = delete;

    // The action the signal had before, while it is taken over; null otherwise (as for a
    // signal left ignored). Safe to call from a signal handler.
    const struct sigaction* before(int signal) const;

private:
    struct Before {
        int signal;
        struct sigaction action;
    };
    std::vector<Before> taken_;
};

}  // namespace screen
