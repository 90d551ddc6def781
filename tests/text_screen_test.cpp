// The text screen's printing rules, spare page, key queues, pacing, clock and closing prompt.
#include <gtest/gtest.h>

#include <string>

#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "screen/program_end.h"
#include "screen/text_screen.h"
#include "tests/game_run.h"

namespace {

using testing_support::padded;

using screen::characterKey;
using screen::modifierKey;
using screen::specialKey;

// Every test starts from an opened screen on a headless front end whose clock is simulated. A test
// schedules keys and callbacks at chosen seconds, then calls something that waits, and that wait
// moves the clock on and delivers them.
class TextScreenTest : public ::testing::Test {
protected:
    TextScreenTest() { screen.openScreen(); }

    // Rows count from 1 and come back at full width, so shorter expectations go through padded().
    std::string row(int number) const { return screen::rowBytes(screen.grid(), number); }

    screen::HeadlessFrontEnd frontEnd;
    // Holds a reference to frontEnd, so it must stay declared after it: members are built in this
    // order and destroyed in reverse.
    screen::TextScreen screen{frontEnd};
};

TEST_F(TextScreenTest, EightyCharacterLineTakesExactlyOneRow) {
    screen.printLine(std::string(80, 'a'));
    screen.printLine("next");
    EXPECT_EQ(row(1), std::string(80, 'a'));
    EXPECT_EQ(row(2), padded("next"));
    EXPECT_EQ(screen.cursorRow(), 3);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

// The pieces add up to 36 + 1 + 3 + 1 + 39 = 80 columns. The line end then falls on a full row and
// must not add a second row move, or "S" would land on row 3.
TEST_F(TextScreenTest, PiecesReachingColumnEightyMakeOneRowWithNoBlankAfter) {
    screen.printText(std::string(36, 'x'));
    screen.printText("W");
    screen.printText(" + ");
    screen.printText("E");
    screen.printLine(std::string(39, 'y'));
    screen.printLine("S");
    EXPECT_EQ(row(1), std::string(36, 'x') + "W + E" + std::string(39, 'y'));
    EXPECT_EQ(row(2), padded("S"));
}

// Columns 75 to 80 leave six places for ten characters. The text is not split: it moves whole to
// row 6 and leaves the cursor in column 11.
TEST_F(TextScreenTest, TextThatDoesNotFitStartsOnTheNextRow) {
    screen.moveCursor(5, 75);
    screen.printText("0123456789");
    EXPECT_EQ(row(5), padded(""));
    EXPECT_EQ(row(6), padded("0123456789"));
    EXPECT_EQ(screen.cursorColumn(), 11);
}

// After a full row the move down is held back: the row number stays, the column already reads 1,
// and the next output completes the move. That is why an empty line at row 10 goes to row 11, not
// to row 12.
TEST_F(TextScreenTest, TextEndingInColumnEightyHoldsTheCursor) {
    screen.printText(std::string(80, 'h'));
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1) << "a held cursor reads column 1";
    screen.printText("more");
    EXPECT_EQ(row(2), padded("more"));

    screen.moveCursor(10, 1);
    screen.printText(std::string(80, 'h'));
    screen.printLine("");
    EXPECT_EQ(screen.cursorRow(), 11) << "an empty line at a held cursor moves down once";
    screen.printLine("");
    EXPECT_EQ(screen.cursorRow(), 12) << "otherwise an empty line leaves a blank row";
}

// A text wider than the screen fits on no single row, so from column 1 there is nothing to gain by
// moving down: 80 characters stay on row 4 and 20 go to row 5.
TEST_F(TextScreenTest, LongTextFromColumnOneStartsInPlace) {
    screen.moveCursor(4, 1);
    screen.printLine(std::string(100, 'w'));
    EXPECT_EQ(row(4), std::string(80, 'w'));
    EXPECT_EQ(row(5), padded(std::string(20, 'w')));
    EXPECT_EQ(screen.cursorRow(), 6);
}

// From column 3 the text first moves down and leaves row 1 blank. Its 170 characters then fill
// rows 2 and 3 and ten columns of row 4.
TEST_F(TextScreenTest, LongTextContinuesOnTheFollowingRows) {
    screen.moveCursor(1, 3);
    screen.printLine(std::string(170, 'z'));
    EXPECT_EQ(row(1), padded(""));
    EXPECT_EQ(row(2), std::string(80, 'z'));
    EXPECT_EQ(row(3), std::string(80, 'z'));
    EXPECT_EQ(row(4), padded(std::string(10, 'z')));
    EXPECT_EQ(screen.cursorRow(), 5);
}

TEST_F(TextScreenTest, LineEndOnTheLastRowScrollsUpInTheBackgroundColour) {
    // The thirtieth line end is the only one that scrolls, so each text ends up one row above
    // where it was printed.
    for (int number = 1; number <= 30; ++number) screen.printLine("row " + std::to_string(number));
    EXPECT_EQ(row(1), padded("row 2"));
    EXPECT_EQ(row(29), padded("row 30"));
    EXPECT_EQ(row(30), padded(""));
    EXPECT_EQ(screen.cursorRow(), 30);

    screen.setColors(1, 4);
    screen.printLine("blue on red");
    // The row scrolled in takes the colours set at that moment, here foreground 1 on background 4.
    EXPECT_EQ(screen.grid().at(30, 1), (screen::Cell{' ', 1, 4}));
}

TEST_F(TextScreenTest, SparePageKeepsCellsAndColoursButNotTheCursor) {
    screen.setColors(14, 1);
    screen.printLine("saved");
    screen.saveScreen();
    screen.setColors(15, 0);
    screen.clearScreen();
    screen.printLine("scribble");
    screen.moveCursor(7, 7);
    screen.restoreScreen();
    EXPECT_EQ(row(1), padded("saved"));
    EXPECT_EQ(screen.grid().at(1, 1), (screen::Cell{'s', 14, 1}));
    EXPECT_EQ(screen.cursorRow(), 7);
}

// The last press comes at 0.75 s, inside the one-second pass below, so all sixteen taps are in
// before the first poll.
TEST_F(TextScreenTest, CharacterQueueKeepsFifteenKeysAndKeyCodeQueueKeepsAll) {
    for (int i = 0; i < 16; ++i) frontEnd.tap(0.05 * i, characterKey(static_cast<std::uint8_t>('a' + i)));
    screen.limitRate(1);  // one second passes and every key arrives
    for (int i = 0; i < 15; ++i) EXPECT_EQ(screen.pollKey(), std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(screen.pollKey(), "") << "the sixteenth press found the queue full";
    for (int i = 0; i < 16; ++i) {
        // A press is queued as the positive code and its release as the negative one, so sixteen
        // taps make 32 entries.
        EXPECT_EQ(screen.pollKeyCode(), 'a' + i);
        EXPECT_EQ(screen.pollKeyCode(), -('a' + i));
    }
    EXPECT_EQ(screen.pollKeyCode(), 0);
}

TEST_F(TextScreenTest, KeysWithoutCharacterAndModifiersEnterTheQueuesDifferently) {
    frontEnd.tap(0.0, modifierKey(screen::scan::leftShift));
    frontEnd.tap(0.0, specialKey(screen::scan::f1));
    // The explicit length is needed because the text begins with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(screen.pollKey(), std::string("\0\x3B", 2)) << "Shift alone adds no character";
    EXPECT_EQ(screen.pollKey(), "");
    EXPECT_EQ(screen.pollKeyCode(), 0x100 + screen::scan::leftShift);
    EXPECT_EQ(screen.pollKeyCode(), 0x100 + screen::scan::f1);
}

TEST_F(TextScreenTest, KeyCodeQueueDropsTheOldestWhenFull) {
    // key() queues one entry where tap() queues two. Of 10000 entries 8191 stay, so 1809 are lost;
    // the oldest one left has index 1809, which is odd and therefore 'b'.
    for (int i = 0; i < 10000; ++i) frontEnd.key(0.0, characterKey(i % 2 ? 'b' : 'a'));
    EXPECT_EQ(screen.pollKeyCode(), 'b') << "the first 1809 entries were dropped";
    int remaining = 1;
    while (screen.pollKeyCode() != 0) ++remaining;
    EXPECT_EQ(remaining, 8191);
}

TEST_F(TextScreenTest, EmptyQueuesAnswerAtOnce) {
    frontEnd.stopAt(0.0);
    EXPECT_EQ(screen.pollKey(), "");
    EXPECT_EQ(screen.pollKeyCode(), 0);
    EXPECT_EQ(frontEnd.now(), 0.0);
}

TEST(TextScreenClock, RoundsToTheNearestTenthWithHalvesToEven) {
    struct Case {
        double timeOfDay;
        double expected;
    };
    // 100.25 and 100.75 are exact in binary, so they are true ties: 1002.5 tenths go down to 1002
    // and 1007.5 go up to 1008.
    for (Case c : {Case{100.25, 100.2}, Case{100.75, 100.8}, Case{100.04, 100.0}, Case{100.06, 100.1}}) {
        screen::HeadlessFrontEnd frontEnd(c.timeOfDay);
        screen::TextScreen screen(frontEnd);
        EXPECT_DOUBLE_EQ(screen.clockSeconds(), c.expected) << c.timeOfDay;
    }
}

TEST_F(TextScreenTest, LimitRatePacesPassesAndForgivesLateCalls) {
    screen.limitRate(10);
    EXPECT_NEAR(frontEnd.now(), 0.1, 1e-9);
    screen.limitRate(10);
    EXPECT_NEAR(frontEnd.now(), 0.2, 1e-9);

    // The next pass was due at 0.3. At 0.32 the call returns at once, and the following pass is
    // still due at 0.4, not at 0.42.
    frontEnd.tap(0.32, characterKey('x'));
    screen.waitForKey();
    screen.limitRate(10);
    EXPECT_DOUBLE_EQ(frontEnd.now(), 0.32) << "a little late: no wait, and the pace is kept";
    screen.limitRate(10);
    EXPECT_NEAR(frontEnd.now(), 0.4, 1e-9);

    // The pass due at 0.5 is now far behind. Keeping the old pace would let many passes run
    // without a wait, so counting restarts at 5.0.
    frontEnd.tap(5.0, characterKey('x'));
    screen.waitForKey();
    screen.limitRate(10);
    EXPECT_DOUBLE_EQ(frontEnd.now(), 5.0) << "a late call does not wait";
    screen.limitRate(10);
    EXPECT_NEAR(frontEnd.now(), 5.1, 1e-9) << "and paces from the present";
}

TEST_F(TextScreenTest, AutomaticRefreshShowsChangesWhenTheProgramWaits) {
    frontEnd.tap(1.0, characterKey('x'));
    screen.printLine("hello");
    screen.waitForKey();
    ASSERT_TRUE(frontEnd.shownGrid());
    EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 1), padded("hello"));

