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
// While the key queues are nearly full, input waits in the terminal until this much fits.
constexpr std::size_t smallestRead = 256;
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
          writer_(output_.fd(), style, sizeOf(output), {signals_.wakeFd(), 0.0}),
          utf8_(style.utf8) {
        modes_.enter();
    }

    void present(const Frame& frame) override { writer_.show(frame.cells, frame.title); }

    double secondsSinceStart() override { return clock_.secondsSinceStart(); }

    double timeOfDayAtStart() override { return clock_.timeOfDayAtStart(); }

    // One slice of input a pass at most: after a full slice it returns, so the screen is drawn
    // before the next. What the queues have no room for stays in the terminal until they have.
    void deliverEvents(double wakeAt, EventSink& sink) override {
        bool inputMayWait = true;
        for (;;) {
            if (actOnSignals()) return sink.closeRequested();
            std::size_t room = bytesWithRoom(sink);
            Read read = inputMayWait && room > 0 ? readInput(room) : Read::some;
            if (read == Read::hungUp) return sink.closeRequested();
            if (deliverKeys(sink) || read == Read::fullSlice) return;
            double now = secondsSinceStart();
            if (now >= wakeAt) return;
            double until = pending_.empty() ? wakeAt : std::min(wakeAt, pendingSince_ + escapeSequenceTimeout);
            Woken woken = waitForInput(until - now, room > 0);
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
        if (arrived.stop) stopGivingTheTerminalBack(arrived.stop);
        if (arrived.stop || arrived.continued) {
            // Sent on in the background (bg), or stopped and continued from outside, the game
            // waits stopped, as a job that wants its terminal does, until fg brings it to the front.
            while (!modes_.inForeground() && !signals_.closePending())
                if (!stopGivingTheTerminalBack(SIGTTOU)) break;
            // A close request while stopped (the shell's kill %1 sends SIGTERM, then SIGCONT)
            // ends the game from here, without taking the terminal back from the shell.
            if (signals_.closePending()) return true;
            // Only one of the two acts: after a stop from outside, the modes are set again (the
            // shell may have reset the terminal); after a stop of ours, which left them, entered.
            modes_.reassert();
            modes_.enter();
            writer_.redrawAll(sizeOf(output));
        } else if (arrived.resized) {
            writer_.resize(sizeOf(output));
        }
        return false;
    }

    // Whatever stops the game, the shell gets its screen and cursor back first; false when the
    // stop was discarded.
    bool stopGivingTheTerminalBack(int stopSignal) {
        modes_.leave();
        return signals_.stopUntilContinued(stopSignal);
    }

    // Ctrl+L: whatever another program wrote over the game goes, and so does any change it
    // made to the terminal's modes.
    void repaint() {
        modes_.reassert();
        writer_.redrawAll(sizeOf(output));
    }

    // How many bytes may be read now: each byte makes at most one key, a press and a release,
    // and the pending bytes are keys still to come. Too little room to be worth a read is none.
    std::size_t bytesWithRoom(const EventSink& sink) const {
        std::size_t keys = sink.keyEventRoom() / 2;
        std::size_t room = keys > pending_.size() ? std::min(keys - pending_.size(), inputSlice) : 0;
        return room >= smallestRead ? room : 0;
    }

    enum class Read { some, fullSlice, hungUp };

    // Appends what the terminal has sent, up to `most` bytes, to the pending bytes.
    Read readInput(std::size_t most) {
        char bytes[inputSlice];
        std::size_t room = std::min(most, inputSlice - std::min(pending_.size(), longestSequence));
        for (;;) {
            ssize_t got = read(input, bytes, room);
            // A signal is answered first: a read from the background would only be stopped again.
            if (got < 0 && errno == EINTR) return Read::some;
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

    // Sleeps until a key (when there is room for keys), a signal or the given number of seconds.
    Woken waitForInput(double seconds, bool forKeys) {
        int milliseconds = std::isinf(seconds) ? -1 : static_cast<int>(std::min(std::ceil(seconds * 1000), 1e9));
        // Without room, the terminal is still watched for a hang-up.
        pollfd watched[] = {{input, static_cast<short>(forKeys ? POLLIN : 0), 0}, {signals_.wakeFd(), POLLIN, 0}};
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
