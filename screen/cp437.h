// Code page 437: the Unicode character each screen byte shows as, the way back from a
// character to its byte, and the UTF-8 that carries characters in and out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace screen {

// 0x00 shows as a blank; 0x01-0x1F and 0x7F as the classic graphic symbols.
extern const std::array<char16_t, 256> cp437ToUnicode;

// The byte that shows this character: printable ASCII as itself, anything else as the table
// above has it; nothing for a character the code page lacks.
std::optional<std::uint8_t> cp437ByteOf(char32_t character);

// For each code page 437 byte, a printable ASCII character that resembles its glyph.
extern const std::array<char, 256> cp437LookAlikes;

// Appends a screen byte as its Unicode character in UTF-8, or as its ASCII look-alike.
void appendGlyph(std::string& out, std::uint8_t glyph, bool utf8);
// The same for each byte of a run of them.
void appendGlyphs(std::string& out, std::string_view glyphs, bool utf8);

// Whether text for the user is UTF-8, as the locale in the environment says (LANG, LC_ALL...).
bool environmentSpeaksUtf8();

// Appends the UTF-8 encoding of a character of the Basic Multilingual Plane.
void appendUtf8(std::string& out, char16_t character);

// The first character of UTF-8 text and the bytes it takes. A malformed start takes the
// bytes before the one that breaks it (at least one) and gives no character. Text that ends
// inside a character gives a length of 0: more bytes may complete it.
struct Utf8Character {
    std::size_t length = 0;
    std::optional<char32_t> character;
};
Utf8Character firstUtf8Character(std::string_view text);

}  // namespace screen
