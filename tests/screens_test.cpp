// The full screens: help, farewell, victory and game over, and the widths of all their prose.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/endings.h"
#include "game/game.h"
#include "game/help_screens.h"
#include "game/interpreter.h"
#include "game/prologue.h"
#include "objects/item_screens.h"
#include "screen/grid_text.h"
#include "screen/program_end.h"
#include "tests/game_run.h"

namespace {

using testing_support::padded;

using screen::characterKey;
using testing_support::GameRun;

// Shows a screen on a fresh text screen and keeps its rows.
class ScreenShot {
public:
    // Runs the screen until it returns or throws. A screen that waits for a key finds none
    // scripted and leaves through HeadlessStopped; one that finishes the program leaves through
    // ProgramEnd. Both are swallowed, because whatever was drawn by then stays in the grid for
    // row() to read.
    explicit ScreenShot(const std::function<void(screen::TextScreen&)>& show) {
        screen.openScreen();
        try {
            show(screen);
        } catch (const screen::HeadlessStopped&) {
        } catch (const screen::ProgramEnd&) {
        }
    }
    std::string row(int number) const { return screen::rowBytes(screen.grid(), number); }

    // Must stay declared before screen: members are constructed in declaration order, and screen
    // is built on this front end.
    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen screen{frontEnd};
};

TEST(HelpScreen, IsExactDownToTheFramingBackslashes) {
    ScreenShot shot(game::showHelpScreen);
    // Pads the text to 77 characters and sets a backslash on either side, 79 in all, the width of
    // the underscore rows. Text longer than 77 would be cut off by resize, so a longer row can't
    // be expected this way.
    auto boxRow = [](std::string inner) {
        inner.resize(77, ' ');
        return "\\" + inner + "\\";
    };
    const std::vector<std::string> expected = {
        "",
        std::string(79, '_'),
        boxRow(""),
        boxRow(" Tundra Lantern Tale -- Basic Controls"),
        boxRow(""),
        boxRow(" North, South, East, or West - Move in available location"),
        boxRow(" Examine - Item or Object    - Allows the player to examine an item or object"),
        boxRow(" Use - Item                  - Use and item"),
        boxRow(" Take - Item                 - Take or move an Item"),
        boxRow(" Talk                        - Talk to another character"),
        boxRow(" inventory                   - View your inventory"),
        boxRow(" Help                        - Brings up this screen"),
        boxRow(" End                         - End's game"),
        boxRow(""),
        boxRow(" *Everything from items, characters, and objects have a capital letter.*"),
        std::string(79, '_'),
        "",
        "PRESS ANY KEY...",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(shot.row(static_cast<int>(i) + 1), padded(expected[i])) << "row " << i + 1;
    // rfind gives the index of the space before the hyphen, so adding 1 gives the hyphen's own
    // index, 30, which is column 31 on the screen. A row with no " - " yields npos + 1, which
    // wraps to 0 and fails.
    for (int row = 6; row <= 13; ++row) EXPECT_EQ(shot.row(row).rfind(" - ") + 1, 30u) << "hyphen of row " << row;
}

TEST(Farewell, QuittingOnTheFirstTurnShowsItAndEndsAfterANewKey) {
    GameRun game;
    double at = game.enter(game.closePrologue(), "Q");
    game.frontEnd.tap(at - 0.5, characterKey('z'));  // with the Enter, before the prompt: ignored
    // These expectations run while the farewell is waiting, after the early 'z' and before the
    // Enter that ends it.
    game.frontEnd.at(at, [&] {
        EXPECT_EQ(game.shownRow(1), padded(std::string(79, '_')));
        EXPECT_EQ(game.shownRow(2), padded(""));
        EXPECT_EQ(game.shownRow(3), padded(" Thank you for playing -Tundra Lantern Tale-. Until next time, the evil shall"));
        EXPECT_EQ(game.shownRow(4), padded(" return."));
        EXPECT_EQ(game.shownRow(6), padded(std::string(79, '_')));
        for (int row = 7; row <= 29; ++row) EXPECT_EQ(game.shownRow(row), padded("")) << row;
        EXPECT_EQ(game.shownRow(30), padded("Press any key to continue"));
    });
    game.frontEnd.tap(at + 5, characterKey('\r'));
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
    // The end time shows which key was taken: had the early 'z' counted, the game would have ended
    // about five seconds sooner.
    EXPECT_NEAR(game.frontEnd.now(), at + 5, 0.2);
}

TEST(Victory, IsBrightWhiteOnBlackAndWaitsForANewKeyBeforeTheClosingPrompt) {
    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen screen(frontEnd);
    screen.openScreen();
    // Starts from other colours, so the white on black found below can only come from the victory
    // screen itself.
    screen.setColors(4, 1);
    frontEnd.tap(0.0, characterKey('K'));  // the winning command's keys are still queued
    frontEnd.at(1.0, [&] {
        EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 1).substr(0, 18), "__Congratulations!");
        EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 30), padded("")) << "no closing prompt yet";
        // The expected cell borrows the glyph from the cell under test, so this compares the
        // colours alone.
        EXPECT_EQ(frontEnd.shownGrid()->at(5, 40), (screen::Cell{frontEnd.shownGrid()->at(5, 40).glyph, 15, 0}));
        // The bottom right corner holds no text; it shows that the colours cover the whole screen
        // and not just the printed rows.
        EXPECT_EQ(frontEnd.shownGrid()->at(30, 80), (screen::Cell{' ', 15, 0}));
    });
    // The first of two keys: this one, at 2.0, brings up the closing prompt seen at 3.0, and the
    // one at 4.0 ends the program. The 'K' queued at 0.0 must do neither.
    frontEnd.tap(2.0, characterKey('a'));
    frontEnd.at(3.0, [&] { EXPECT_EQ(screen::rowBytes(*frontEnd.shownGrid(), 30), padded("Press any key to continue")); });
    frontEnd.tap(4.0, characterKey('b'));
    // All the checks queued above run inside this call, as the scripted time passes.
    EXPECT_THROW(game::showVictoryScreen(screen), screen::ProgramEnd);
    EXPECT_NEAR(frontEnd.now(), 4.0, 0.2);
}

