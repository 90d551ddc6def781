// The timed command input: echo, countdown and time-out, 30 passes a second while anything
// can change, asleep between the countdown's seconds while nothing does.
#include "game/timed_input.h"

#include <cmath>
#include <functional>

#include "game/endings.h"
#include "layout/layout.h"

namespace game {

namespace {

constexpr int passesPerSecond = 30;
// What the end of the input answers at the prompt.
constexpr std::string_view quitCommand = "QUIT";

bool isLetter(int code) { return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z'); }

char upperCase(int code) { return static_cast<char>(code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code); }

void emptyKeyQueues(screen::TextScreen& screen) {
    for (;;) {
        int code = screen.pollKeyCode();
        screen.pollKey();
        if (code == 0 && screen.pollKey().empty()) return;
    }
}

// True when the key changed the line.
bool editLine(std::string& typedLine, int keyCode) {
    if (keyCode == screen::backspaceKey) {
        if (typedLine.empty()) return false;
        typedLine.pop_back();
        return true;
    }
    if (isLetter(keyCode) || keyCode == ' ') {
        typedLine += upperCase(keyCode);
        return true;
    }
    return false;
}

std::int64_t wholeSecondsLeft(double remaining) {
    // nearbyint rounds an exact half to the even neighbour.
    return static_cast<std::int64_t>(std::nearbyint(remaining));
}

}  // namespace

std::string formatNumberField(std::int64_t value, int places) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > places) return "%" + digits;
    return std::string(static_cast<std::size_t>(places) - digits.size(), ' ') + digits;
}

std::string countdownText(double remaining) {
    std::int64_t wholeSeconds = wholeSecondsLeft(remaining);
    std::int64_t minutesLeft = wholeSeconds / 60;
    std::int64_t secondsLeft = wholeSeconds - 60 * minutesLeft;
    return " [  " + formatNumberField(minutesLeft, 4) + ":" + formatNumberField(secondsLeft, 2) + "  ]";
}

std::string readTimedCommand(screen::TextScreen& screen, const GameState& state) {
    const int startColumn = screen.cursorColumn();
    const int startRow = screen.cursorRow();
    screen.saveScreen();
    emptyKeyQueues(screen);
    screen.sayDeadline(state.deadline);
    screen.sayCommandLine("");

    std::string typedLine;
    // Until a key comes, the next pass draws what the last one presented, unless the line has
    // just changed (its echo is one pass behind), the countdown moves, or the time runs out.
    bool lineShown = false;
    std::int64_t secondsShown = 0;
    const std::function<bool(double)> frameUnchangedAt = [&](double clockReading) {
        double remaining = state.deadline - clockReading;
        return remaining > 0 && wholeSecondsLeft(remaining) == secondsShown;
    };
    for (;;) {
        if (lineShown)
            screen.limitRate(passesPerSecond, frameUnchangedAt);
        else
            screen.limitRate(passesPerSecond);
        screen.restoreScreen();
        screen.moveCursor(startRow, startColumn);
        screen.printLine(typedLine);

        int keyCode = screen.pollKeyCode();
        // A script piped in has ended with no line begun: it is as if the player quit.
        if (keyCode == 0 && typedLine.empty() && screen.inputEnded()) {
            typedLine = quitCommand;
            keyCode = screen::enterKey;
        }
        bool lineChanged = editLine(typedLine, keyCode);
        lineShown = !lineChanged;
        if (lineChanged) screen.sayCommandLine(typedLine);

        double remaining = state.deadline - screen.clockSeconds();
        secondsShown = wholeSecondsLeft(remaining);
        screen.moveCursor(layout::countdownRow, layout::countdownColumn);
        screen.printLine(countdownText(remaining));
        if (remaining <= 0) showGameOverScreen(screen);
        screen.presentScreen();
        if (keyCode == screen::enterKey) break;
    }
    screen.sayLineEntered(typedLine);
    screen.autoRefresh();
    return typedLine;
}

}  // namespace game
