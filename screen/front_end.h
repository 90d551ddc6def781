// The boundary between the text screen service and whatever shows it: a window, a terminal,
// or the headless stand-in the tests use. Front ends present, report keys, tell time, wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/cell.h"
#include "screen/icon.h"
#include "screen/key_event.h"
#include "screen/words.h"

namespace screen {

// One complete picture to show.
struct Frame {
    const Grid& cells;
    std::string_view title;
    const Icon* icon;  // null until the game sets one
};

// Where a front end hands what happened; the text screen owns the queues behind it.
class EventSink {
public:
    virtual void keyEvent(const KeyEvent& key) = 0;
    // How many more key events the queues take now without dropping one that the game will
    // read. A front end that can leave input where it is (a terminal) hands no more than this.
    virtual std::size_t keyEventRoom() const = 0;
    // The window was closed (or the terminal asked to end the game at once).
    virtual void closeRequested() = 0;
    // The front end can no longer show the game (its output failed) and has said why where it
    // could: the program ends with status 1.
    virtual void failed() = 0;
    // No more input will come (a script piped in has ended): the game answers as it chooses.
    virtual void inputEnded() = 0;

protected:
    ~EventSink() = default;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Show the frame. The front end may skip work when nothing changed since the last one.
    virtual void present(const Frame& frame) = 0;

    // Seconds on a monotonic clock, counted from the start of the program.
    virtual double secondsSinceStart() = 0;

    // Local time of day, in seconds since midnight, at the moment secondsSinceStart was 0.
    virtual double timeOfDayAtStart() = 0;

    // Hand every event that has arrived to the sink. When none has, block until one arrives
    // or until secondsSinceStart reaches wakeAt; a wakeAt in the past only polls.
    virtual void deliverEvents(double wakeAt, EventSink& sink) = 0;

    // What front ends that show words are told; front ends that show only pixels ignore it.

    // The game is about to wait for the player, with no key queued for it: what the wait is and
    // what its screen says that has not been told. Said again at every pass of a wait that goes
    // on, with nothing new.
    virtual void awaitingInput(const Wait& /*wait*/) {}
    // When the time runs out, in seconds on this front end's clock (as secondsSinceStart).
    virtual void deadline(double /*at*/) {}
    // The line at the prompt as the game echoes it while the player types; code page 437.
    virtual void commandLine(std::string_view /*typed*/) {}
    // The player has entered the line at the prompt.
    virtual void lineEntered(std::string_view /*line*/) {}
    // The game is over: its closing prompt has had its key.
    virtual void gameEnded() {}
};

}  // namespace screen