// One screen for the width test: how to show it, the screen row (counted from 1) where its prose
// begins, and the expected width of each row from there on.
struct ProseBlock {
    std::string name;
    std::function<void(screen::TextScreen&)> show;
    int firstRow;
    std::vector<int> widths;  // 0: a blank row
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter; without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const ProseBlock& block, std::ostream* out) { *out << block.name; }

class ProseWidthTest : public ::testing::TestWithParam<ProseBlock> {};

// Each prose row starts with one space, has no doubled spaces, and is exactly as wide as its
// layout asks (trailing fill spaces are not prose).
TEST_P(ProseWidthTest, EveryLineHasItsWidth) {
    const ProseBlock& block = GetParam();
    ScreenShot shot(block.show);
    for (std::size_t i = 0; i < block.widths.size(); ++i) {
        int row = block.firstRow + static_cast<int>(i);
        std::string text = shot.row(row);
        // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole row
        // is erased and its size matches the expected 0.
        text.erase(text.find_last_not_of(' ') + 1);
        SCOPED_TRACE("row " + std::to_string(row) + ": " + text);
        EXPECT_EQ(static_cast<int>(text.size()), block.widths[i]);
        // A blank row has no first two characters to look at, so it stops here.
        if (block.widths[i] == 0) continue;
        EXPECT_EQ(text[0], ' ');
        EXPECT_NE(text[1], ' ');
        EXPECT_EQ(text.find("  "), std::string::npos);
    }
}

void showGameOver(screen::TextScreen& screen) { game::showGameOverScreen(screen); }
void showVictory(screen::TextScreen& screen) { game::showVictoryScreen(screen); }
void showItem(screen::TextScreen& screen, const objects::ItemScreen& item) { objects::showItemScreen(screen, item); }

// The last argument turns each block's name into part of the test's name, so names must be unique
// and hold no spaces, as in "HuntingKnife". Widths are read downwards from the first row: the
// prologue's 18 entries cover rows 7 to 24, and its first 0 is the blank row 14.
INSTANTIATE_TEST_SUITE_P(
    Screens, ProseWidthTest,
    ::testing::Values(
        ProseBlock{"Prologue", game::showPrologue, 7, {75, 77, 74, 73, 76, 76, 76, 0, 78, 78, 73, 76, 78, 77, 15, 0, 79, 41}},
        ProseBlock{"Victory", showVictory, 3, {75, 76, 78, 75, 77, 77, 71, 9, 0, 77, 64, 0, 78, 0, 45, 0, 18}},
        ProseBlock{"GameOver", showGameOver, 3, {74, 74, 76, 78, 74, 76, 41, 0, 75}},
        ProseBlock{"HuntingKnife", [](auto& s) { showItem(s, objects::huntingKnifeScreen); }, 2, {71, 78, 77, 77, 75, 76, 76, 78, 66}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// The inventory and each carried thing's own screen describe the same thing: a word of the
// inventory line that says what the thing is, or is made of, shows on its screen too.
TEST(ItemScreens, SayWhatTheInventorySays) {
    struct SharedWord {
        const objects::ItemScreen& item;
        std::string_view word;
    };
    const SharedWord cases[] = {
        {objects::lanternScreen, "tin"},
        {objects::lanternScreen, "dented"},
        {objects::lanternScreen, "old"},
        {objects::huntingKnifeScreen, "knife"},
    };
    // Both things are carried, so the inventory has reason to speak of each.
    game::GameState state;
    state.hasLantern = 1;
    state.hasKnife = 1;
    ScreenShot inventory([&state](screen::TextScreen& screen) { game::showInventoryScreen(screen, state); });
    std::string inventoryText;
    // The line break keeps the last word of a row from joining the first of the next, which
    // matters to a search for whole words.
    for (int row = 1; row <= screen::screenRows; ++row) inventoryText += inventory.row(row) + "\n";
    for (const SharedWord& shared : cases) {
        std::string itemText;
        for (std::string_view line : shared.item.lines) itemText += std::string(line) + " ";
        // Both sides are checked, so rewording either the inventory or an item's screen means
        // changing the other, or this table, with it.
        EXPECT_TRUE(testing_support::namesWord(inventoryText, shared.word)) << "the inventory lacks " << shared.word;
        EXPECT_TRUE(testing_support::namesWord(itemText, shared.word)) << shared.item.title << " lacks " << shared.word;
    }
}

TEST(GameOverScreen, RowsAndTheirFillAreExact) {
    ScreenShot shot(showGameOver);
    // Eleven characters of title and 68 underscores make a bar of 79.
    EXPECT_EQ(shot.row(1), padded("__Game Over" + std::string(68, '_')));
    EXPECT_EQ(shot.row(13), padded(" Press 'Enter' to Begin Your Descent back into reality. the Sun."));
    EXPECT_EQ(shot.row(30), padded("Press any key to continue"));
}

}  // namespace
