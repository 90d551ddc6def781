// The real terminal game on a pseudo-terminal that this test holds the other end of: signals
// of every kind, a terminal that stops reading, and a flood of input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "replay_terminal.h"

namespace {

using Clock = std::chrono::steady_clock;

// Every limit stretches with TLT_TEST_TIME_SCALE, as under the sanitizers.
double scaled(double seconds) {
    const char* scale = std::getenv("TLT_TEST_TIME_SCALE");
    double factor = scale ? std::atof(scale) : 1.0;
    return seconds * (factor > 0 ? factor : 1.0);
}

Clock::time_point after(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

const char* gameBinary() {
    const char* chosen = std::getenv("TLT_TTY_BINARY");
    return chosen ? chosen : TLT_TTY_BINARY;
}

bool sameSettings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// The game as the only process on a terminal of its own, this test being the terminal.
class GameInPty {
public:
    GameInPty() {
        winsize size{30, 80, 0, 0};
        if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty");
        tcgetattr(slave_, &before_);
        pid_ = fork();
        if (pid_ == 0) startGame();
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~GameInPty() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(master_);
        close(slave_);
    }
    GameInPty(const GameInPty&) = delete;
    GameInPty& operator=(const GameInPty&) = delete;

    pid_t pid() const { return pid_; }
    int master() const { return master_; }
    const termios& settingsBefore() const { return before_; }
    termios settingsNow() const {
        termios now{};
        tcgetattr(master_, &now);
        return now;
    }
    const std::string& shown() const { return shown_; }
    // The screen as a terminal shows it after everything written so far.
    std::string screenText() const {
        screen::testing::ReplayTerminal terminal(30, 80, false);
        terminal.play(shown_);
        return terminal.text();
    }

    // Whether the game's side of the terminal takes more output without waiting.
    bool terminalHasRoom() const {
        pollfd watched{slave_, POLLOUT, 0};
        return poll(&watched, 1, 0) == 1 && (watched.revents & POLLOUT);
    }

    // Keeps what the game writes until the text turns up; false when it does not in time.
    bool readUntil(std::string_view text, double seconds) {
        auto limit = after(scaled(seconds));
        while (shown_.find(text) == std::string::npos) {
            if (Clock::now() > limit || !readSome(100)) return shown_.find(text) != std::string::npos;
        }
        return true;
    }

    // Reads what is there, waiting up to the given milliseconds for something; false once the
    // terminal has no other end any more.
    bool readSome(int milliseconds) {
        pollfd watched{master_, POLLIN, 0};
        if (poll(&watched, 1, milliseconds) <= 0) return true;
        char bytes[65536];
        ssize_t got = read(master_, bytes, sizeof bytes);
        if (got > 0) shown_.append(bytes, static_cast<std::size_t>(got));
        return got > 0 || (got < 0 && errno == EAGAIN);
    }

    // The wait status once the game has ended, reading its output meanwhile; nothing if it
    // is still running when the time is up.
    std::optional<int> waitForEnd(double seconds, bool readOutput = true) {
        auto limit = after(scaled(seconds));
        while (!status_) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = status;
                break;
            }
            if (Clock::now() > limit) break;
            if (readOutput)
                readSome(10);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (readOutput)
            while (readSome(0) && drainable()) {
            }
        return status_;
    }

    // Peak resident memory so far, in KiB.
    long peakMemory() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string word;
        long kib = 0;
        while (status >> word)
            if (word == "VmHWM:") status >> kib;
        return kib;
    }

private:
    [[noreturn]] void startGame() {
        setsid();
        ioctl(slave_, TIOCSCTTY, 0);
        dup2(slave_, STDIN_FILENO);
        dup2(slave_, STDOUT_FILENO);
        close(slave_);
        int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(master_);
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        setenv("TERM", "xterm-256color", 1);
        setenv("LC_ALL", "C", 1);  // glyphs as ASCII look-alikes, as the replay below expects
        // A sanitizer's quarantine would hold freed memory and hide whether the game's grows.
        std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
        setenv("ASAN_OPTIONS", (asan + ":quarantine_size_mb=0:handle_sigtrap=0").c_str(), 1);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execl(gameBinary(), gameBinary(), static_cast<char*>(nullptr));
        _exit(127);
    }

    bool drainable() const {
        int waiting = 0;
        return ioctl(master_, FIONREAD, &waiting) == 0 && waiting > 0;
    }

    int master_ = -1;
    int slave_ = -1;  // kept open to see whether the terminal has room
    pid_t pid_ = -1;
    termios before_{};
    std::optional<int> status_;
    std::string shown_;
};

constexpr std::string_view prologue = "Begin Your Descent";

std::string describe(std::optional<int> status) {
    if (!status) return "still running";
    if (WIFSIGNALED(*status)) return std::string("killed by ") + strsignal(WTERMSIG(*status));
    return "exited with " + std::to_string(WEXITSTATUS(*status));
}

