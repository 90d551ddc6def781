// A front end with no display: keys come from a script at chosen virtual times, the clock is
// virtual and only waiting moves it, and every presented frame can be inspected.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "screen/front_end.h"

namespace screen {

// Thrown when the program would wait past the stop time, or more than a second past the
// end of the script.
struct HeadlessStopped {
    double at;
};

class HeadlessFrontEnd final : public FrontEnd {
public:
    explicit HeadlessFrontEnd(double timeOfDayAtStart = 10 * 3600.0);

    // Script. Events at the same time keep the order in which they were added.
    void key(double at, const KeyEvent& key);
    // A press and, a little later, its release.
    void tap(double at, const KeyEvent& key);
    // Taps every character of text, one every `gap` seconds; returns the time after the last.
    double type(double at, std::string_view text, double gap = 0.1);
    // Calls check when the program next talks to the front end at or after the given time.
    // A check that does nothing lets time run on to that moment.
    void at(double at, std::function<void()> check);
    void closeWindow(double at);
    // At the given time the clock leaps forward at once, as after a suspended machine.
    void leap(double at, double seconds);
    // The program is stopped (HeadlessStopped) when it would wait past this time.
    void stopAt(double at) { stopAt_ = at; }

    // What a viewer would see.
    double now() const { return now_; }
    const std::optional<Grid>& shownGrid() const { return shown_; }
    const std::string& shownTitle() const { return title_; }
    const std::optional<Icon>& shownIcon() const { return icon_; }
    long framesPresented() const { return framesPresented_; }
    // Checks scheduled with at() that the program never reached: a run that ended or stopped
    // before them has not checked what they check.
    std::size_t checksNotRun() const;
    // Called with every presented frame.
    std::function<void(const Frame&)> onPresent;
    // Called with the time of every wake-up: each wait that found nothing due and let the
    // clock run on, where a real front end would have slept.
    std::function<void(double)> onWakeUp;
    // Called each time the game says it waits for the player, with what the screen says.
    std::function<void(const Wait&)> onAwaitingInput;
    // Called each time the game says the player has entered a line.
    std::function<void(std::string_view)> onLineEntered;
    // The words said last: the deadline (on this clock), the line at the prompt, the end.
    const std::optional<double>& deadlineSaid() const { return deadline_; }
    const std::string& commandLineSaid() const { return commandLine_; }
    bool gameEndedSaid() const { return gameEnded_; }

    void present(const Frame& frame) override;
    double secondsSinceStart() override { return now_; }
    double timeOfDayAtStart() override { return timeOfDayAtStart_; }
    void deliverEvents(double wakeAt, EventSink& sink) override;
    void awaitingInput(const Wait& wait) override {
        if (onAwaitingInput) onAwaitingInput(wait);
    }
    void deadline(double at) override { deadline_ = at; }
    void commandLine(std::string_view typed) override { commandLine_ = typed; }
    void lineEntered(std::string_view line) override {
        if (onLineEntered) onLineEntered(line);
    }
    void gameEnded() override { gameEnded_ = true; }

private:
    struct Close {};
    struct Leap {
        double seconds;
    };
    using Event = std::variant<KeyEvent, std::function<void()>, Close, Leap>;

    void schedule(double at, Event event);
    bool deliverDue(EventSink& sink);

    double timeOfDayAtStart_;
    double now_ = 0.0;
    double stopAt_ = 30 * 24 * 3600.0;
    std::multimap<double, Event> script_;
    double scriptEnd_ = 0.0;

    std::optional<Grid> shown_;
    std::string title_;
    std::optional<Icon> icon_;
    const Icon* lastIcon_ = nullptr;
    long framesPresented_ = 0;
    std::optional<double> deadline_;
    std::string commandLine_;
    bool gameEnded_ = false;
};

}  // namespace screen
