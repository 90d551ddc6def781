// The plain text front end: what each new screen adds, printed when the game waits for the
// player; lines read in the terminal's own line editing (or from a pipe), typed for the game.
#include "screen/plain/plain_front_end.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <climits>
#include <cmath>
#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cp437.h"
#include "screen/plain/line_typist.h"
#include "screen/time_of_day.h"

namespace screen {

namespace {

// While the player is at the prompt nothing is shown until the time runs out, so the front
// end sleeps this long at most, instead of waking at each second of the countdown.
constexpr double longestPromptSleep = 60.0;
// When no input can be read while the game waits without end, how long a look takes.
constexpr double idleLook = 1.0;

class PlainFrontEnd final : public FrontEnd {
public:
    explicit PlainFrontEnd(const PlainTextEnds& ends) : ends_(ends) {
        // A closed output ends the game quietly, as the window's close button does.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &pipeBefore_);
    }
    ~PlainFrontEnd() override { sigaction(SIGPIPE, &pipeBefore_, nullptr); }
    PlainFrontEnd(const PlainFrontEnd&) = delete;
    PlainFrontEnd& operator=(const PlainFrontEnd&) = delete;

    // Frames are not shown: the game's words are, at the waits.
    void present(const Frame&) override {}
    double secondsSinceStart() override { return clock_.secondsSinceStart() * ends_.speed; }
    double timeOfDayAtStart() override {
        return ends_.timeOfDayAtStart >= 0 ? ends_.timeOfDayAtStart : clock_.timeOfDayAtStart();
    }
    void deliverEvents(double wakeAt, EventSink& sink) override;
    void awaitingInput(const Wait& wait) override;
    void deadline(double at) override { deadline_ = at; }
    void lineEntered(std::string_view line) override;

private:
    bool typeKeys(EventSink& sink);
    double sleepUntil(double wakeAt, double now) const;
    bool readInput(double seconds);
    std::string timeLeft();
    std::string spelt(std::string_view words) const;
    void say(std::string_view text);

