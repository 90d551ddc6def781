// The timed command input: the line editor, the countdown and the time-out.
#include <gtest/gtest.h>

#include <string>

#include "state/game_state.h"
#include "game/timed_input.h"
#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "screen/program_end.h"
#include "tests/game_run.h"

namespace {

using screen::characterKey;
using testing_support::GameRun;

// Minutes are padded to four places and seconds to two, with spaces. Seconds are rounded with
// halves to even, so 0.5 gives 0 and 1.5 gives 2. Minutes too wide for their field are printed in
// full behind a percent sign, as 100000 is, and time already past gives negative seconds.
TEST(Countdown, FormatsMinutesAndSecondsWithoutLeadingZeros) {
    struct Case {
        double remaining;
        std::string text;
    };
    for (const Case& c : {Case{7200.0, " [   120: 0  ]"}, Case{7145.0, " [   119: 5  ]"}, Case{59.0, " [     0:59  ]"},
                          Case{0.4, " [     0: 0  ]"}, Case{0.5, " [     0: 0  ]"}, Case{1.5, " [     0: 2  ]"},
                          Case{-3.0, " [     0:-3  ]"}, Case{60.0 * 100000, " [  %100000: 0  ]"}}) {
        EXPECT_EQ(game::countdownText(c.remaining), c.text) << c.remaining;
    }
}

// The two hours count from the closing of the prologue, here 500 s in. The text shows the rounded
// remainder: after 0.9 s, 7199.1 becomes 7199, which is 119:59. The callbacks run inside
// game.run(), so nothing is checked before that call.
TEST(Countdown, StartsFullHoweverLongThePrologueStayedAndStepsEachSecond) {
    GameRun game;
    const double closedAt = 500.0;
    game.closePrologue(closedAt);
    game.frontEnd.at(closedAt + 0.1, [&] { EXPECT_EQ(game.shownCountdown(), " [   120: 0  ]"); });
    game.frontEnd.at(closedAt + 0.9, [&] { EXPECT_EQ(game.shownCountdown(), " [   119:59  ]"); });
    game.frontEnd.at(closedAt + 59.2, [&] { EXPECT_EQ(game.shownCountdown(), " [   119: 1  ]"); });
    game.frontEnd.at(closedAt + 60.2, [&] { EXPECT_EQ(game.shownCountdown(), " [   119: 0  ]"); });
    game.frontEnd.at(closedAt + 61.2, [&] { EXPECT_EQ(game.shownCountdown(), " [   118:59  ]"); });
    game.frontEnd.stopAt(closedAt + 62);
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

TEST(Countdown, RunsOutAfterTwoHoursShowingTheGameOverScreenWhole) {
    GameRun game;
    game.closePrologue(1.0);
    const double deadline = 1.0 + 7200.0;
    game.frontEnd.at(deadline - 0.2, [&] { EXPECT_EQ(game.shownCountdown(), " [     0: 0  ]"); });
    // The check in onPresent passes unnoticed if no such frame is ever shown; this flag makes that
    // case fail.
    bool gameOverShown = false;
    // Looks at each presented frame, not just the last one, so a game-over screen shown before row
    // 13 is drawn would be caught.
    game.frontEnd.onPresent = [&](const screen::Frame& frame) {
        if (screen::rowBytes(frame.cells, 1).substr(0, 11) != "__Game Over") return;
        gameOverShown = true;
        EXPECT_EQ(screen::rowBytes(frame.cells, 13).substr(0, 20), " Press 'Enter' to Be") << "a partial frame";
    };
    game.frontEnd.at(deadline + 0.5, [&] {
        EXPECT_TRUE(gameOverShown);
        EXPECT_EQ(game.shownRow(30).substr(0, 26), "Press any key to continue ");
    });
    game.frontEnd.tap(deadline + 1.0, characterKey('\r'));
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
    EXPECT_NEAR(game.frontEnd.now(), deadline + 1.0, 0.2) << "only the key after the prompt ends it";
}

TEST(Countdown, SurvivesMidnight) {
    // The front end's times count from its start, so midnight falls at 61.0. At 62.2 the time of
    // day is only 1.2 s, yet 61.2 s have passed since the prologue closed, and 7138.8 s remain.
    const double startOfDay = 23 * 3600 + 59 * 60 - 1.0;  // the prologue closes at 23:59:00
    GameRun game(startOfDay);
    game.closePrologue(1.0);
    game.frontEnd.at(30.0, [&] { EXPECT_EQ(game.shownCountdown(), " [   119:31  ]"); });
    game.frontEnd.at(62.2, [&] { EXPECT_EQ(game.shownCountdown(), " [   118:59  ]") << "just after midnight"; });
    game.frontEnd.at(7200.9, [&] { EXPECT_EQ(game.shownCountdown(), " [     0: 0  ]"); });
    game.frontEnd.at(7201.5, [&] { EXPECT_EQ(game.shownRow(1).substr(0, 11), "__Game Over") << "at 01:59:00"; });
    game.frontEnd.tap(7202.0, characterKey('x'));
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
}

TEST(Countdown, TimeSpentOnAnotherScreenEndsTheGameAtTheNextPrompt) {
    GameRun game;
    double at = game.closePrologue(1.0);
    at = game.enter(at, "i");
    // The deadline passes at 7201, while no prompt is open to notice it. The key at 8000 leaves
    // the inventory, and the next prompt ends the game.
    game.frontEnd.tap(8000.0, characterKey(' '));  // the inventory stays up past the deadline
    game.frontEnd.at(8000.5, [&] { EXPECT_EQ(game.shownRow(1).substr(0, 11), "__Game Over"); });
    game.frontEnd.tap(8001.0, characterKey(' '));
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
}

// Runs the line editor alone: "> " at row 26, a far deadline, the given keys.
class LineEditorTest : public ::testing::Test {
protected:
    LineEditorTest() {
        screen.openScreen();
        screen.moveCursor(26, 1);
        screen.printText("> ");
        // Taken from the screen's own clock, the one the deadline is measured against, and far
        // enough off that only a test that moves it can time out.
        state.deadline = screen.clockSeconds() + 7200;
    }

    std::string read() { return game::readTimedCommand(screen, state); }
    std::string row(int number) const { return screen::rowBytes(screen.grid(), number); }

    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen screen{frontEnd};
    game::GameState state;
};

TEST_F(LineEditorTest, EditsTheLineByTheKeysTyped) {
    struct Case {
        std::string keys;
        std::string line;
    };
    // Only letters and spaces enter the line, and backspace on an empty line does nothing. The
    // last but one literal is split after \x1B because the "e" would otherwise be read as another
    // hex digit.
    for (const Case& c : {Case{"look\r", "LOOK"}, Case{"\r", ""}, Case{"  go  north \r", "  GO  NORTH "},
                          Case{"\b\bn\r", "N"}, Case{"nx\b\r", "N"}, Case{"abc\b\b\bd\r", "D"},
                          Case{"n1?.,-\t\x1B" "e\r", "NE"}, Case{"MiXeD\r", "MIXED"}}) {
        // All cases share one front end whose clock runs on, so each must type later than the one
        // before.
        double at = frontEnd.now() + 0.1;
        frontEnd.type(at, c.keys);
        EXPECT_EQ(read(), c.line) << "keys " << testing::PrintToString(c.keys);
        EXPECT_EQ(screen.cursorRow(), 3);
        EXPECT_EQ(screen.cursorColumn(), 1);
        EXPECT_TRUE(screen.refreshIsAutomatic());
        // The editor leaves the cursor at row 3, so the prompt has to be set up again at row 26
        // for the next case.
        screen.clearScreen();
        screen.moveCursor(26, 1);
        screen.printText("> ");
    }
}

TEST_F(LineEditorTest, LineEnteredInThePassThatRunsOutOfTimeIsLost) {
    // Passes come every 1/30 s; the clock, in tenths, reaches the deadline at the pass at 29/30 s.
    state.deadline = screen.clockSeconds() + 1.0;
    frontEnd.type(0.1, "Q");
    // Enter falls between the passes at 28/30 s and 29/30 s. The later one reads it, but there
    // 0.967 rounds to 1.0, the deadline, and the time-out wins over the finished line.
    frontEnd.key(0.95, characterKey('\r'));
    // Answers the closing prompt, which would otherwise keep waiting.
    frontEnd.tap(2.0, characterKey(' '));
    EXPECT_THROW(read(), screen::ProgramEnd);
    EXPECT_EQ(row(1).substr(0, 11), "__Game Over");
    EXPECT_NEAR(frontEnd.now(), 2.0, 0.11);
}

TEST_F(LineEditorTest, IgnoresKeysWithoutCharacterAndKeysTypedBeforeThePrompt) {
    frontEnd.key(0.0, characterKey('x'));
    frontEnd.key(0.0, characterKey('y'));
    // Takes 'x' and leaves 'y' queued, so read() must discard what is waiting before it accepts
    // keys; otherwise the line would be "YW".
    screen.pollKey();  // they arrived while the turn was being drawn
    frontEnd.tap(0.1, screen::specialKey(screen::scan::left));
    frontEnd.tap(0.2, screen::modifierKey(screen::scan::leftShift));
    frontEnd.type(0.3, "w\r");
    EXPECT_EQ(read(), "W");
}

TEST_F(LineEditorTest, EchoesInUpperCaseAndWrapsALongLine) {
    std::string typed(100, 'q');
    double at = frontEnd.type(0.1, typed);
    // Checked before Enter, while the line is still on screen. After "> " only 78 columns are
    // left, so the 100 letters move whole to row 27 and continue on row 28.
    frontEnd.at(at + 0.2, [&] {
        EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 26).substr(0, 2), "> ");
        EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 27), std::string(80, 'Q'));
        EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 28).substr(0, 21), std::string(20, 'Q') + " ");
    });
    frontEnd.tap(at + 0.5, characterKey('\r'));
    EXPECT_EQ(read(), std::string(100, 'Q'));
}

}  // namespace
