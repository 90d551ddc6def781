// Examine, take and kick, played through the real game loop.
#include <gtest/gtest.h>

#include <string>

#include "objects/item_screens.h"
#include "layout/layout.h"
#include "objects/object_commands.h"
#include "tests/game_run.h"
#include "world/room_catalogue.h"

namespace {

using testing_support::padded;

using screen::characterKey;
using testing_support::GameRun;
using testing_support::shortestRoute;

// The whole expected row, built with the layout's own function and padded like a row of the
// screen, so a comparison also covers the fill after the title.
std::string titleBar(std::string_view title) { return padded(layout::titleBar(title, objects::itemScreenWidth)); }

// A route is a string with one letter a move, so its size is the number of moves and each letter
// can be typed as a command.
TEST(Routes, TheWinningDoorIsTwentyMovesAwayAndTheCabinTwelve) {
    EXPECT_EQ(shortestRoute(1, world::glacierThroneGallery).size(), 20u);
    EXPECT_EQ(shortestRoute(1, 57), "NNNENNEENNWN");
}

// The lines before run() only schedule: keys and checks are set down for a second on the game's
// clock, and the lambdas are called while run() plays. What they capture by reference must
// therefore live until run() returns. enter() and walkTo() give back the time from which the next
// step can go on.
TEST(ItemScreens, LanternScreenHoldsUntilANewKey) {
    GameRun game;
    double at = game.enter(game.closePrologue(), "examine lantern");
    game.frontEnd.tap(at - 0.5, characterKey('x'));  // arrives with the Enter, before the screen
    game.frontEnd.at(at, [&] {
        EXPECT_EQ(game.shownRow(1), titleBar("Lantern"));
        // shownRow() counts rows from 1, but the string it returns is indexed from 0, so [79] is
        // column 80 and [1] is column 2.
        for (int row = 2; row <= 7; ++row) EXPECT_EQ(game.shownRow(row)[79], ' ') << "filled to 79 only";
        for (int row = 2; row <= 7; ++row) EXPECT_NE(game.shownRow(row)[1], ' ');
        EXPECT_EQ(game.shownRow(8), padded("")) << "no prompt is printed";
    });
    game.frontEnd.tap(at + 1, characterKey('y'));
    // The key 'y' has closed the lantern and the room is drawn again with its title on row 18. The
    // 21 characters compared are the two underscores and the 19 of the title.
    game.frontEnd.at(at + 2, [&] { EXPECT_EQ(game.shownRow(18).substr(0, 21), "__The Snowy Trailhead"); });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

struct PlaceCase {
    std::string name;
    std::string command;
    int room;
    std::string titleShown;  // empty: nothing happens there
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class CommandInPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CommandInPlace, ActsOnlyWhereItBelongs) {
    const PlaceCase& c = GetParam();
    GameRun game;
    double at = game.walkTo(game.closePrologue(), c.room);
    std::string before;
    // The room as it stands just before the command is typed. The countdown is left out because it
    // runs on between the two moments compared.
    game.frontEnd.at(at - 0.1, [&] { before = game.shownWithoutCountdown(); });
    at = game.enter(at, c.command);
    game.frontEnd.at(at, [&] {
        // A command that does nothing prints no message, so the only proof is a screen equal to
        // the one kept in before. That string is filled by the earlier check, which has run by
        // this time.
        if (c.titleShown.empty())
            EXPECT_EQ(game.shownWithoutCountdown(), before) << "nothing printed: the same room is drawn again";
        else
            EXPECT_EQ(game.shownRow(1), titleBar(c.titleShown));
    });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

// The cases show that capitals and spaces at the ends make no difference, while a second space
// inside the phrase does. Lantern and knife can be examined in any of the rooms tried; woman,
// herbs, spear and door answer only in their own room. Each name becomes part of a test name, so
// it must be unique and hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Places, CommandInPlace,
    ::testing::Values(PlaceCase{"LanternLowerCase", "examine lantern", 1, "Lantern"},
                      PlaceCase{"LanternSpacedAtTheEnds", "  EXAMINE LANTERN  ", 1, "Lantern"},
                      PlaceCase{"LanternCapitalised", "Examine Lantern", 1, "Lantern"},
                      PlaceCase{"KnifeAtTheStart", "EXAMINE HUNTING KNIFE", 1, "Hunting Knife"},
                      PlaceCase{"KnifeDeepInThePalace", "EXAMINE HUNTING KNIFE", 40, "Hunting Knife"},
                      PlaceCase{"LanternAtTheCabin", "EXAMINE LANTERN", 57, "Lantern"},
                      PlaceCase{"WomanOnTheBridge", "EXAMINE WOMAN", world::snowCoveredBridge, "Althea"},
                      PlaceCase{"NoWomanAtTheStart", "EXAMINE WOMAN", 1, ""},
                      PlaceCase{"NoWomanOnTheNextBridgeOver", "EXAMINE WOMAN", 46, ""},
                      PlaceCase{"HerbsOnTheAltar", "EXAMINE DRIED HERBS", world::winterAltar, "Dried Herbs"},
                      PlaceCase{"NoHerbsElsewhere", "EXAMINE DRIED HERBS", 17, ""},
                      PlaceCase{"ShortPhrasesDoNothing", "EXAMINE KNIFE", 1, ""},
                      PlaceCase{"DoubleSpaceDoesNothing", "EXAMINE  LANTERN", 1, ""},
                      PlaceCase{"NoSpearOffTheRock", "TAKE GOLDEN SPEAR", 14, ""},
                      PlaceCase{"KickDoorInTheCabin", "KICK DOOR", 57, ""},
                      PlaceCase{"KickOpenDoorInTheCabin", "KICK OPEN DOOR", 57, ""},
                      PlaceCase{"KickAloneInTheCabin", "KICK", 57, ""}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST(ItemScreens, AltheaOpensEveryTimeSheIsExamined) {
    GameRun game;
    double at = game.walkTo(game.closePrologue(), world::snowCoveredBridge);
    for (int time = 0; time < 3; ++time) {
        at = game.enter(at, "EXAMINE WOMAN");
        game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(1), titleBar("Althea")); });
        game.frontEnd.tap(at + 0.5, characterKey(' '));
        // The key comes half a second after the check and the next command a second after that,
        // when the room is back at its prompt.
        at += 1.5;
    }
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

TEST(GoldenSpear, IsTakenOnceOnTheShepherdsRockAndNeverListed) {
    GameRun game;
    double at = game.walkTo(game.closePrologue(), world::shepherdsRock);
    std::string inventoryBefore;
    at = game.enter(at, "I");
    // The inventory before the spear is taken, kept whole for the comparison at the end of the
    // test.
    game.frontEnd.at(at, [&] { inventoryBefore = game.shownText(); });
    game.frontEnd.tap(at + 0.5, characterKey(' '));
    at = game.enter(at + 1.5, "take golden spear");
    game.frontEnd.at(at, [&] {
        EXPECT_EQ(game.shownRow(3), padded("-You take the Golden Spear.")) << "where the input left the cursor";
    });
    game.frontEnd.at(at + 3, [&] { EXPECT_EQ(game.shownRow(3), padded("-You take the Golden Spear.")) << "held"; });
    // The message waits for a key, so this tap has to come before the next command can be typed at
    // the prompt.
    game.frontEnd.tap(at + 4, characterKey(' '));
    at = game.enter(at + 5, "TAKE GOLDEN SPEAR");
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(3), padded("")) << "a second time does nothing"; });
    at = game.enter(at, "I");
    // Whole screens are compared, so the spear must not add a line. No key was needed before this
    // I, because the second attempt held no message.
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownText(), inventoryBefore); });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

