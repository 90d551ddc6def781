// The terminal front end: keys from standard input, frames to standard output, and back.
#include "screen/terminal/terminal_front_end.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string_view>

#include "screen/cp437.h"
#include "screen/terminal/frame_writer.h"
#include "screen/terminal/key_parser.h"
#include "screen/terminal/signal_watch.h"
#include "screen/terminal/terminal_modes.h"
#include "screen/terminal/terminal_type.h"
#include "screen/time_of_day.h"

namespace screen {

namespace {

TerminalSize sizeOf(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_row, size.ws_col};
}

TerminalStyle styleFromEnvironment() {
    const char* colourTerm = std::getenv("COLORTERM");
    std::string_view colours = colourTerm ? colourTerm : "";
    return {environmentSpeaksUtf8(), colours == "truecolor" || colours == "24bit"};
}

// Input is read and parsed this much at a time, so that memory stays flat and the screen keeps
// being drawn whatever floods in.
constexpr std::size_t inputSlice = 4096;
// No key's sequence is longer; an unfinished one that is, is taken as typed.
constexpr std::size_t longestSequence = 64;
// How long the terminal gets to take the restoring bytes after the game was asked to end.
constexpr double restoreGrace = 0.5;

// The terminal opened again for writing, non-blocking: a stalled terminal then makes a write
// wait in poll(), where a close request can end the wait, and never inside write(). Opening it
// anew leaves the descriptor the shell shares with us blocking. Where the terminal cannot be
// opened again, standard output serves as it is.
class OwnOutput {
public:
    OwnOutput() {
        const char* paths[] = {"/proc/self/fd/1", ttyname(STDOUT_FILENO)};
        for (const char* path : paths) {
            if (path) fd_ = open(path, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            if (fd_ >= 0 && isatty(fd_)) return;
            if (fd_ >= 0) close(fd_);
            fd_ = -1;
        }
    }
    ~OwnOutput() {
        if (fd_ >= 0) close(fd_);
    }
    OwnOutput(const OwnOutput&) = delete;
    OwnOutput& operator=(const OwnOutput&) = delete;

    int fd() const { return fd_ >= 0 ? fd_ : STDOUT_FILENO; }

private:
    int fd_ = -1;
};

class TerminalFrontEnd final : public FrontEnd {
public:
    TerminalFrontEnd(const termios& original, TerminalStyle style)
        : modes_(input, output_.fd(), original, {signals_.closingFd(), restoreGrace}),
          writer_(output_.fd(), style, sizeOf(output), {signals_.closingFd(), 0.0}),
          utf8_(style.utf8) {
        modes_.enter();
    }

    void present(const Frame& frame) override { writer_.show(frame.cells, frame.title); }

    double secondsSinceStart() override { return clock_.secondsSinceStart(); }

    double timeOfDayAtStart() override { return clock_.timeOfDayAtStart(); }

    // One slice of input a pass at most: after a full slice it returns, so the screen is drawn
    // before the next.
    void deliverEvents(double wakeAt, EventSink& sink) override {
        bool inputMayWait = true;
        for (;;) {
            if (actOnSignals()) return sink.closeRequested();
            Read read = inputMayWait ? readInput() : Read::some;
            if (read == Read::hungUp) return sink.closeRequested();
            if (deliverKeys(sink) || read == Read::fullSlice) return;
            double now = secondsSinceStart();
            if (now >= wakeAt) return;
            double until = pending_.empty() ? wakeAt : std::min(wakeAt, pendingSince_ + escapeSequenceTimeout);
            Woken woken = waitForInput(until - now);
            if (woken == Woken::byHangUp) return sink.closeRequested();
            inputMayWait = woken == Woken::byKeys;
        }
    }

private:
    static constexpr int input = STDIN_FILENO;
    static constexpr int output = STDOUT_FILENO;

    // Answers what the signal handlers noted; true when the game is to end.
    bool actOnSignals() {
        SignalWatch::Arrived arrived = signals_.take();
        if (arrived.close) return true;
        if (arrived.stop) {
            modes_.leave();
            signals_.stopUntilContinued();
        }
        if (arrived.stop || arrived.continued) {
            // Sent on in the background (bg), the game waits stopped, as a job that wants its
            // terminal does, until fg brings it to the front.
            while (!modes_.inForeground() && !signals_.closePending())
                if (!signals_.stopUntilContinued(SIGTTOU)) break;
            // A close request while stopped (the shell's kill %1 sends SIGTERM, then SIGCONT)
            // ends the game from here, without taking the terminal back from the shell.
            if (signals_.closePending()) return true;
            if (arrived.stop)
                modes_.enter();
            else
                modes_.reassert();
            writer_.redrawAll(sizeOf(output));
        } else if (arrived.resized) {
            writer_.resize(sizeOf(output));
        }
        return false;
    }

