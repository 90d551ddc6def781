// The item screens: a title bar and a few lines about one thing, until a key is pressed.
#include "objects/item_screens.h"

#include <array>
#include <string>

#include "game/state/layout.h"

namespace objects {

namespace {

// Lines of the lantern, Althea and herb screens are filled with spaces to the bar's width.
constexpr std::array<std::string_view, 6> lanternLines = {
    " Your tin lantern is old and battered, dented on every side, and scratched",
    " all over. Its brass fittings, once bright, have dulled to a muddy brown,",
    " and the glass is chipped at the rim and filmed with soot. If you shake",
    " it, a loose piece clatters inside. For all that, it holds together, as",
    " stubborn as the trapper who carries it, and its flame has lived through",
    " worse nights than this. It has not failed you yet; tonight it mustn't.",
};

constexpr std::array<std::string_view, 9> huntingKnifeLines = {
    " Your father gave you this knife the autumn you first set traps, and it",
    " has ridden on your belt every winter since. The six-inch blade has gone black",
    " with tarnish, and yet its edge, which you strop each night beside the stove,",
    " would split a frozen hide at a touch. The walnut handle is bound in leather,",
    " worn through to bare wood where your thumb rests, and darkened by years of",
    " grease and smoke. Until tonight, it was only a tool, for pelts and kindling",
    " and rope. Now its weight at your side feels changed, as if it had been kept",
    " all these years just for this night. Out here, where the tundra gives nothing",
    " back, this blade may be what decides whether you see the morning.",
};

constexpr std::array<std::string_view, 5> altheaLines = {
    " Althea is a woman of no age you could name: she might be thirty or seventy.",
    " Her presence is calming and unsettling at once, like a warm hearth in a",
    " house you do not know. Her dark eyes glint with mischief and quiet knowing,",
    " as if she has already heard how your story ends, and her skin, weathered",
    " by wind and frost, still seems to glow with a light from somewhere within.",
};

constexpr std::array<std::string_view, 6> driedHerbsLines = {
    " Among the candles and pinecones on the altar lies a small bundle of dried",
    " herbs, pale as old bone and tied with a twist of fraying twine. The stems",
    " are so brittle that they crackle at your touch. A smell rises from them,",
    " sweet at first, then bitter at the back of your throat, like burnt honey.",
    " Perhaps this is a remedy that the world has long forgotten. Perhaps it is",
    " a curse, lying quietly in wait for someone to speak the right words.",
};

}  // namespace

const ItemScreen lanternScreen{"Lantern", lanternLines, true};
const ItemScreen huntingKnifeScreen{"Hunting Knife", huntingKnifeLines, false};
const ItemScreen driedHerbsScreen{"Dried Herbs", driedHerbsLines, true};
const ItemScreen altheaScreen{"Althea", altheaLines, true};

void showItemScreen(screen::TextScreen& screen, const ItemScreen& item) {
    screen.clearScreen();
    screen.printLine(game::titleBar(item.title, itemScreenWidth));
    for (std::string_view line : item.lines) {
        std::string shown(line);
        if (item.filledToWidth) shown.resize(itemScreenWidth, ' ');
        screen.printLine(shown);
    }
    game::awaitKeyPress(screen);
}

}  // namespace objects
