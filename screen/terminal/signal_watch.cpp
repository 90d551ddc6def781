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

constexpr int watchedSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGCONT, SIGWINCH};

volatile std::sig_atomic_t closeAsked = 0;
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;
int wakeRead = -1;
int wakeWrite = -1;
struct sigaction actionsBefore[std::size(watchedSignals)];

void noteSignal(int signal) {
    int savedErrno = errno;
    switch (signal) {
    case SIGTSTP: stopAsked = 1; break;
    case SIGCONT: continued = 1; break;
    case SIGWINCH: resized = 1; break;
    default: closeAsked = 1; break;
    }
    char byte = 0;
    if (write(wakeWrite, &byte, 1) < 0) {
        // The pipe is full, so the loop is woken already.
    }
    errno = savedErrno;
}

sigset_t watchedSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : watchedSignals) sigaddset(&set, signal);
    return set;
}

struct sigaction noting() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_mask = watchedSet();
    action.sa_flags = SA_RESTART;
    return action;
}

bool takeFlag(volatile std::sig_atomic_t& flag) {
    bool was = flag != 0;
    flag = 0;
    return was;
}

}  // namespace

SignalWatch::SignalWatch() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot make a pipe for signals");
    wakeRead = ends[0];
    wakeWrite = ends[1];
    struct sigaction action = noting();
    for (std::size_t i = 0; i < std::size(watchedSignals); ++i)
        sigaction(watchedSignals[i], &action, &actionsBefore[i]);
}

SignalWatch::~SignalWatch() {
    for (std::size_t i = 0; i < std::size(watchedSignals); ++i)
        sigaction(watchedSignals[i], &actionsBefore[i], nullptr);
    close(wakeRead);
    close(wakeWrite);
    wakeRead = wakeWrite = -1;
}

int SignalWatch::wakeFd() const { return wakeRead; }

SignalWatch::Arrived SignalWatch::take() {
    // The usual answer, nothing, costs no system call: the game asks many times a second.
    if (!closeAsked && !stopAsked && !continued && !resized) return {};
    // Held back while the flags are read and cleared, so none is lost in between.
    sigset_t watched = watchedSet(), previous;
    sigprocmask(SIG_BLOCK, &watched, &previous);
    Arrived arrived{takeFlag(closeAsked), takeFlag(stopAsked), takeFlag(continued), takeFlag(resized)};
    sigprocmask(SIG_SETMASK, &previous, nullptr);
    return arrived;
}

void SignalWatch::clearWake() {
    char drain[64];
    while (read(wakeRead, drain, sizeof drain) > 0) {
    }
}

void SignalWatch::stopUntilContinued() {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGTSTP, &byDefault, nullptr);
    raise(SIGTSTP);
    struct sigaction action = noting();
    sigaction(SIGTSTP, &action, nullptr);
    // Our own continue needs no second answer.
    continued = 0;
}

}  // namespace screen
