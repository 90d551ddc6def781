// The command interpreter: normalising lines and choosing the one handler that acts.
#include <gtest/gtest.h>

#include <string>

#include "game/interpreter.h"
#include "tests/game_run.h"

namespace {

using testing_support::padded;

using screen::characterKey;
using testing_support::GameRun;

// Every row but the countdown's, which moves with time.
std::string withoutCountdown(const GameRun& game) {
    std::string text;
    for (int row = 1; row <= screen::screenRows; ++row)
        if (row != 2) text += game.shownRow(row) + "\n";
    return text;
}

TEST(NormaliseCommand, UpperCasesLettersAndTrimsOnlySpacesAtTheEnds) {
    EXPECT_EQ(game::normaliseCommand("  help  "), "HELP");
    EXPECT_EQ(game::normaliseCommand("go  north"), "GO  NORTH");
    EXPECT_EQ(game::normaliseCommand("   "), "");
    EXPECT_EQ(game::normaliseCommand("\tq\t"), "\tQ\t");
    EXPECT_EQ(game::normaliseCommand("\xE4x9?"), "\xE4X9?");
}

TEST(Interpreter, LinesNoHandlerTakesChangeNothingAndPrintNothing) {
    for (std::string line : {"GO  NORTH", "NORTH EAST", "NORTHWARD", "USE LANTERN", "TALK", "", "   ", "GO N", "HELP ME"}) {
        SCOPED_TRACE(line);
        GameRun game;
        double at = game.closePrologue();
        std::string before;
        game.frontEnd.at(at - 0.1, [&] { before = withoutCountdown(game); });
        at = game.enter(at, line);
        game.frontEnd.at(at, [&] { EXPECT_EQ(withoutCountdown(game), before); });
        EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
    }
}

TEST(Interpreter, HelpOpensForBothWordsAndOneKeyClosesIt) {
    for (std::string line : {"  help  ", "h", "H", "HELP"}) {
        SCOPED_TRACE(line);
        GameRun game;
        double at = game.enter(game.closePrologue(), line);
        game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(18), padded("PRESS ANY KEY...")); });
        game.frontEnd.tap(at + 1, screen::modifierKey(screen::scan::leftShift));
        game.frontEnd.at(at + 2, [&] { EXPECT_EQ(game.shownRow(18), padded("PRESS ANY KEY...")) << "Shift alone"; });
        game.frontEnd.tap(at + 3, characterKey('x'));
        game.frontEnd.at(at + 4, [&] {
            EXPECT_EQ(game.shownRow(16), padded("If you are stuck just type HELP."));
            EXPECT_EQ(game.shownRow(18).substr(0, 21), "__The Snowy Trailhead");
        });
        EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
    }
}

TEST(Interpreter, InventoryWordsShowTheSameSixRows) {
    for (std::string line : {"INVENTORY", "INV", "ITEMS", "I", " i "}) {
        SCOPED_TRACE(line);
        GameRun game;
        double at = game.enter(game.closePrologue(), line);
        game.frontEnd.at(at, [&] {
            EXPECT_EQ(game.shownText(),
                      "INVENTORY...\n\n-An old dented tin lantern to vanquish the darkness.\n"
                      "-A hunting knife that's seen better days.\n\nPRESS ANY KEY...\n" +
                          std::string(24, '\n'));
        });
        EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
    }
}

TEST(Interpreter, ShortWordsMoveAndQuitAsListed) {
    GameRun game;
    double at = game.closePrologue();
    for (std::string line : {"N", "n", " GO NORTH ", "north", "E"}) at = game.enter(at, line);
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(18).substr(0, 18), "__The Silent Copse"); });
    at = game.enter(at, "EXIT");
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(30), padded("Press any key to continue")); });
    game.frontEnd.tap(at + 1, characterKey('k'));
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
}

TEST(Interpreter, QuitWordsEndThroughTheFarewell) {
    for (std::string line : {"END", "QUIT", "EXIT", "Q", "quit"}) {
        SCOPED_TRACE(line);
        GameRun game;
        double at = game.enter(game.closePrologue(), line);
        game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(4).substr(0, 8), " return."); });
        game.frontEnd.tap(at + 1, characterKey('k'));
        EXPECT_EQ(game.run(), GameRun::Outcome::ended);
        EXPECT_EQ(game.exitStatus(), 0);
    }
}

}  // namespace
