// Grid-to-text helpers.
#include "screen/grid_text.h"

#include "screen/cp437.h"

namespace screen {

std::string rowBytes(const Grid& grid, int row) {
    std::string bytes;
    for (int column = 1; column <= screenColumns; ++column)
        bytes += static_cast<char>(grid.at(row, column).glyph);
    return bytes;
}

std::string gridToText(const Grid& grid) {
    std::string text;
    for (int row = 1; row <= screenRows; ++row) {
        std::string bytes = rowBytes(grid, row);
        bytes.erase(bytes.find_last_not_of(std::string(" \0", 2)) + 1);
        for (char byte : bytes) appendUtf8(text, cp437ToUnicode[static_cast<unsigned char>(byte)]);
        text += '\n';
    }
    return text;
}

}  // namespace screen
