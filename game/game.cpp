// Start-up, the turn header with its exit compass, and the turn loop.
#include "game/game.h"

#include <string>

#include "game/interpreter.h"
#include "game/lantern_icon.h"
#include "game/prologue.h"
#include "game/timed_input.h"
#include "world/map.h"
#include "world/room_catalogue.h"

namespace game {

namespace {

constexpr int timeLimitMinutes = 120;

constexpr std::string_view helpHint = "If you are stuck just type HELP.";

// The byte that code page 437 shows as the feminine ordinal sign, framing the title.
constexpr char titleOrnament = '\xA6';

bool hintNames(std::string_view hint, std::string_view word) {
    return hint.find(word) != std::string_view::npos;
}

}  // namespace

void runGame(screen::TextScreen& screen) {
    screen.setWindowTitle(std::string(gameTitle) + " - " + std::string(gameVersion));
    GameState state;
    state.currentRoom = 1;
    screen.openScreen();
    screen.setColors(screen::brightWhite, screen::black);
    screen.clearScreen();
    screen.setWindowIcon(lanternIcon());
    state.hasLantern = 1;
    state.hasKnife = 1;
    state.timeLimitMinutes = timeLimitMinutes;
    state.timeLimitSeconds = 0;
    state.timeLimitTotal = state.timeLimitSeconds + state.timeLimitMinutes * 60;
    world::fillExitHints(state);

    showPrologue(screen);
    state.deadline = screen.clockSeconds() + state.timeLimitTotal;
    // The title box and the hint below it are the same on every turn: their words are said once.
    screen.sayHeading(gameTitle);
    screen.sayPassage(helpHint);

    for (;;) {
        drawTurnHeader(screen, state);
        world::describeRoom(screen, state.currentRoom);
        screen.printText("> ");
        std::string line = readTimedCommand(screen, state);
        runCommandStep(screen, state, line);
    }
}

void drawTurnHeader(screen::TextScreen& screen, const GameState& state) {
    const std::string boxEdge = std::string(12, ' ') + "+" + std::string(28, '-') + "+";
    const std::string boxTitle = std::string(12, ' ') + titleOrnament + std::string(5, ' ') +
                                 std::string(gameTitle) + std::string(4, ' ') + titleOrnament;
    std::string_view hint = state.exitHints[static_cast<std::size_t>(state.currentRoom)];

    screen.clearScreen();
    for (int row = 1; row <= 5; ++row) screen.printLine("");
    screen.printLine(boxEdge);
    screen.printLine(boxTitle);
    screen.printLine(boxEdge);
    for (int row = 9; row <= 11; ++row) screen.printLine("");

    // The compass: N above the "+" in column 39, S below it, W and E two columns to each side.
    screen.printText(std::string(38, ' '));
    screen.printLine(hintNames(hint, "NORTH") ? "N" : "");
    screen.printText("][][][][][][][][][][][][][][][][][] ");
    screen.printText(hintNames(hint, "WEST") ? "W" : " ");
    screen.printText(" + ");
    screen.printText(hintNames(hint, "EAST") ? "E" : " ");
    screen.printLine(" ][][][][][][][][][][][][][][][][][][][");
    screen.printText(std::string(38, ' '));
    screen.printLine(hintNames(hint, "SOUTH") ? "S" : "");

    screen.sayWaysOut(world::waysOut(state.currentRoom));

    screen.printLine("");
    screen.printLine(helpHint);
    screen.printLine("");
}

}  // namespace game
