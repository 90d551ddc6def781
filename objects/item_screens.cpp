// The item screens: a title bar and a few lines about one thing, until a key is pressed.
#include "objects/item_screens.h"

#include <array>
#include <string>

#include "game/state/layout.h"

namespace objects {

namespace {

// Lines of the lantern, Althea and herb screens are filled with spaces to the bar's width.
constexpr std::array<std::string_view, 6> lanternLines = {
    " Your lantern is old and battered, dented on every side, and scratched all",
    " over. Its brass, once bright, has dulled to a muddy brown, and the glass",
    " is chipped at the rim and filmed with soot. If you shake it, something",
    " loose clatters inside. For all that, it holds together, as stubborn as",
    " the trapper who carries it, and its small flame has lived through worse",
    " nights than this. It has never failed you yet, and tonight it mustn't.",
};

constexpr std::array<std::string_view, 9> huntingKnifeLines = {
    " Your hunting knife has been at your side for more years than you would",
    " care to count. It has skinned a thousand pelts and cut kindling for a hundred",
    " frozen nights, and once, long ago, it saved your life. The six-inch blade is",
    " dark with tarnish, but the edge remains razor-keen; you could shave with it.",
    " The walnut handle is wrapped in leather worn smooth and dark by your grip,",
    " and it fits your palm like an old glove. It has always been a trusted tool,",
    " nothing more, yet tonight it feels heavier in your hand, as though it bears",
    " some greater purpose. Out here, on the tundra, this blade may well decide the",
    " question of life and death, so you mean to keep it close at hand.",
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
