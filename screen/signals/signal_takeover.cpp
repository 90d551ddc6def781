// Signals taken over for a while and given back as they were; the end by a signal.
#include "screen/signals/signal_takeover.h"

namespace screen {

void takeDefaultAction(int signal) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
}

void endBySignal(int signal) {
    takeDefaultAction(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    // A signal is normally blocked while its own handler runs, so without this the raise would
    // leave it pending and return instead of ending the program.
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
}

SignalTakeover::SignalTakeover(std::span<const int> signals, const struct sigaction& action) {
    for (int signal : signals) {
        Before before{signal, {}};
        // Asks first without changing anything, so an ignored signal is never caught, even for a
        // moment.
        if (sigaction(signal, nullptr, &before.action) != 0) continue;
        if (before.action.sa_handler == SIG_IGN) continue;
        if (sigaction(signal, &action, nullptr) == 0) taken_.push_back(before);
    }
}

SignalTakeover::~SignalTakeover() {
    // If a signal is listed twice, its second record holds the new action; undoing newest first
    // ends on the original.
    for (auto before = taken_.rbegin(); before != taken_.rend(); ++before)
        sigaction(before->signal, &before->action, nullptr);
}

const struct sigaction* SignalTakeover::before(int signal) const {
    for (const Before& taken : taken_)
        if (taken.signal == signal) return &taken.action;
    return nullptr;
}

}  // namespace screen
