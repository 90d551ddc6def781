// How a cell's glyph and colours are spelt in the bytes a terminal understands.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screen/cp437.h"

namespace screen {

// What the terminal the game runs in can show.
struct TerminalStyle {
    bool utf8 = true;         // glyphs as their Unicode characters; otherwise ASCII look-alikes
    bool trueColour = false;  // the exact VGA colours; otherwise the 16 standard ones
};

// One select-graphic-rendition parameter (without the escape around it) for a VGA colour.
void appendForeground(std::string& out, std::uint8_t colour, bool trueColour);
void appendBackground(std::string& out, std::uint8_t colour, bool trueColour);

}  // namespace screen
