// The terminal front end: keys from standard input, frames to standard output, and back.
#include "screen/terminal/terminal_front_end.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string_view>

#include "screen/terminal/frame_writer.h"
#include "screen/terminal/key_parser.h"
#include "screen/terminal/signal_watch.h"
#include "screen/terminal/terminal_modes.h"

namespace screen {

namespace {

TerminalSize sizeOf(int fd) {
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0) return {};
    return {size.ws_row, size.ws_col};
}

TerminalStyle styleFromEnvironment() {
    std::setlocale(LC_CTYPE, "");
    const char* colourTerm = std::getenv("COLORTERM");
    std::string_view colours = colourTerm ? colourTerm : "";
    return {std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0,
            colours == "truecolor" || colours == "24bit"};
}

double localTimeOfDay(const timespec& now) {
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
}

class TerminalFrontEnd final : public FrontEnd {
public:
    TerminalFrontEnd(const termios& original, TerminalStyle style)
        : modes_(input, output, original),
          writer_(output, style, sizeOf(output)),
          utf8_(style.utf8) {
        timespec wallClock{};
        clock_gettime(CLOCK_REALTIME, &wallClock);
        start_ = std::chrono::steady_clock::now();
        timeOfDayAtStart_ = localTimeOfDay(wallClock);
        modes_.enter();
    }

    void present(const Frame& frame) override { writer_.show(frame.cells, frame.title); }

    double secondsSinceStart() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

    double timeOfDayAtStart() override { return timeOfDayAtStart_; }

    void deliverEvents(double wakeAt, EventSink& sink) override {
        bool keysMayWait = true;
        for (;;) {
            if (actOnSignals()) return sink.closeRequested();
            if (keysMayWait && !readInput()) return sink.closeRequested();
            if (deliverKeys(sink)) return;
            double now = secondsSinceStart();
            if (now >= wakeAt) return;
            double until = pending_.empty() ? wakeAt : std::min(wakeAt, pendingSince_ + escapeSequenceTimeout);
            Woken woken = waitForInput(until - now);
            if (woken == Woken::byHangUp) return sink.closeRequested();
            keysMayWait = woken == Woken::byKeys;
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
            modes_.enter();
        } else if (arrived.continued) {
            modes_.reassert();
        }
        if (arrived.stop || arrived.continued)
            writer_.redrawAll(sizeOf(output));
        else if (arrived.resized)
            writer_.resize(sizeOf(output));
        return false;
    }

    // Appends whatever the terminal has sent to the pending bytes; false once it has hung up.
    bool readInput() {
        char bytes[512];
        for (;;) {
            ssize_t got = read(input, bytes, sizeof bytes);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return errno == EAGAIN;
            if (got == 0) return true;  // nothing waiting: reads never block in raw mode
            if (pending_.empty()) pendingSince_ = secondsSinceStart();
            pending_.append(bytes, static_cast<std::size_t>(got));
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
        if (!pending_.empty() && now >= pendingSince_ + escapeSequenceTimeout) {
            ParsedKeys late = parseKeys(pending_, {utf8_, true});
            parsed.presses.insert(parsed.presses.end(), late.presses.begin(), late.presses.end());
            pending_.clear();
        }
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
    TerminalModes modes_;
    FrameWriter writer_;
    bool utf8_;

    std::string pending_;        // bytes of a key sequence still arriving
    double pendingSince_ = 0.0;  // when the oldest of them came

    std::chrono::steady_clock::time_point start_;
    double timeOfDayAtStart_ = 0.0;
};

}  // namespace

std::unique_ptr<FrontEnd> openTerminalFrontEnd(std::string& whyNot) {
    if (!isatty(STDIN_FILENO)) {
        whyNot = "standard input is not a terminal";
        return nullptr;
    }
    if (!isatty(STDOUT_FILENO)) {
        whyNot = "standard output is not a terminal";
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