    // Ctrl+L: whatever another program wrote over the game goes, and so does any change it
    // made to the terminal's modes.
    void repaint() {
        modes_.reassert();
        writer_.redrawAll(sizeOf(output));
    }

    enum class Read { some, fullSlice, hungUp };

    // Appends what the terminal has sent, one slice at most, to the pending bytes.
    Read readInput() {
        char bytes[inputSlice];
        std::size_t room = inputSlice - std::min(pending_.size(), longestSequence);
        for (;;) {
            ssize_t got = read(input, bytes, room);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return errno == EAGAIN ? Read::some : Read::hungUp;
            if (got == 0) return Read::some;  // nothing waiting: reads never block in raw mode
            if (pending_.empty()) pendingSince_ = secondsSinceStart();
            pending_.append(bytes, static_cast<std::size_t>(got));
            return static_cast<std::size_t>(got) == room ? Read::fullSlice : Read::some;
        }
    }

    // Hands every complete key on, each press followed by its release, as terminals report
    // no releases. An unfinished sequence waits until escapeSequenceTimeout has passed.
    bool deliverKeys(EventSink& sink) {
        if (pending_.empty()) return false;
        double now = secondsSinceStart();
        ParsedKeys parsed = parseKeys(pending_, {utf8_, false});
        if (parsed.consumed > 0) pendingSince_ = now;
        pending_.erase(0, parsed.consumed);
        bool waitedLongEnough = now >= pendingSince_ + escapeSequenceTimeout;
        if (!pending_.empty() && (waitedLongEnough || pending_.size() >= longestSequence)) {
            ParsedKeys late = parseKeys(pending_, {utf8_, true});
            parsed.presses.insert(parsed.presses.end(), late.presses.begin(), late.presses.end());
            parsed.repaintAsked = parsed.repaintAsked || late.repaintAsked;
            pending_.clear();
        }
        if (parsed.repaintAsked) repaint();
        for (KeyEvent key : parsed.presses) {
            sink.keyEvent(key);
            key.pressed = false;
            sink.keyEvent(key);
        }
        return !parsed.presses.empty();
    }

    enum class Woken { byTime, byKeys, bySignal, byHangUp };

    // Sleeps until a key, a signal or the given number of seconds.
    Woken waitForInput(double seconds) {
        int milliseconds = std::isinf(seconds) ? -1 : static_cast<int>(std::min(std::ceil(seconds * 1000), 1e9));
        pollfd watched[] = {{input, POLLIN, 0}, {signals_.wakeFd(), POLLIN, 0}};
        if (poll(watched, 2, milliseconds) < 0) return Woken::bySignal;
        if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Woken::byHangUp;
        if (watched[1].revents & POLLIN) signals_.clearWake();
        if (watched[0].revents & POLLIN) return Woken::byKeys;
        return watched[1].revents & POLLIN ? Woken::bySignal : Woken::byTime;
    }

    // Declared first so that the handlers stay until the terminal has been given back.
    SignalWatch signals_;
    OwnOutput output_;
    TerminalModes modes_;
    FrameWriter writer_;
    bool utf8_;

    std::string pending_;        // bytes of a key sequence still arriving
    double pendingSince_ = 0.0;  // when the oldest of them came

    RealClock clock_;
};

}  // namespace

std::optional<std::string> whyNoScreenInTerminal() {
    if (!isatty(STDIN_FILENO)) return "standard input is not a terminal";
    if (!isatty(STDOUT_FILENO)) return "standard output is not a terminal";
    std::vector<std::string> terminfo =
        terminfoDirectories(std::getenv("TERMINFO"), std::getenv("HOME"), std::getenv("TERMINFO_DIRS"));
    return whyTerminalTypeCannotPlay(std::getenv("TERM"), terminfo);
}

std::unique_ptr<FrontEnd> openTerminalFrontEnd(std::string& whyNot) {
    if (std::optional<std::string> why = whyNoScreenInTerminal()) {
        whyNot = *why;
        return nullptr;
    }
    termios original{};
    if (tcgetattr(STDIN_FILENO, &original) != 0) {
        whyNot = std::string("cannot read the terminal's settings: ") + std::strerror(errno);
        return nullptr;
    }
    try {
        return std::make_unique<TerminalFrontEnd>(original, styleFromEnvironment());
    } catch (const std::exception& failure) {
        whyNot = failure.what();
        return nullptr;
    }
}

}  // namespace screen
