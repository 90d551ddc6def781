// The command interpreter: normalising lines and choosing the one handler that acts.
#include <gtest/gtest.h>

#include <string>

#include "game/interpreter.h"
#include "tests/game_run.h"

namespace {

using screen::characterKey;
using testing_support::GameRun;
using testing_support::padded;

// Tests the command interpreter from tables of cases, at two levels. Raw lines go straight to
// normaliseCommand, while the game tests type lines into a headless game and judge the answer by
// the screen. Their keys and checks are only scheduled at first; run() then plays them in time
// order, so a check placed between two keys sees the state between them. The checks capture locals
// by reference, which must outlive run().
struct NormaliseCase {
    const char* name;
    std::string line;
    std::string command;
};

class NormaliseCommand : public ::testing::TestWithParam<NormaliseCase> {};

// Needs no game. Only a to z change case, so byte 0xE4 passes through, and tabs at the ends stay.
TEST_P(NormaliseCommand, UpperCasesLettersAndTrimsOnlySpacesAtTheEnds) {
    EXPECT_EQ(game::normaliseCommand(GetParam().line), GetParam().command);
}

// The last argument names each test after its row, so row names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, NormaliseCommand,
                         ::testing::Values(NormaliseCase{"SpacesAtTheEnds", "  help  ", "HELP"},
                                           NormaliseCase{"SpacesInsideKept", "go  north", "GO  NORTH"},
                                           NormaliseCase{"OnlySpaces", "   ", ""},
                                           NormaliseCase{"TabsAreNotSpaces", "\tq\t", "\tQ\t"},
                                           NormaliseCase{"OnlyAToZ", "\xE4x9?", "\xE4X9?"}),
                         [](const auto& row) { return row.param.name; });

// What a line typed at the first prompt leads to.
enum class Answer { nothing, help, inventory, farewell };

// The name becomes part of the test's name; the line is typed exactly as written, spaces included.
struct CommandCase {
    const char* name;
    std::string line;
    Answer answer;
};

class Interpreter : public ::testing::TestWithParam<CommandCase> {};

TEST_P(Interpreter, EachLineReachesTheOneHandlerThatTakesIt) {
    const CommandCase& c = GetParam();
    GameRun game;
    double at = game.closePrologue();
    std::string before;
    // Taken just before typing starts: closePrologue returns 1.5, so this runs at 1.4. The
    // countdown is left out because it moves by itself.
    game.frontEnd.at(at - 0.1, [&] { before = game.shownWithoutCountdown(); });
    at = game.enter(at, c.line);
    switch (c.answer) {
    case Answer::nothing:
        // No handler takes it: nothing changes and nothing is printed.
        game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownWithoutCountdown(), before); });
        break;
    case Answer::help:
        // Help holds through a modifier alone, and one key closes it.
        game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(18), padded("PRESS ANY KEY...")); });
        // If Shift counted as a key, help would close here and the check a second later would
        // fail.
        game.frontEnd.tap(at + 1, screen::modifierKey(screen::scan::leftShift));
        game.frontEnd.at(at + 2, [&] { EXPECT_EQ(game.shownRow(18), padded("PRESS ANY KEY...")) << "Shift alone"; });
        game.frontEnd.tap(at + 3, characterKey('x'));
        game.frontEnd.at(at + 4, [&] {
            EXPECT_EQ(game.shownRow(16), padded("If you are stuck just type HELP."));
            EXPECT_EQ(game.shownRow(18).substr(0, 21), "__The Snowy Trailhead");
        });
        break;
    case Answer::inventory:
        game.frontEnd.at(at, [&] {
            // Compares the whole picture: six rows up to the key prompt, then 24 blank ones, with
            // a newline for each row.
            EXPECT_EQ(game.shownText(),
                      "INVENTORY...\n\n-An old dented tin lantern to vanquish the darkness.\n"
                      "-A hunting knife that's seen better days.\n\nPRESS ANY KEY...\n" +
                          std::string(24, '\n'));
        });
        break;
    case Answer::farewell:
        game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(4).substr(0, 8), " return."); });
        // Without this key the script would run out at the farewell, and run() would report
        // stopped.
        game.frontEnd.tap(at + 1, characterKey('k'));
        EXPECT_EQ(game.run(), GameRun::Outcome::ended);
        EXPECT_EQ(game.exitStatus(), 0);
        // Skips the shared ending below, which expects a game still in progress.
        return;
    }
    // Runs the checks scheduled above; the script then runs out with the game still waiting.
    EXPECT_EQ(game.run(), GameRun::Outcome::stopped);
}

// Near misses such as GO N and HELP ME must do nothing, so a known word inside a line is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Lines, Interpreter,
    ::testing::Values(CommandCase{"GoWithTwoSpaces", "GO  NORTH", Answer::nothing},
                      CommandCase{"TwoDirections", "NORTH EAST", Answer::nothing},
                      CommandCase{"LongerWord", "NORTHWARD", Answer::nothing},
                      CommandCase{"UseLantern", "USE LANTERN", Answer::nothing},
                      CommandCase{"Talk", "TALK", Answer::nothing},
                      CommandCase{"Empty", "", Answer::nothing},
                      CommandCase{"Spaces", "   ", Answer::nothing},
                      CommandCase{"GoN", "GO N", Answer::nothing},
                      CommandCase{"HelpMe", "HELP ME", Answer::nothing},
                      CommandCase{"HelpSpaced", "  help  ", Answer::help},
                      CommandCase{"LowerH", "h", Answer::help},
                      CommandCase{"H", "H", Answer::help},
                      CommandCase{"Help", "HELP", Answer::help},
                      CommandCase{"Inventory", "INVENTORY", Answer::inventory},
                      CommandCase{"Inv", "INV", Answer::inventory},
                      CommandCase{"Items", "ITEMS", Answer::inventory},
                      CommandCase{"I", "I", Answer::inventory},
                      CommandCase{"LowerISpaced", " i ", Answer::inventory},
                      CommandCase{"End", "END", Answer::farewell},
                      CommandCase{"Quit", "QUIT", Answer::farewell},
                      CommandCase{"Exit", "EXIT", Answer::farewell},
                      CommandCase{"Q", "Q", Answer::farewell},
                      CommandCase{"LowerQuit", "quit", Answer::farewell}),
    [](const auto& row) { return row.param.name; });

TEST(InterpreterWords, ShortWordsMoveAndQuitAsListed) {
    GameRun game;
    double at = game.closePrologue();
    // Four spellings of north, then one east; each line starts at the time the previous one
    // returned.
    for (std::string line : {"N", "n", " GO NORTH ", "north", "E"}) at = game.enter(at, line);
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(18).substr(0, 18), "__The Silent Copse"); });
    at = game.enter(at, "EXIT");
    game.frontEnd.at(at, [&] { EXPECT_EQ(game.shownRow(30), padded("Press any key to continue")); });
    game.frontEnd.tap(at + 1, characterKey('k'));
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
}

}  // namespace
