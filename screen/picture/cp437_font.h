// The window's font: an 8 x 16 bitmap for every code page 437 byte, generated at build time.
#pragma once

#include <array>
#include <cstdint>

namespace screen::picture {

inline constexpr int glyphWidth = 8;
inline constexpr int glyphHeight = 16;

// One byte per pixel row from the top; the leftmost pixel is the highest bit.
using Glyph = std::array<std::uint8_t, glyphHeight>;

extern const std::array<Glyph, 256> cp437Font;

}  // namespace screen::picture
