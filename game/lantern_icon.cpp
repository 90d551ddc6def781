// The application icon: a lit lantern standing in the snow on a stormy night, drawn as
// a 50 x 50 character grid with a small palette.
#include "game/lantern_icon.h"

#include <array>
#include <string_view>

namespace game {

namespace {

// Builds the application icon from text: each character of the art grid is looked up in the
// palette and becomes one 32-bit pixel, appended row by row from the top left. The finished icon
// is kept in a static object and handed out by reference, so later calls do no drawing. The grid
// and the palette must agree on their letters, and the grid's shape must agree with
// lanternIconSize.
struct PaletteEntry {
    char key;
    std::uint32_t argb;
};

// Each colour is 0xAARRGGBB, and every entry has FF as its top byte, so it is fully opaque. A new
// colour needs the array's count raised as well as its own unused key, because the first entry
// with a matching key wins.
constexpr std::array<PaletteEntry, 11> palette = {{
    {' ', 0xFF101830},  // night sky
    {'h', 0xFF282C46},  // the lantern's glow on the storm
    {'*', 0xFFE0E8FF},  // snowflake
    {'w', 0xFFF0F4FF},  // snow
    {'s', 0xFFB0C0E0},  // shadow on the snow
    {'k', 0xFF282424},  // dark iron
    {'m', 0xFF706C64},  // worn iron
    {'g', 0xFFFFC850},  // lit glass
    {'y', 0xFFFFF0A0},  // bright glass near the flame
    {'o', 0xFFFF8020},  // flame
    {'f', 0xFFFFFFE6},  // the flame's white core
}};

// Each row must be exactly lanternIconSize characters long. The compiler rejects too many rows but
// not a row of the wrong length, and one missing character would shift every later pixel by one
// place. The pixel for a character is at row * 50 + column, counted from 0: the snowflake at row
// 2, column 3 is pixel 103.
constexpr std::array<std::string_view, lanternIconSize> art = {
    "                   hhhhhhhhhhhh                   ",
    "                 hhhhhhhhhhhhhhhh                 ",
    "   *            hhhhhhhhhhhhhhhhhh             *  ",
    "              hhhhhhhhhhhhhhhhhhhhhh              ",
    "             hhhhhhhhkkkkkkkkhhhhhhhh   *         ",
    "            hhhhhhhhkkkkkkkkkkhhhhhhhh            ",
    "           hhhhhhh*kkkhhhhhhkkkhhhhhhhh           ",
    "        * hhhhhhhhhkkhhhhhhhhkkhhhhhhhhh          ",
    "          hhhhhhhhkkhhhhhhhhhhkkhhhhhhhh          ",
    "         hhhhhhhhhkkhhhhhhhhhhkkhhhhhhhhh         ",
    "        hhhhhhhhhhkmmmmmmmmmmmmkhhhhhhhhhh        ",
    "        hhhhhhhhhmmmmmmmmmmmmmmmmhhhhhhhhh        ",
    "       hhhhhhhhmmmmmmmmmmmmmmmmmmmmhhhhhhhh  *    ",
    "       hhhhhhmmmmmmmmmmmmmmmmmmmmmmmmhhhhhh       ",
    "       hhhhkkkkkkkkkkkkkkkkkkkkkkkkkkkkhhhh       ",
    "      hhhh*hhhhkkkkkkkkkkkkkkkkkkkkhhhhhhhhh      ",
    "      hhhhhhhhhkmggggggggggggggggmkhhhhhhhhh      ",
    "      hhhhhhhhhkmggggggggggggggggmkhhhhhhhhh      ",
    "     *hhhhhhhhhkmggggggggggggggggmkhhhhhhhhh      ",
    "     hhhhhhhhhhkmggggggyooyggggggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmggggyyyooyyyggggmkhhhhhhhh*h     ",
    "     hhhhhhhhhhkmggggyyooooyyggggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmgggyyyooooyyygggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmgggyyooffooyygggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmggyyyooffooyyyggmkhhhhhhhhhh     ",
    "  *  hhhhhhhhhhkmggyyooffffooyyggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmggyyooffffooyyggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmggyyooffffooyyggmkhhhhhhhhhh     ",
    "     hhhhhhhhhhkmggyyyooffooyyyggmkhhhhhhhhhh *   ",
    "     hhhhhhhhhhkmgggyyooffooyygggmkhhhhhhhhhh     ",
    "      hhhhhhhhhkmgggyyyooooyyygggmkhhhhh*hhh      ",
    "      hhhhhhhhhkmggggyyykkyyyggggmkhhhhhhhhh      ",
    "      hhhhhhhhhkmggggyyykkyyyggggmkhhhhhhhhh      ",
    "      h*hhhhhhhkmggggggykkyggggggmkhhhhhhhhh      ",
    "       hhhhhhhhkkkkkkkkkkkkkkkkkkkkhhhhhhhh       ",
    "       hhhhhhhkkkkkkkkkkkkkkkkkkkkkkhhhhhhh       ",
    "   *   hhhhhhhmmmmmmmmmmmmmmmmmmmmmmhhhhhhh       ",
    "        hhhhhhmmmmmmmmmmmmmmmmmmmmmmhhhhhh        ",
    "        hhhhhhhmmmmmmmmmmmmmmmmmmmmwhhhhhh        ",
    "www      hhhhhhwwwwwkkkkkkkkkkkkkkkwwwwwh         ",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwsssssssssssssssssssssssswwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwsssssssssssssssssssswwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwsssssssssssssssswwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
    "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
};

// A linear search is enough for eleven entries and a picture built once. A letter with no entry
// does not fail; it leaves a see-through hole in the icon, which is how a typing slip in the grid
// would show.
std::uint32_t colourOf(char key) {
    for (const PaletteEntry& entry : palette)
        if (entry.key == key) return entry.argb;
    return 0;  // transparent
}

}  // namespace

const screen::Icon& lanternIcon() {
    // The lambda runs on the first call only, and the language makes that initialisation happen
    // once even if several threads arrive together. The object lives until the program ends, so
    // callers may hold on to the reference.
    static const screen::Icon icon = [] {
        screen::Icon built{lanternIconSize, lanternIconSize, {}};
        // Room for all 50 * 50 = 2500 pixels is set aside first, so the appends below need not
        // reallocate.
        built.pixels.reserve(lanternIconSize * lanternIconSize);
        for (std::string_view row : art)
            for (char key : row) built.pixels.push_back(colourOf(key));
        return built;
    }();
    return icon;
}

}  // namespace game
