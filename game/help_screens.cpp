// The help and inventory screens.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/help_screens.h"
#include "layout/layout.h"

namespace game {

namespace {

// Draws the help and inventory screens, each of which clears the screen, prints its rows, says the
// same content as headings and passages, and then blocks in layout::awaitKeyPress. Printing and
// saying are separate calls, so a text changed in one path must be changed in the other unless
// both read the same constant, as they do for the help rows and the key cue. runCommandStep calls
// both screens, and the next turn's header clears whatever they leave behind.
constexpr int helpBoxInnerWidth = 77;
// The two extra columns are the backslashes that frame each row, so the rules above and below
// match the rows: 77 + 2 = 79.
constexpr int helpRuleWidth = helpBoxInnerWidth + 2;
constexpr std::string_view keyCue = "PRESS ANY KEY...";

// The inner texts of the help box; each row is framed by backslashes and filled to width.
constexpr std::array<std::string_view, 13> helpBox = {
    "",
    " Tundra Lantern Tale -- Basic Controls",
    "",
    " North, South, East, or West - Move in available location",
    " Examine - Item or Object    - Allows the player to examine an item or object",
    " Use - Item                  - Use and item",
    " Take - Item                 - Take or move an Item",
    " Talk                        - Talk to another character",
    " inventory                   - View your inventory",
    " Help                        - Brings up this screen",
    " End                         - End's game",
    "",
    " *Everything from items, characters, and objects have a capital letter.*",
};

}  // namespace

// Walks helpBox twice: once to print the framed box, once to say it without frame or padding. A
// row added to the table therefore reaches both outputs.
void showHelpScreen(screen::TextScreen& screen) {
    const std::string rule = layout::rule(helpRuleWidth);
    screen.clearScreen();
    screen.printLine("");
    screen.printLine(rule);
    for (std::string_view inner : helpBox) {
        std::string row = "\\" + std::string(inner);
        // Pads to 78 characters, the opening backslash plus 77, and the closing one makes 79.
        // resize also cuts, so a longer inner text would lose its end; the Examine row already
        // fills all 77.
        row.resize(1 + helpBoxInnerWidth, ' ');
        screen.printLine(row + "\\");
    }
    screen.printLine(rule);
    screen.printLine("");
    screen.printLine(keyCue);
    // The box's first words are its title; each row after is a line of its own.
    bool titled = false;
    for (std::string_view inner : helpBox) {
        // Collapses the column alignment, so the Take row is said as "Take - Item - Take or move
        // an Item". Rows that hold no words come back empty and are skipped.
        std::string words = layout::inWords(inner);
        if (words.empty()) continue;
        if (titled)
            screen.sayPassage(words);
        else
            screen.sayHeading(words);
        titled = true;
    }
    screen.sayPassage(keyCue);
    layout::awaitKeyPress(screen);
}

void showInventoryScreen(screen::TextScreen& screen, const GameState& state) {
    const std::string_view lantern = "-An old dented tin lantern to vanquish the darkness.";
    const std::string_view knife = "-A hunting knife that's seen better days.";
    screen.clearScreen();
    screen.printLine("INVENTORY...");
    screen.sayHeading("INVENTORY...");
    screen.printLine("");
    // Pairs each carried flag with its line, so the lantern is listed before the knife. Only the
    // value 1 counts as carried; with neither, the screen shows just its title and the key cue.
    for (auto [carried, line] : {std::pair{state.hasLantern == 1, lantern}, std::pair{state.hasKnife == 1, knife}}) {
        if (!carried) continue;
        screen.printLine(line);
        screen.sayPassage(line);
    }
    screen.printLine("");
    screen.printLine(keyCue);
    screen.sayPassage(keyCue);
    layout::awaitKeyPress(screen);
}

}  // namespace game
