// The farewell, victory and game-over screens.
#include "game/endings.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "layout/layout.h"

namespace game {

namespace {

// Draws the three closing screens in one pattern: clear, print the rows, hand the same words to
// the say calls or the layout helpers, then finish the program. Bars are built to closingBarWidth,
// while the paragraphs are stored already broken into rows. The functions are declared
// [[noreturn]], so finishProgram has to stay their last step and must not come back.
constexpr int closingBarWidth = 79;

// Victory, rows 3 to 10.
constexpr std::array<std::string_view, 8> victoryWarmth = {
    " The Door gives under your boot with a crack like river ice, and beyond it,",
    " past all reason, waits the cabin where your long night began, with the same",
    " grey logs, the plank table, the kettle ticking on its hook. The storm is shut",
    " out behind you, spruce logs snap on the fire, and the room smells of pitch",
    " and of your mitts steaming. On the beams, the strange markings shine, one by",
    " one, for each place you came through: the drift, the bridge, the ice palace.",
    " The lantern in your fist is still lit; you have not let it go out once",
    " tonight.",
};

// Victory, rows 12 and 13.
constexpr std::array<std::string_view, 2> victorySafety = {
    " The wind may worry at the eaves until morning, but it cannot reach you here.",
    " Above the bench, your trap mark glows, as bright as the oldest.",
};

// Game over, rows 3 to 9.
constexpr std::array<std::string_view, 7> gameOverNight = {
    " The oil runs dry. Your lantern's flame shrinks to one blue bead and dies.",
    " The cold pushes in through your mitts, then your boots, then your marrow.",
    " You tell yourself to walk, and you do, one step and then a shorter one, and",
    " then you are sitting in the snow with your back to a spruce, to rest a spell.",
    " Snow settles on your shoulders and on your hood, soft and patient, and by",
    " morning it has smoothed you into the land. Far away, the yellow light winks",
    " out; the tundra lies as still as before.",
};

// Game over, row 11.
constexpr std::array<std::string_view, 1> gameOverEnd = {
    " Your tale stops here, under the snow, and winter tallies one more trapper.",
};

}  // namespace

void showFarewellScreen(screen::TextScreen& screen) {
    const std::string rule = layout::rule(closingBarWidth);
    const std::string blank(closingBarWidth, ' ');
    screen.clearScreen();
    screen.printLine(rule);
    screen.printLine(blank);
    // One array serves both uses: printed row by row inside the frame, then passed whole to
    // sayParagraphs without the added padding.
    const std::string_view farewell[] = {" Thank you for playing -Tundra Lantern Tale-. Until next time, the evil shall  ",
                                          " return."};
    screen.printLine(farewell[0]);
    // Fills the row to the width of the rules: 8 characters of text and 71 spaces make 79. The
    // first row holds its own two trailing spaces for the same reason.
    screen.printLine(std::string(farewell[1]) + std::string(71, ' '));
    screen.printLine(blank);
    screen.printLine(rule);
    layout::sayParagraphs(screen, farewell);
    screen.finishProgram();
}

void showVictoryScreen(screen::TextScreen& screen) {
    // Only this ending sets colours; the other two keep those already in force.
    screen.setColors(screen::brightWhite, screen::black);
    screen.clearScreen();
    constexpr std::array<std::string_view, 3> closing = {
        " Press any key to bask in your victory... and maybe pour yourself a hot drink.",
        " Thank you for playing. -Tundra Lantern Tale-", " The Lampwick Band"};
    screen.printLine(layout::titleBar("Congratulations!", closingBarWidth));
    screen.sayHeading("Congratulations!");
    screen.printLine("");
    // The bar takes row 1 and the empty line row 2, so these eight rows fill 3 to 10. Adding a row
    // here moves everything below it down.
    layout::showParagraph(screen, victoryWarmth);
    layout::showParagraph(screen, victorySafety);
    // Each closing line becomes a paragraph of its own. The one-element span points at the loop
    // variable, so it is valid only during this call.
    for (std::string_view line : closing) layout::showParagraph(screen, std::span(&line, 1));
    // The winning command's own keystrokes are still queued; the player gets to read this first.
    layout::awaitKeyPress(screen);
    screen.finishProgram();
}

void showGameOverScreen(screen::TextScreen& screen) {
    screen.clearScreen();
    const std::string_view cue = " Press 'Enter' to Begin Your Descent back into reality. the Sun.";
    screen.printLine(layout::titleBar("Game Over", closingBarWidth));
    screen.sayHeading("Game Over");
    screen.printLine("");
    layout::showParagraph(screen, gameOverNight);
    layout::showParagraph(screen, gameOverEnd);
    // Only the printed row is padded, 64 characters and 14 spaces making 78; the passage below
    // gets the bare cue. No key is awaited here, unlike in the victory screen.
    screen.printLine(std::string(cue) + std::string(14, ' '));
    screen.sayPassage(layout::inWords(cue));
    // Shown whole: during the prompt the window shows only frames presented on purpose.
    screen.presentScreen();
    screen.finishProgram();
}

}  // namespace game
