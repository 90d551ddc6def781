// Start-up, the prologue and the turn screen, driven through the real game loop.
#include <gtest/gtest.h>

#include <string>

#include "game/lantern_icon.h"
#include "layout/layout.h"
#include "tests/game_run.h"
#include "world/room_catalogue.h"

namespace {

using testing_support::padded;

using screen::characterKey;
using testing_support::GameRun;

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// With no key scheduled the prologue stays open, so the callback sees what start-up alone has set,
// and the run ends as stopped. The blank cell in colours 15 on 0 shows that 4 on 1 was replaced.
TEST(StartUp, SetsTitleIconAndColoursBeforeThePrologue) {
    GameRun game;
    game.screen.setColors(4, 1);  // whatever the screen held before, the game sets its own
    game.frontEnd.at(0.5, [&] {
        EXPECT_EQ(game.frontEnd.shownTitle(), "Tundra Lantern Tale - v1.0");
        ASSERT_TRUE(game.frontEnd.shownIcon());
        EXPECT_EQ(game.frontEnd.shownIcon()->width, game::lanternIconSize);
        EXPECT_EQ(game.frontEnd.shownIcon()->pixels.size(), 50u * 50u);
        EXPECT_EQ(game.frontEnd.shownGrid()->at(1, 1), (screen::Cell{' ', 15, 0}));
    });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

TEST(Prologue, ShowsItsFrameAndWaitsForAnyKeyButAModifierAlone) {
    GameRun game;
    game.frontEnd.at(0.5, [&] {
        // The bar is 79 columns wide, 10 plus 69, and leaves column 80 blank.
        EXPECT_EQ(game.shownRow(5), padded("__Prologue" + std::string(69, '_')));
        EXPECT_EQ(game.shownRow(26),
                  padded(" Press 'Enter' to Begin Your Descent into the Tundra Lantern Tale." + std::string(13, ' ')));
        for (int row : {1, 4, 6, 14, 22, 25}) EXPECT_EQ(game.shownRow(row), padded("")) << row;
        for (int row : {7, 13, 15, 21, 23, 24}) EXPECT_EQ(game.shownRow(row)[0], ' ') << row;
    });
    // Shift alone must leave the prologue up, which the check at 1.5 confirms. F1 has no character
    // either but does close it, so row 16 of the turn screen is there at 2.5.
    game.frontEnd.tap(1.0, screen::modifierKey(screen::scan::leftShift));
    game.frontEnd.at(1.5, [&] { EXPECT_EQ(game.shownRow(5).substr(0, 10), "__Prologue"); });
    game.frontEnd.tap(2.0, screen::specialKey(screen::scan::f1));
    game.frontEnd.at(2.5, [&] { EXPECT_EQ(game.shownRow(16), padded("If you are stuck just type HELP.")); });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

TEST(Prologue, KeyPressedDuringStartUpClosesItAtOnce) {
    GameRun game;
    // The key is pressed before the prologue is drawn and must still count. The command prompt and
    // the closing prompt do the opposite and drop keys typed ahead.
    game.frontEnd.tap(0.0, characterKey('x'));
    game.frontEnd.at(0.1, [&] { EXPECT_EQ(game.shownRow(16), padded("If you are stuck just type HELP.")); });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

TEST(TurnScreen, FirstTurnHeaderIsExact) {
    GameRun game;
    game.closePrologue();
    game.frontEnd.at(2.0, [&] {
        const std::string edge = std::string(12, ' ') + "+" + std::string(28, '-') + "+";
        // Entry 0 is row 1. In the compass row 34 + 2 columns come before the west letter, so
        // west, plus sign and east stand at offsets 36, 38 and 40, with north at 38 in the row
        // above; 38 more columns fill the row to 80.
        const std::string expected[17] = {
            "", std::string(31, ' ') + " [   119:59  ]", "", "", "",
            edge,
            std::string(12, ' ') + "\xA6" + "     Tundra Lantern Tale    " + "\xA6",
            edge,
            "", "", "",
            std::string(38, ' ') + "N",
            repeated("][", 17) + "] " + " " + " + " + " " + " " + repeated("][", 19),
            "",
            "",
            "If you are stuck just type HELP.",
            "",
        };
        for (int row = 1; row <= 17; ++row) EXPECT_EQ(game.shownRow(row), padded(expected[row - 1])) << "row " << row;
        EXPECT_EQ(game.shownRow(7)[12], '\xA6');
        EXPECT_EQ(game.shownRow(7)[41], '\xA6');
        EXPECT_EQ(game.shownRow(18).substr(0, 21), "__The Snowy Trailhead");
    });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

struct CompassCase {
    std::string name;
    std::string route;  // one letter per move from the start
    // A space stands for a direction in which the compass shows no letter.
    char north, west, east, south;
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const CompassCase& c, std::ostream* out) { *out << c.name; }

class CompassTest : public ::testing::TestWithParam<CompassCase> {};

TEST_P(CompassTest, ShowsTheLettersTheHintNames) {
    const CompassCase& c = GetParam();
    GameRun game;
    double at = game.closePrologue();
    // enter() returns the time from which the next command can follow, so the moves are chained
    // through it. An empty route leaves the first turn on screen.
    for (char move : c.route) at = game.enter(at, std::string(1, move));
    game.frontEnd.at(at, [&] {
        EXPECT_EQ(game.shownRow(12), padded(std::string(38, ' ') + c.north));
        // The outer parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(game.shownRow(13).substr(36, 5), (std::string{c.west, ' ', '+', ' ', c.east}));
        EXPECT_EQ(game.shownRow(14), padded(std::string(38, ' ') + c.south));
    });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

// The last argument names each test after its case, so names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Rooms, CompassTest,
                         ::testing::Values(CompassCase{"Start", "", 'N', ' ', ' ', ' '},
                                           CompassCase{"IceboundStream", "N", 'N', ' ', ' ', 'S'},
                                           CompassCase{"FallenPineThreeWays", "NNN", ' ', 'W', 'E', 'S'},
                                           CompassCase{"StarlitPassEastOrNorth", "NNNENNEENNW", 'N', ' ', 'E', ' '},
                                           CompassCase{"SalvationCabin", "NNNENNEENNWN", ' ', ' ', ' ', 'S'}),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST(TurnScreen, RoomBlockAndPromptFollowTheHeader) {
    GameRun game;
    double at = game.closePrologue();
    at = game.enter(at, "n");
    game.frontEnd.at(at, [&] {
        const world::RoomDescription& room = world::roomCatalogue[2];
        // The title is on row 18, the room's lines follow, then one closing bar, then the prompt.
        // With four lines they take rows 19 to 22, the bar row 23 and the prompt row 24. Working
        // from the catalogue keeps the test valid when the room's text changes length.
        int promptRow = 18 + room.lineCount() + 2;
        EXPECT_EQ(game.shownRow(18), padded(layout::titleBar(room.title, room.barWidth)));
        EXPECT_EQ(game.shownRow(promptRow - 1), padded(std::string(static_cast<std::size_t>(room.barWidth), '_')));
        EXPECT_EQ(game.shownRow(promptRow).substr(0, 3), ">  ");
    });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

}  // namespace
