// Raw input and screen modes, undone on every way out, crashes included.
#include "screen/terminal/terminal_modes.h"

#include <csignal>
#include <cstring>
#include <string>

#include <unistd.h>

namespace screen {

namespace {

// One change to the terminal and the bytes that take it back.
struct ScreenChange {
    std::string_view doing;
    std::string_view undoing;
};

constexpr ScreenChange alternateScreen{"\x1b[?1049h", "\x1b[?1049l"};
constexpr ScreenChange savedTitle{"\x1b[22;0t", "\x1b[23;0t"};  // where the terminal keeps a title stack
constexpr ScreenChange hiddenCursor{"\x1b[?25l", "\x1b[?25h"};
// The frames set colours as they go. The alternate screen is cleared too on the way out:
// tmux copies its rows onto the shell's screen when the size changed while it was shown.
// CAN first ends an escape sequence that a frame cut short may have left open.
constexpr ScreenChange framesDrawn{"", "\x18\x1b[0m\x1b[2J"};

// Every signal whose default action ends the program, but the close signals.
std::vector<int> fatalSignals() {
    std::vector<int> signals = {SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGABRT, SIGSYS,  SIGTRAP,
                                SIGXCPU, SIGXFSZ, SIGPIPE,   SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM,
                                SIGPROF, SIGIO,   SIGSTKFLT, SIGPWR};
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) signals.push_back(realTime);
    return signals;
}

// What a fatal signal needs to restore the terminal, prepared beforehand because the handler
// may only make async-signal-safe calls.
struct CrashRestore {
    volatile std::sig_atomic_t armed = 0;
    int in = -1;
    int out = -1;
    termios original{};
    char bytes[96] = {};
    std::size_t length = 0;
};

CrashRestore crashRestore;

bool inForegroundOf(int terminal) {
    pid_t group = tcgetpgrp(terminal);
    return group == -1 || group == getpgrp();
}

// SIGTTOU held back while the terminal is given back: a job in the background that writes to
// it (under stty tostop) or changes its modes would otherwise be stopped on its way out.
class TerminalOutputSignalHeld {
public:
    TerminalOutputSignalHeld() {
        sigset_t held;
        sigemptyset(&held);
        sigaddset(&held, SIGTTOU);
        sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~TerminalOutputSignalHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
    TerminalOutputSignalHeld(const TerminalOutputSignalHeld&) = delete;
    TerminalOutputSignalHeld& operator=(const TerminalOutputSignalHeld&) = delete;

private:
    sigset_t before_{};
};

// Runs with SIGTTOU blocked (the action's mask).
void restoreOnCrash(int signal) {
    if (crashRestore.armed) {
        crashRestore.armed = 0;
        if (write(crashRestore.out, crashRestore.bytes, crashRestore.length) < 0) {
            // Nothing more can be done for the terminal from here.
        }
        if (inForegroundOf(crashRestore.in)) tcsetattr(crashRestore.in, TCSANOW, &crashRestore.original);
    }
    // SA_RESETHAND has put the default action back, so this ends the program as it would have.
    raise(signal);
}

}  // namespace

TerminalModes::TerminalModes(int in, int out, const termios& original, OutputPatience patience)
    : in_(in), out_(out), original_(original), patience_(patience) {
    crashRestore.in = in;
    crashRestore.out = out;
    crashRestore.original = original;
    struct sigaction action {};
    action.sa_handler = restoreOnCrash;
    action.sa_flags = static_cast<int>(SA_RESETHAND);
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGTTOU);
    std::vector<int> signals = fatalSignals();
    fatalSignals_.emplace(signals, action);
}

TerminalModes::~TerminalModes() {
    leave();
    fatalSignals_.reset();
}

bool TerminalModes::inForeground() const { return inForegroundOf(in_); }

void TerminalModes::enter() {
    if (inputRaw_) return;
    setRawInput();
    std::string_view changes[] = {alternateScreen.doing, savedTitle.doing, hiddenCursor.doing};
    std::string doing;
    for (std::string_view change : changes) doing += change;
    writeAll(doing);
    for (const ScreenChange& change : {alternateScreen, savedTitle, hiddenCursor, framesDrawn})
        push(change.undoing);
}

// From the background (a game stopped from outside, then ended by the shell's kill %1) the
// screen is still given back, but the modes are the shell's own by now: it took them back
// when the game stopped.
void TerminalModes::leave() {
    crashRestore.armed = 0;
    TerminalOutputSignalHeld held;
    std::string undoing;
    for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) undoing += *step;
    undo_.clear();
    writeAll(undoing);
    // At once: a terminal that has stopped taking output must not keep the game waiting.
    if (inputRaw_ && inForeground()) tcsetattr(in_, TCSANOW, &original_);
    inputRaw_ = false;
}

void TerminalModes::reassert() {
    if (!inputRaw_ || !inForeground()) return;
    setRawInput();
    writeAll(std::string(alternateScreen.doing) + std::string(hiddenCursor.doing));
}

// Bytes as they are typed, none echoed, reads that never wait. Ctrl+C, Ctrl+Z and Ctrl+\ still
// arrive as signals, so they work the same whether they come from the keyboard or from kill.
void TerminalModes::setRawInput() {
    termios raw = original_;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in_, TCSADRAIN, &raw);
    inputRaw_ = true;
    prepareCrashRestore();
}

void TerminalModes::push(std::string_view undo) {
    undo_.push_back(undo);
    prepareCrashRestore();
}

void TerminalModes::prepareCrashRestore() {
    crashRestore.armed = 0;
    std::size_t length = 0;
    for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) {
        if (length + step->size() > sizeof crashRestore.bytes) break;
        std::memcpy(crashRestore.bytes + length, step->data(), step->size());
        length += step->size();
    }
    crashRestore.length = length;
    crashRestore.armed = 1;
}

void TerminalModes::writeAll(std::string_view bytes) {
    if (!bytes.empty()) writeToTerminal(out_, bytes, patience_);
}

}  // namespace screen
