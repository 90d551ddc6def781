// The item screens: a title bar and a few lines about one thing, until a key is pressed.
#include "objects/item_screens.h"

#include <array>
#include <string>

#include "layout/layout.h"

namespace objects {

namespace {

// Lines of the lantern, Althea and herb screens are filled with spaces to the bar's width.
constexpr std::array<std::string_view, 6> lanternLines = {
    " Your old tin lantern is dented on one side, where a moose stood on it, and",
    " scratched all over from twenty winters of knocking against rock and ice.",
    " Its brass fittings have dulled to the brown of stewed tea, and the glass is",
    " chipped at the rim and filmed with soot. Something loose rattles in the base",
    " at every step. Still, the seams hold. Tonight you keep the wick trimmed low,",
    " to make the oil last.",
};

// This text is printed without padding or cutting, so its line lengths have to be kept within the
// screen's 80 columns by hand.
constexpr std::array<std::string_view, 9> huntingKnifeLines = {
    " Your father gave you this knife the autumn you first set traps, and it",
    " has ridden on your belt every winter since. The six-inch blade has gone black",
    " with tarnish, yet its edge, which you strop every night by your stove, would",
    " shave the hairs from your wrist. The walnut handle is bound in leather, worn",
    " through to the bare grain where your thumb rests, polished there by thirty",
    " years of your grip. It has skinned marten and lynx, split kindling, trimmed",
    " snare wire, and once, on the Thelon, slashed the traces that bound you to a",
    " sled going through the ice. It has never been farther than your hand's reach;",
    " out here a man who loses his knife does not live to see the thaw.",
};

constexpr std::array<std::string_view, 5> altheaLines = {
    " Althea has a grey braid down to her hips and the quick hands of a girl; you",
    " could not say whether she is thirty or seventy. She hums the lullaby your",
    " mother sang to you, though you have said nothing to her of your mother. Her",
    " dark eyes, wet as river stones, are amused by something you have yet to say.",
    " Her face is cured brown by weather, yet it glows as if she sat by a stove.",
};

constexpr std::array<std::string_view, 6> driedHerbsLines = {
    " A small bundle of dried herbs, faded to the grey of last year's grass and",
    " bound with twine in nine knots, the way healers tie them, and hex-wives too.",
    " The stems are so dry they crumble if you breathe on them. The smell is sweet,",
    " then bitter at the back of the throat, like burnt honey. Tucked under the",
    " knots is a strip of birch bark with a line of words scratched into it and",
    " scraped off again. Cure or curse, it wants words you do not have.",
};

}  // namespace

// An ItemScreen holds views, not copies: the title and lines must outlive it, which string
// literals and these namespace-scope arrays do. The extern declarations in the header are what let
// other files use these const objects.
const ItemScreen lanternScreen{"Lantern", lanternLines, true};
// The one screen whose rows end with their text instead of being filled to the bar's width.
const ItemScreen huntingKnifeScreen{"Hunting Knife", huntingKnifeLines, false};
const ItemScreen driedHerbsScreen{"Dried Herbs", driedHerbsLines, true};
// Reached by EXAMINE WOMAN, not by the name in the title, and only in the snow-covered bridge
// room.
const ItemScreen altheaScreen{"Althea", altheaLines, true};

// Prints the whole screen before saying it, then holds it until a key. That wait matters: once
// this returns, the turn ends and drawTurnHeader clears the screen.
void showItemScreen(screen::TextScreen& screen, const ItemScreen& item) {
    screen.clearScreen();
    screen.printLine(layout::titleBar(item.title, itemScreenWidth));
    for (std::string_view line : item.lines) {
        std::string shown(line);
        // " to make the oil last." has 22 characters and gains 57 spaces to reach 79. resize would
        // also cut a line longer than that, so padded texts must stay within itemScreenWidth.
        if (item.filledToWidth) shown.resize(itemScreenWidth, ' ');
        screen.printLine(shown);
    }
    screen.sayHeading(item.title);
    // Takes the original lines, not the padded copies. None of the four texts has a blank line, so
    // each is said as a single passage; adding one would split it in two.
    layout::sayParagraphs(screen, item.lines);
    // The screen shows no cue: the words front ends give their own.
    layout::awaitKeyPress(screen, screen::KeyCue::none);
}

}  // namespace objects
