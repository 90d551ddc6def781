// The farewell, victory and game-over screens.
#include "game/endings.h"

#include <array>
#include <string>
#include <string_view>

#include "game/state/layout.h"

namespace game {

namespace {

constexpr int closingBarWidth = 79;

// Victory, rows 3 to 10.
constexpr std::array<std::string_view, 8> victoryWarmth = {
    " The door bursts open under your boot, and beyond it, past all reason, lies",
    " the cabin where your night began, warm and golden. Your courage has carried",
    " you across the frozen land to this. Behind you the door has swung shut on the",
    " storm, a fire burns bright in the hearth, and the room smells of evergreen",
    " wood. On the walls the strange markings glow softly, as if they saw what you",
    " have come through: the endless night, the biting wind, the miles of drifting",
    " white. You outlasted the cold and kept your hope burning. You are warm",
    " at last.",
};

// Victory, rows 12 and 13.
constexpr std::array<std::string_view, 2> victorySafety = {
    " Let the wind rage all night long; you are out of danger now. You have earned",
    " a place in this tale of endurance and the wonder of the season.",
};

// Game over, rows 3 to 9.
constexpr std::array<std::string_view, 7> gameOverNight = {
    " The night closes in, and the cold seeps deep into your bones until you no",
    " longer feel your hands or feet. You fight to stay alive, to keep walking,",
    " but each step comes slower than the last, and at length your struggle fades",
    " into the great white emptiness of the wilderness. Snow settles upon you, soft",
    " and patient, until all that remains is a smooth, low mound in the drifts.",
    " Far away, the light you followed flickers one last time, then goes out. The",
    " land, unmoved by it all, keeps its dead.",
};

// Game over, row 11.
constexpr std::array<std::string_view, 1> gameOverEnd = {
    " Here your tale comes to an end, and winter has claimed yet another victim.",
};

}  // namespace

void showFarewellScreen(screen::TextScreen& screen) {
    const std::string rule(79, '_');
    const std::string blank(79, ' ');
    screen.clearScreen();
    screen.printLine(rule);
    screen.printLine(blank);
    screen.printLine(" Thank you for playing -Tundra Lantern Tale-. Until next time, the evil shall  ");
    screen.printLine(" return." + std::string(71, ' '));
    screen.printLine(blank);
    screen.printLine(rule);
    screen.finishProgram();
}

void showVictoryScreen(screen::TextScreen& screen) {
    screen.setColors(screen::brightWhite, screen::black);
    screen.clearScreen();
    screen.printLine(titleBar("Congratulations!", closingBarWidth));
    screen.printLine("");
    printLines(screen, victoryWarmth);
    screen.printLine("");
    printLines(screen, victorySafety);
    screen.printLine("");
    screen.printLine(" Press any key to bask in your victory... and maybe pour yourself a hot drink.");
    screen.printLine("");
    screen.printLine(" Thank you for playing. -Tundra Lantern Tale-");
    screen.printLine("");
    screen.printLine(" The Lampwick Band");
    screen.printLine("");
    // The winning command's own keystrokes are still queued; the player gets to read this first.
    awaitKeyPress(screen);
    screen.finishProgram();
}

void showGameOverScreen(screen::TextScreen& screen) {
    screen.clearScreen();
    screen.printLine(titleBar("Game Over", closingBarWidth));
    screen.printLine("");
    printLines(screen, gameOverNight);
    screen.printLine("");
    printLines(screen, gameOverEnd);
    screen.printLine("");
    screen.printLine(" Press 'Enter' to Begin Your Descent back into reality. the Sun." + std::string(14, ' '));
    // Shown whole: during the prompt the window shows only frames presented on purpose.
    screen.presentScreen();
    screen.finishProgram();
}

}  // namespace game
