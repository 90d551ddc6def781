// VGA colours as SGR parameters.
#include "screen/terminal/cell_spelling.h"

#include <string_view>

#include "screen/cell.h"

namespace screen {

namespace {

// VGA numbers its colours blue, green, red; ANSI numbers them red, green, blue.
int ansiColour(std::uint8_t vga) {
    int low = vga & 7;
    // Green keeps the middle bit while blue and red trade ends: VGA 1 (blue) becomes 4, 4 (red)
    // becomes 1, 3 becomes 6.
    return (low & 2) | ((low & 1) << 2) | ((low & 4) >> 2);
}

void appendRgb(std::string& out, std::uint8_t colour) {
    // The mask keeps any byte inside the 16 entries; an entry of 0xAA5500 would be spelt 170;85;0.
    std::uint32_t rgb = vgaPalette[colour & 15];
    out += std::to_string((rgb >> 16) & 0xFF);
    out += ';';
    out += std::to_string((rgb >> 8) & 0xFF);
    out += ';';
    out += std::to_string(rgb & 0xFF);
}

void appendColour(std::string& out, std::uint8_t colour, bool trueColour, int normal, int bright,
                  std::string_view rgbIntroducer) {
    if (trueColour) {
        out += rgbIntroducer;
        appendRgb(out, colour);
        return;
    }
    // Bit 3, which ansiColour drops, picks the bright base: foreground 12 gives 90 + 1 = 91,
    // background 6 gives 40 + 3 = 43.
    out += std::to_string(((colour & 8) ? bright : normal) + ansiColour(colour));
}

}  // namespace

void appendForeground(std::string& out, std::uint8_t colour, bool trueColour) {
    appendColour(out, colour, trueColour, 30, 90, "38;2;");
}

void appendBackground(std::string& out, std::uint8_t colour, bool trueColour) {
    appendColour(out, colour, trueColour, 40, 100, "48;2;");
}

}  // namespace screen