// Every signal that ends a program by default: the terminal is given back first, then the
// program ends by that signal, so the shell sees 128 + N.
TEST(TerminalFaults, EveryFatalSignalRestoresTheTerminalThenEndsTheProgram) {
    const int signals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,    SIGPIPE,   SIGXCPU, SIGXFSZ,  SIGALRM,
                           SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGSYS,    SIGTRAP, SIGIO,    SIGPWR,
                           SIGSTKFLT, SIGSEGV, SIGABRT, SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
    for (int signal : signals) {
        SCOPED_TRACE(strsignal(signal));
        GameInPty game;
        ASSERT_TRUE(game.readUntil(prologue, 5)) << "the game did not start";
        std::size_t shownBefore = game.shown().size();
        kill(game.pid(), signal);
        std::optional<int> status = game.waitForEnd(5);
        EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << describe(status);
        EXPECT_TRUE(sameSettings(game.settingsNow(), game.settingsBefore())) << "terminal settings not restored";
        std::string afterSignal = game.shown().substr(shownBefore);
        for (std::string_view undo : {"\x1b[?25h", "\x1b[23;0t", "\x1b[?1049l"})
            EXPECT_NE(afterSignal.find(undo), std::string::npos) << ::testing::PrintToString(std::string(undo));
    }
}

// A terminal that stops reading (a dead link, flow control): each close signal still ends the
// game at once, with the usual status, and the terminal's settings are given back.
TEST(TerminalFaults, CloseSignalsEndTheGameWhileTheTerminalIsStalled) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        GameInPty game;
        ASSERT_TRUE(game.readUntil(prologue, 5)) << "the game did not start";
        // Each new size makes the game draw everything again, until the terminal has no room left.
        for (int resize = 1; game.terminalHasRoom(); ++resize) {
            ASSERT_LT(resize, 1000) << "the terminal never filled up";
            winsize size{static_cast<unsigned short>(30 + resize % 2 * 10),
                         static_cast<unsigned short>(80 + resize % 2 * 40), 0, 0};
            ioctl(game.master(), TIOCSWINSZ, &size);
            auto limit = after(scaled(0.2));
            while (game.terminalHasRoom() && Clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more repaint, which can no longer be written.
        winsize other{50, 100, 0, 0};
        ioctl(game.master(), TIOCSWINSZ, &other);
        kill(game.pid(), signal);
        std::optional<int> status = game.waitForEnd(3, false);
        ASSERT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << describe(status);
        EXPECT_TRUE(sameSettings(game.settingsNow(), game.settingsBefore())) << "terminal settings not restored";
    }
}

// Megabytes written to the terminal at full speed, for as long as the game takes them: its
// memory stays where it was, and it still answers Ctrl+C at once afterwards. Under AddressSanitizer the game runs several times
// slower and its allocator keeps more for itself, so the flood is smaller and the margin wider.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t floodBytes = 8u << 20;
constexpr long growthAllowedKiB = 6144;
#else
constexpr std::size_t floodBytes = 32u << 20;
constexpr long growthAllowedKiB = 2048;
#endif

TEST(TerminalFaults, InputFloodLeavesMemoryFlat) {
    GameInPty game;
    ASSERT_TRUE(game.readUntil(prologue, 5)) << "the game did not start";
    long peakBefore = game.peakMemory();

    // Digits and mouse reports: keys the game reads and drops, so its own line stays empty.
    std::string flood;
    while (flood.size() < 65536) flood += "1234567890\x1b[<0;12;5M";
    // Keys that the queues have no room for wait in the terminal: the flood ends when the
    // terminal has taken no more for a while, or when all of it is in.
    constexpr std::size_t total = floodBytes;
    std::size_t sent = 0;
    auto limit = after(scaled(120));
    auto lastTaken = Clock::now();
    while (sent < total && Clock::now() < limit && Clock::now() < lastTaken + std::chrono::seconds(2)) {
        pollfd watched{game.master(), POLLIN | POLLOUT, 0};
        poll(&watched, 1, 100);
        if (watched.revents & POLLIN) game.readSome(0);
        if (watched.revents & POLLOUT) {
            ssize_t wrote = write(game.master(), flood.data(), std::min(flood.size(), total - sent));
            if (wrote > 0) sent += static_cast<std::size_t>(wrote);
            if (wrote > 0) lastTaken = Clock::now();
        }
        if (watched.revents & (POLLHUP | POLLERR)) break;
    }
    ASSERT_GT(sent, std::size_t{1} << 20) << "the game read less than a megabyte";
    long peakAfter = game.peakMemory();
    EXPECT_LE(peakAfter, peakBefore + growthAllowedKiB) << "peak memory grew from " << peakBefore << " KiB to " << peakAfter
                                            << " KiB";

    kill(game.pid(), SIGINT);
    std::optional<int> status = game.waitForEnd(5);
    EXPECT_TRUE(status && WIFSIGNALED(*status) && WTERMSIG(*status) == SIGINT) << describe(status);
}

// A paste longer than the key queues hold: the keys that do not fit wait in the terminal, so
// the command typed first is not pushed out by the ones behind it.
TEST(TerminalFaults, LongPasteKeepsTheCommandTypedFirst) {
    GameInPty game;
    ASSERT_TRUE(game.readUntil(prologue, 5)) << "the game did not start";
    ASSERT_EQ(write(game.master(), "\r", 1), 1);
    ASSERT_TRUE(game.readUntil("Snowy Trailhead", 5)) << "no first turn";
    std::string paste = "n\r" + std::string(4094, 'x');
    ASSERT_EQ(write(game.master(), paste.data(), paste.size()), static_cast<ssize_t>(paste.size()));
    auto limit = after(scaled(10));
    while (game.screenText().find("Icebound Stream") == std::string::npos && Clock::now() < limit) game.readSome(100);
    EXPECT_NE(game.screenText().find("Icebound Stream"), std::string::npos) << game.screenText();
}

}  // namespace
