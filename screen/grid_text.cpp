// The grid as text.
#include "screen/grid_text.h"

#include "screen/cp437.h"

namespace screen {

namespace {

// Byte 0 shows as a blank too.
bool isBlank(char byte) { return byte == ' ' || byte == '\0'; }

}  // namespace

// Blanks and zero bytes are kept, so the string's length is the same for every row.
std::string rowBytes(const Grid& grid, int row) {
    std::string bytes;
    for (int column = 1; column <= screenColumns; ++column)
        bytes += static_cast<char>(grid.at(row, column).glyph);
    return bytes;
}

std::string rowWords(const Grid& grid, int row) {
    // Only the end is trimmed: blanks between words stay, and a row of nothing but blanks becomes
    // empty.
    std::string bytes = rowBytes(grid, row);
    while (!bytes.empty() && isBlank(bytes.back())) bytes.pop_back();
    return bytes;
}

std::string gridToText(const Grid& grid) {
    std::string text;
    for (int row = 1; row <= screenRows; ++row) {
        // A blank row adds no glyphs but still gets its newline, so line numbers match row
        // numbers.
        appendGlyphs(text, rowWords(grid, row), true);
        text += '\n';
    }
    return text;
}

}  // namespace screen
