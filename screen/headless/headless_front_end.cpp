// The headless front end: a scripted keyboard, a virtual clock and a recorded display.
#include "screen/headless/headless_front_end.h"

#include <algorithm>

namespace screen {

namespace {
// Shorter than the default gap in type(), so there each key is released before the next is
// pressed.
constexpr double releaseDelay = 0.02;
constexpr double runOnAfterScript = 1.0;
}

HeadlessFrontEnd::HeadlessFrontEnd(double timeOfDayAtStart) : timeOfDayAtStart_(timeOfDayAtStart) {}

void HeadlessFrontEnd::schedule(double at, Event event) {
    // Kept apart from the script because delivered events are erased, and deliverEvents still
    // needs the latest time once none are left.
    scriptEnd_ = std::max(scriptEnd_, at);
    script_.emplace(at, std::move(event));
}

void HeadlessFrontEnd::key(double at, const KeyEvent& key) { schedule(at, key); }

void HeadlessFrontEnd::tap(double at, const KeyEvent& press) {
    KeyEvent release = press;
    release.pressed = false;
    key(at, press);
    key(at + releaseDelay, release);
}

double HeadlessFrontEnd::type(double at, std::string_view text, double gap) {
    for (char character : text) {
        tap(at, characterKey(static_cast<std::uint8_t>(character)));
        at += gap;
    }
    return at;
}

void HeadlessFrontEnd::at(double at, std::function<void()> check) {
    schedule(at, std::move(check));
}

void HeadlessFrontEnd::closeWindow(double at) { schedule(at, Close{}); }

void HeadlessFrontEnd::leap(double at, double seconds) { schedule(at, Leap{seconds}); }

void HeadlessFrontEnd::present(const Frame& frame) {
    shown_ = frame.cells;
    title_ = frame.title;
    // The service keeps its icon in one place; copy it only when it moves or first appears.
    if (frame.icon && frame.icon != lastIcon_) {
        icon_ = *frame.icon;
        lastIcon_ = frame.icon;
    }
    ++framesPresented_;
    if (onPresent) onPresent(frame);
}

void HeadlessFrontEnd::deliverEvents(double wakeAt, EventSink& sink) {
    // The clock moves only when nothing was due and wakeAt lies ahead; otherwise the caller gets
    // control back at the present time.
    if (deliverDue(sink) || wakeAt <= now_) return;
    // Once the script is played out, time runs on only briefly: nothing more can happen.
    double limit = script_.empty() ? std::min(stopAt_, scriptEnd_ + runOnAfterScript) : stopAt_;
    // Time jumps straight to the next event or to wakeAt, whichever is sooner. With the last event
    // at 5.0 and an empty script the limit is 6.0: a wakeAt of 5.5 is reached, while 7.0 sets the
    // clock to 6.0 and throws.
    double next = script_.empty() ? wakeAt : std::min(wakeAt, script_.begin()->first);
    if (next > limit) {
        // A stop time set behind the clock must not turn it back.
        now_ = std::max(now_, limit);
        throw HeadlessStopped{now_};
    }
    now_ = std::max(now_, next);
    if (onWakeUp) onWakeUp(now_);
    deliverDue(sink);
}

std::size_t HeadlessFrontEnd::checksNotRun() const {
    std::size_t count = 0;
    for (const auto& [at, event] : script_) if (std::holds_alternative<std::function<void()>>(event)) ++count;
    return count;
}

bool HeadlessFrontEnd::deliverDue(EventSink& sink) {
    bool delivered = false;
    // The clock is read again on each pass, so a leap makes the events it jumps over due within
    // the same call.
    while (!script_.empty() && script_.begin()->first <= now_) {
        // The event leaves the script before it is acted on, so a check may schedule further
        // events, and one that throws is not run again or counted by checksNotRun.
        Event event = std::move(script_.begin()->second);
        script_.erase(script_.begin());
        if (auto* key = std::get_if<KeyEvent>(&event)) {
            sink.keyEvent(*key);
        } else if (auto* check = std::get_if<std::function<void()>>(&event)) {
            (*check)();
        } else if (auto* leap = std::get_if<Leap>(&event)) {
            now_ += leap->seconds;
            // The run-on is counted from after the leap; otherwise a long leap at the script's end
            // would put the clock past the limit at once.
            scriptEnd_ = std::max(scriptEnd_, now_);
        } else {
            sink.closeRequested();
        }
        delivered = true;
    }
    return delivered;
}

}  // namespace screen