    PlainTextEnds ends_;
    RealClock clock_;
    plain::LineTypist typist_;
    std::optional<InputWait> waiting_;  // the wait whose screen was told, until its keys are typed
    bool asked_ = false;                // the game has asked for input since keys were last typed
    double deadline_ = INFINITY;        // when the countdown at the prompt runs out
    enum class Output { open, closed, failed };
    Output output_ = Output::open;
    bool saidAnything_ = false;
    bool promptOpen_ = false;  // the prompt is printed and its line not yet ended
    std::vector<KeyEvent> keys_;
    struct sigaction pipeBefore_ {};
};

// A screen's words: each heading and passage a line of its own, the ways out after them, and,
// where the screen shows no cue of its own, what to press. At the prompt, the time left.
void PlainFrontEnd::awaitingInput(const Wait& wait) {
    asked_ = true;
    if (waiting_ == wait.kind) return;  // the same wait, one pass on
    waiting_ = wait.kind;
    std::vector<std::string> lines;
    for (const Passage& passage : wait.news.passages) lines.push_back(spelt(passage.text));
    if (wait.news.waysOut) {
        std::string ways = waysInWords(*wait.news.waysOut);
        lines.push_back("Exits: " + (ways.empty() ? std::string("none") : ways) + ".");
    }
    if (wait.kind == InputWait::key && wait.cue == KeyCue::none) lines.emplace_back("(Press Enter to go on.)");
    // A prompt that got no line (the time ran out) is ended first; a blank line sets each new
    // screen's words apart from what came before.
    std::string text = promptOpen_ ? "\n" : "";
    if (!lines.empty() && saidAnything_) text += "\n";
    promptOpen_ = false;
    for (const std::string& line : lines) text += line + "\n";
    saidAnything_ = saidAnything_ || !lines.empty();
    if (wait.kind == InputWait::line) {
        text += timeLeft() + "> ";
        promptOpen_ = true;
    }
    say(text);
}

// "[119:58] ", as the countdown shows it, once the game has said when the time runs out.
std::string PlainFrontEnd::timeLeft() {
    if (std::isinf(deadline_)) return "";
    auto seconds = static_cast<long long>(std::max(0.0, std::nearbyint(deadline_ - secondsSinceStart())));
    std::string text = "[" + std::to_string(seconds / 60) + ":";
    if (seconds % 60 < 10) text += '0';
    return text + std::to_string(seconds % 60) + "] ";
}

// A terminal has shown the line as it was typed; a pipe has not, nor has the end of input.
void PlainFrontEnd::lineEntered(std::string_view line) {
    if (!ends_.inputEchoes || typist_.spent()) say(spelt(line) + "\n");
    promptOpen_ = false;
}

void PlainFrontEnd::deliverEvents(double wakeAt, EventSink& sink) {
    for (;;) {
        if (output_ == Output::failed) return sink.failed();
        if (output_ == Output::closed) return sink.closeRequested();
        if (asked_ && waiting_ && typeKeys(sink)) return;
        if (asked_ && waiting_ == InputWait::line && typist_.spent()) return sink.inputEnded();
        double now = secondsSinceStart();
        double until = sleepUntil(wakeAt, now);
        if (now >= until || !readInput(until - now)) return;
    }
}

// Types what the input has for the wait; true when it typed anything.
bool PlainFrontEnd::typeKeys(EventSink& sink) {
    keys_.clear();
    bool lineEnded = typist_.typeFor(*waiting_, keys_);
    if (keys_.empty()) return false;
    for (const KeyEvent& key : keys_) sink.keyEvent(key);
    asked_ = false;
    if (lineEnded) waiting_.reset();
    return true;
}

// Idle at the prompt, the front end need not wake for the countdown's seconds, only for the
// moment the time may run out.
double PlainFrontEnd::sleepUntil(double wakeAt, double now) const {
    if (!asked_ || waiting_ != InputWait::line || now >= deadline_) return wakeAt;
    return std::max(wakeAt, std::min(deadline_, now + longestPromptSleep));
}

// Waits up to `seconds` of the clock for input and takes what came; false when none came. The
// output is watched meanwhile: a reader that has gone ends the game even while it only reads.
bool PlainFrontEnd::readInput(double seconds) {
    double realSeconds = std::isinf(seconds) ? -1.0 : seconds / ends_.speed;
    bool canRead = !typist_.inputEnded() && typist_.room() > 0;
    if (!canRead && realSeconds < 0) realSeconds = idleLook;
    int milliseconds = realSeconds < 0 ? -1 : static_cast<int>(std::min(std::ceil(realSeconds * 1000), double{INT_MAX}));
    pollfd watched[] = {{canRead ? ends_.input : -1, POLLIN, 0}, {ends_.output, 0, 0}};
    if (poll(watched, 2, milliseconds) <= 0) return false;
    if (watched[1].revents & (POLLERR | POLLHUP)) {
        output_ = Output::closed;
        return true;
    }
    if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR))) return false;
    char buffer[4096];
    ssize_t got = read(ends_.input, buffer, std::min(sizeof buffer, typist_.room()));
    if (got > 0)
        typist_.take({buffer, static_cast<std::size_t>(got)});
    else if (got == 0 || (errno != EINTR && errno != EAGAIN))
        typist_.endOfInput();
    return true;
}

std::string PlainFrontEnd::spelt(std::string_view words) const {
    std::string text;
    appendGlyphs(text, words, ends_.utf8);
    return text;
}

// A reader that has gone (a broken pipe, a hung-up terminal) ends the game quietly; any other
// failure to write is said on standard error, and ends it with status 1.
void PlainFrontEnd::say(std::string_view text) {
    while (!text.empty() && output_ == Output::open) {
        ssize_t written = write(ends_.output, text.data(), text.size());
        if (written > 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EAGAIN) {
            pollfd output{ends_.output, POLLOUT, 0};
            poll(&output, 1, -1);
        } else if (written < 0 && (errno == EPIPE || errno == EIO)) {
            output_ = Output::closed;
        } else if (!(written < 0 && errno == EINTR)) {
            int error = written < 0 ? errno : ENOSPC;
            output_ = Output::failed;
            std::string line = std::string(program_invocation_short_name) +
                               ": cannot write the game to its output: " + std::strerror(error) + "\n";
            if (write(ends_.errors, line.data(), line.size()) < 0) {
                // Nowhere is left to say it; the exit status still does.
            }
        }
    }
}

}  // namespace

std::unique_ptr<FrontEnd> openPlainFrontEnd() {
    return openPlainFrontEnd({STDIN_FILENO, STDOUT_FILENO, environmentSpeaksUtf8(), isatty(STDIN_FILENO) == 1});
}

std::unique_ptr<FrontEnd> openPlainFrontEnd(const PlainTextEnds& ends) { return std::make_unique<PlainFrontEnd>(ends); }

}  // namespace screen
