// The boundary between the text screen service and whatever shows it: a window, a terminal,
// or the headless stand-in the tests use. Front ends present, report keys, tell time, wait.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screen/cell.h"
#include "screen/icon.h"
#include "screen/key_event.h"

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

protected:
    ~EventSink() = default;
};

// What the game waits for when it waits for the player: a command line, typed at the prompt
// key by key, or one key.
enum class InputWait { line, key };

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

    // The game is about to wait for the player, with no key queued for it, showing `screen`.
    // Said again at every pass of a wait that goes on. Front ends that show the screen as it
    // changes have no use for it; one that shows words tells the player what the screen added.
    virtual void awaitingInput(InputWait /*wait*/, const Grid& /*screen*/) {}

    // The player has ended the line at the prompt with Enter; `screen` shows the line entered.
    virtual void lineEntered(const Grid& /*screen*/) {}
};

}  // namespace screen
