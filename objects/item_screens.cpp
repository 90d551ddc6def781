// The item screens: a title bar and a few lines about one thing, until a key is pressed.
#include "objects/item_screens.h"

#include <array>
#include <string>

#include "state/layout.h"

namespace objects {

namespace {

// Lines of the lantern, Althea and herb screens are filled with spaces to the bar's width.
constexpr std::array<std::string_view, 6> lanternLines = {
    " Your old tin lantern is dented where a moose stood on it and creased by a",
    " rock; its brass fittings, once bright, are now the colour of stewed tea,",
    " and the glass is chipped at the rim and filmed with soot. Something loose",
    " rattles inside it at every step. Still, its seams have held, and it has lit",
    " your way home for twenty winters. Tonight you keep its wick trimmed low, to",
    " make the oil last.",
};

constexpr std::array<std::string_view, 9> huntingKnifeLines = {
    " Your father gave you this knife the autumn you first set traps, and it",
    " has ridden on your belt every winter since. The six-inch blade has gone black",
    " with tarnish, and yet its edge, which you strop each night beside the stove,",
    " would split a frozen hide at a touch. The walnut handle is bound in leather,",
    " worn through to bare wood where your thumb rests, and darkened by years of",
    " grease and smoke. It has skinned four hundred marten or more, and trimmed a",
    " mile of snare wire, and once, on the Thelon, it slashed your sleeve free of",
    " a sinking sled. Your two initials are scratched into the butt, the second one",
    " crooked where your father's hand slipped. You never had it fixed.",
};

constexpr std::array<std::string_view, 5> altheaLines = {
    " Althea has a grey braid down to her hips and the quick hands of a girl; you",
    " could not say whether she is thirty or seventy. She hums a lullaby your",
    " mother sang, though you have never told her so. Her dark eyes, wet as river",
    " stones, are amused by a thing you have not yet said. Her wind-cured face",
    " glows as if she sat by a stove, here on a bare trestle in the wind.",
};

constexpr std::array<std::string_view, 6> driedHerbsLines = {
    " A small bundle of dried herbs, faded to the grey of last year's grass, bound",
    " with fraying twine tied in nine knots, the way healers tie them and hex-wives",
    " too. The stems crackle at a touch. Their smell is sweet, then bitter at the",
    " back of the throat, like burnt honey. Tucked under the twine is a strip of",
    " birch bark with a line of words scratched in it and scraped off again. Which",
    " sort of bundle this is, a cure or a curse, only the missing words could say.",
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
    screen.sayHeading(item.title);
    game::sayParagraphs(screen, item.lines);
    // The screen shows no cue: the words front ends give their own.
    game::awaitKeyPress(screen, screen::KeyCue::none);
}

}  // namespace objects
