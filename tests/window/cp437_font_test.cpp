// The window's font as generated from Unifont: every byte has the glyph its character needs,
// the right way up and the right way round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "screen/picture/cp437_font.h"

namespace {

using screen::picture::cp437Font;
using screen::picture::Glyph;

bool isBlank(const Glyph& glyph) {
    return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

std::string hexByte(int byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

TEST(Cp437Font, OnlyTheBlankCharactersAreBlank) {
    // 0x00 shows as a blank, 0x20 is the space and 0xFF the no-break space.
    const std::set<int> blanks = {0x00, 0x20, 0xFF};
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(isBlank(cp437Font[static_cast<std::size_t>(byte)]), blanks.contains(byte)) << hexByte(byte);
}

TEST(Cp437Font, PrintableAsciiGlyphsAreAllDifferent) {
    std::set<Glyph> seen;
    for (int byte = 0x21; byte < 0x7F; ++byte)
        EXPECT_TRUE(seen.insert(cp437Font[static_cast<std::size_t>(byte)]).second) << static_cast<char>(byte);
}

// Block and line characters whose every row is known, so a glyph upside down, mirrored or
// taken from the wrong character shows.
struct KnownShape {
    const char* name;
    std::uint8_t byte;
    Glyph rows;
};

constexpr std::uint8_t x = 0xFF;
constexpr std::uint8_t o = 0x00;

const KnownShape knownShapes[] = {
    {"full block", 0xDB, {x, x, x, x, x, x, x, x, x, x, x, x, x, x, x, x}},
    {"lower half block", 0xDC, {o, o, o, o, o, o, o, o, x, x, x, x, x, x, x, x}},
    {"left half block", 0xDD, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},
    {"right half block", 0xDE, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},
    {"upper half block", 0xDF, {x, x, x, x, x, x, x, x, o, o, o, o, o, o, o, o}},
    {"horizontal line", 0xC4, {o, o, o, o, o, o, o, x, o, o, o, o, o, o, o, o}},
    {"vertical line", 0xB3, {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}},
};

TEST(Cp437Font, BlockAndLineCharactersHaveTheirShapes) {
    for (const KnownShape& shape : knownShapes)
        EXPECT_EQ(cp437Font[shape.byte], shape.rows) << shape.name;
}

TEST(Cp437Font, TheBytesAboveAsciiThatTheGameUsesHaveTheirOwnGlyphs) {
    // ª in the title box; ô and ö in a room description: each differs from the plain letter.
    struct Accented {
        std::uint8_t byte;
        char plain;
    };
    for (Accented accented : {Accented{0xA6, 'a'}, Accented{0x93, 'o'}, Accented{0x94, 'o'}}) {
        EXPECT_NE(cp437Font[accented.byte], cp437Font[static_cast<std::uint8_t>(accented.plain)]) << hexByte(accented.byte);
    }
    EXPECT_NE(cp437Font[0x93], cp437Font[0x94]);
}

}  // namespace