    long framesBefore = frontEnd.framesPresented();
    // This call shows one frame and switches to manual refresh, so the line printed next reaches
    // the grid but not the display.
    screen.presentScreen();
    screen.printLine("unseen");
    frontEnd.tap(2.0, characterKey('y'));
    screen.waitForKey();
    EXPECT_EQ(frontEnd.framesPresented(), framesBefore + 1) << "manual refresh presents only on request";
    EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 2), padded(""));
}

TEST_F(TextScreenTest, ClosingPromptWaitsForAKeyPressedAfterIt) {
    frontEnd.tap(0.0, characterKey('a'));  // typed ahead: must not end the program
    frontEnd.at(3.0, [this] {
        EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 30), padded("Press any key to continue"));
    });
    frontEnd.tap(5.0, characterKey('b'));
    screen.printLine("kept");
    // Leaves refresh manual, so the checks also cover that finishProgram turns it back to
    // automatic.
    screen.presentScreen();
    EXPECT_THROW(screen.finishProgram(), screen::ProgramEnd);
    EXPECT_NEAR(frontEnd.now(), 5.0, 0.11);
    EXPECT_TRUE(screen.refreshIsAutomatic());
    EXPECT_EQ(row(1), padded("kept"));
}

TEST_F(TextScreenTest, ClosingTheWindowEndsTheProgramAtAnyWait) {
    // No key is scheduled, so only the closing of the window can end the wait.
    frontEnd.closeWindow(2.0);
    EXPECT_THROW(screen.waitForKey(), screen::ProgramEnd);
}

}  // namespace