class WinningKickTest : public ::testing::TestWithParam<bool> {};

TEST_P(WinningKickTest, OpensTheDoorToVictoryWithOrWithoutTheSpear) {
    const bool takeSpear = GetParam();
    GameRun game;
    double at = game.closePrologue();
    if (takeSpear) {
        at = game.walkTo(at, world::shepherdsRock);
        at = game.enter(at, "TAKE GOLDEN SPEAR");
        game.frontEnd.tap(at, characterKey(' '));
        at += 0.5;
        // walkTo() is given no starting room, so the leg from the rock is worked out here and
        // typed letter by letter, each command starting at the time the one before returned.
        for (char move : shortestRoute(world::shepherdsRock, world::glacierThroneGallery)) at = game.enter(at, std::string(1, move));
    } else {
        at = game.walkTo(at, world::glacierThroneGallery);
    }
    at = game.enter(at, "kick open door");
    game.frontEnd.at(at, [&] {
        // 18 characters are the two underscores and "Congratulations!". The last row is still
        // empty: the closing prompt comes only after a first key.
        EXPECT_EQ(game.shownRow(1).substr(0, 18), "__Congratulations!");
        EXPECT_EQ(game.shownRow(30), padded(""));
    });
    game.frontEnd.tap(at + 1, characterKey('a'));
    game.frontEnd.at(at + 2, [&] { EXPECT_EQ(game.shownRow(30), padded("Press any key to continue")); });
    game.frontEnd.tap(at + 3, characterKey('b'));
    // Ended, where the other tests expect stopped: the second key finishes the game itself, and
    // the clock must stand within 0.2 s of that key, so nothing more is waited for.
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
    EXPECT_NEAR(game.frontEnd.now(), at + 3, 0.2);
}

