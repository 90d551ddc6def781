// Signal flags and the self-pipe that wakes the input wait.
#include "screen/terminal/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <system_error>

namespace screen {

namespace {

constexpr int closeSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
// Stops for the terminal, sent by the kernel to a job in the background that reads or writes
// it, or by anyone with kill: they interrupt the call that caused them (a read or write that
// restarted would only cause them again) and are answered like Ctrl+Z.
constexpr int terminalStopSignals[] = {SIGTTIN, SIGTTOU};
constexpr int otherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};

volatile std::sig_atomic_t closeAsked = 0;
volatile std::sig_atomic_t closedBy = 0;  // the first close signal
volatile std::sig_atomic_t stopAsked = 0;  // the stop signal that asked
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;
int wakeRead = -1;
int wakeWrite = -1;
int closingRead = -1;
int closingWrite = -1;

void noteSignal(int signal) {
    int savedErrno = errno;
    char byte = 0;
    switch (signal) {
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU: stopAsked = signal; break;
    case SIGCONT: continued = 1; break;
    case SIGWINCH: resized = 1; break;
    default:
        closeAsked = 1;
        if (!closedBy) closedBy = signal;
        if (write(closingWrite, &byte, 1) < 0) {
            // Full: it is readable already.
        }
        break;
    }
    if (write(wakeWrite, &byte, 1) < 0) {
        // The pipe is full, so the loop is woken already.
    }
    errno = savedErrno;
}

sigset_t watchedSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : closeSignals) sigaddset(&set, signal);
    for (int signal : terminalStopSignals) sigaddset(&set, signal);
    for (int signal : otherSignals) sigaddset(&set, signal);
    return set;
}

struct sigaction noting(int flags) {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_mask = watchedSet();
    action.sa_flags = flags;
    return action;
}

void makePipe(int& readEnd, int& writeEnd) {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe for signals");
    readEnd = ends[0];
    writeEnd = ends[1];
}

int takeFlag(volatile std::sig_atomic_t& flag) {
    int was = flag;
    flag = 0;
    return was;
}

}  // namespace

SignalWatch::SignalWatch() {
    makePipe(wakeRead, wakeWrite);
    try {
        makePipe(closingRead, closingWrite);
    } catch (...) {
        close(wakeRead);
        close(wakeWrite);
        throw;
    }
    // A close request interrupts whatever system call the game is in (a write to a terminal
    // that has stopped reading, above all) instead of letting it carry on.
    closeSignals_.emplace(closeSignals, noting(0));
    terminalStopSignals_.emplace(terminalStopSignals, noting(0));
    otherSignals_.emplace(otherSignals, noting(SA_RESTART));
}

SignalWatch::~SignalWatch() {
    otherSignals_.reset();
    terminalStopSignals_.reset();
    closeSignals_.reset();
    for (int* end : {&wakeRead, &wakeWrite, &closingRead, &closingWrite}) {
        close(*end);
        *end = -1;
    }
    if (closedBy) endBySignal(closedBy);
}

int SignalWatch::wakeFd() const { return wakeRead; }

int SignalWatch::closingFd() const { return closingRead; }

bool SignalWatch::closePending() const { return closeAsked != 0; }

SignalWatch::Arrived SignalWatch::take() {
    // The usual answer, nothing, costs no system call: the game asks many times a second.
    if (!closeAsked && !stopAsked && !continued && !resized) return {};
    // Held back while the flags are read and cleared, so none is lost in between.
    sigset_t watched = watchedSet(), previous;
    sigprocmask(SIG_BLOCK, &watched, &previous);
    Arrived arrived{takeFlag(closeAsked) != 0, takeFlag(stopAsked), takeFlag(continued) != 0, takeFlag(resized) != 0};
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return arrived;
}

void SignalWatch::clearWake() {
    char drain[64];
    while (read(wakeRead, drain, sizeof drain) > 0) {
    }
}

// The stop is raised while the watched signals are held back, and only it is then let through:
// a stop asked for meanwhile is answered by this one, not by another once the shell continues
// the game, and the continue that ends it is seen here.
bool SignalWatch::stopUntilContinued(int stopSignal) {
    sigset_t watched = watchedSet(), previous, only;
    sigprocmask(SIG_BLOCK, &watched, &previous);
    struct sigaction before {};
    sigaction(stopSignal, nullptr, &before);
    takeDefaultAction(stopSignal);
    stopAsked = 0;
    continued = 0;
    raise(stopSignal);
    sigemptyset(&only);
    sigaddset(&only, stopSignal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);  // stopped here until continued
    sigaction(stopSignal, &before, nullptr);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    // Our own continue needs no second answer. None came when the stop was discarded.
    return takeFlag(continued) != 0;
}

}  // namespace screen
