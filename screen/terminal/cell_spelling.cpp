// Glyphs as UTF-8 or ASCII look-alikes, and VGA colours as SGR parameters.
#include "screen/terminal/cell_spelling.h"

#include <string_view>

#include "screen/cell.h"
#include "screen/cp437.h"

namespace screen {

namespace {

constexpr std::array<char, 256> makeLookAlikes() {
    // 0x00 and 0x01-0x1F: blank, faces, card suits, notes, arrows.
    constexpr std::string_view symbols = " oov****#o#o+dd*><|!PS_|^v><L-^v";
    // 0x80-0xFF: accented letters, currency, line drawing, blocks, Greek, mathematics.
    constexpr std::string_view upperHalf =
        "CueaaaaceeeiiiAA" "EaAooouuyOUcLYPf" "aiounNao?--//!<>" ".:#|++++++|+++++"
        "++++-++++++++=++" "+++++++++++#####" "aBrnEoutOOOd8oen" "=+><()/~o..vn2# ";
    std::array<char, 256> table{};
    for (std::size_t byte = 0; byte < 0x20; ++byte) table[byte] = symbols[byte];
    for (std::size_t byte = 0x20; byte < 0x7F; ++byte) table[byte] = static_cast<char>(byte);
    table[0x7F] = '^';
    for (std::size_t byte = 0x80; byte < 0x100; ++byte) table[byte] = upperHalf[byte - 0x80];
    return table;
}

// VGA numbers its colours blue, green, red; ANSI numbers them red, green, blue.
int ansiColour(std::uint8_t vga) {
    int low = vga & 7;
    return (low & 2) | ((low & 1) << 2) | ((low & 4) >> 2);
}

void appendRgb(std::string& out, std::uint8_t colour) {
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
    out += std::to_string(((colour & 8) ? bright : normal) + ansiColour(colour));
}

}  // namespace

const std::array<char, 256> cp437LookAlikes = makeLookAlikes();

void appendGlyph(std::string& out, std::uint8_t glyph, bool utf8) {
    if (utf8)
        appendUtf8(out, cp437ToUnicode[glyph]);
    else
        out += cp437LookAlikes[glyph];
}

void appendForeground(std::string& out, std::uint8_t colour, bool trueColour) {
    appendColour(out, colour, trueColour, 30, 90, "38;2;");
}

void appendBackground(std::string& out, std::uint8_t colour, bool trueColour) {
    appendColour(out, colour, trueColour, 40, 100, "48;2;");
}

}  // namespace screen