// A player who reads the screens can win: the room's own text names the door to kick and the
// herbs to look at, and the command on that name works there.
struct FairCase {
    const char* name;
    int room;
    std::string named;
    std::string command;
    std::string titleAfter;
};

class Fairness : public ::testing::TestWithParam<FairCase> {};

TEST_P(Fairness, TheRoomsTextNamesWhatTheCommandActsOn) {
    const FairCase& c = GetParam();
    GameRun game;
    double at = game.walkTo(game.closePrologue(), c.room);
    game.frontEnd.at(at - 0.1, [&] {
        std::string block;
        // The four rows of text under the title on row 18 are joined end to end, so the name must
        // stand unbroken within one row to be found.
        for (int row = 19; row <= 22; ++row) block += game.shownRow(row);
        EXPECT_NE(block.find(c.named), std::string::npos);
    });
    at = game.enter(at, c.command);
    // Only as many characters as titleAfter has are compared. Its closing underscore belongs to
    // the fill, which shows that the title ends there and is not the start of a longer one.
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(1).substr(0, c.titleAfter.size()), c.titleAfter); });
    game.frontEnd.stopAt(at + 1.0);
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, Fairness,
    ::testing::Values(FairCase{"HerbsOnTheAltar", world::winterAltar, "Dried Herbs", "EXAMINE DRIED HERBS", "__Dried Herbs_"},
                      FairCase{"DoorInTheGallery", world::glacierThroneGallery, "Door", "KICK DOOR", "__Congratulations!_"}),
    [](const auto& row) { return row.param.name; });

INSTANTIATE_TEST_SUITE_P(Spear, WinningKickTest, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "WithSpear" : "WithoutSpear"; });

// An hour is spent on the lantern's screen, and the countdown must have run on meanwhile.
TEST(ItemScreens, TimeSpentThereCountsAgainstTheBudget) {
    GameRun game;
    double at = game.enter(game.closePrologue(1.0), "EXAMINE LANTERN");
    game.frontEnd.tap(at + 3600, characterKey(' '));
    // The prologue closed at 1 s; 3596.5 s are left at 3604.5 s, an exact half that rounds to even.
    ASSERT_DOUBLE_EQ(at, 3.5);
    // This is second 3604.5, so 3603.5 s of the 7200 are gone. The 3596.5 left round to 3596,
    // which is 59 x 60 + 56. The assert on 3.5 guards this sum, since a shift in the typing times
    // would move the half.
    game.frontEnd.at(at + 3601, [&] { EXPECT_EQ(game.shownCountdown(), " [    59:56  ]"); });
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

}  // namespace
