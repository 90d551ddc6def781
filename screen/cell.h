// The text screen's picture: cells of one code page 437 byte and two VGA colour indices.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace screen {

inline constexpr int screenRows = 30;
inline constexpr int screenColumns = 80;

// Indices into the standard 16-colour VGA palette.
inline constexpr std::uint8_t black = 0;
inline constexpr std::uint8_t brightWhite = 15;

struct Cell {
    std::uint8_t glyph = ' ';
    std::uint8_t foreground = brightWhite;
    std::uint8_t background = black;

    friend bool operator==(const Cell&, const Cell&) = default;
};

static_assert(sizeof(Cell) == 3);

// The 80 x 30 cells; rows and columns count from 1, as the game speaks of them.
class Grid {
public:
    Cell& at(int row, int column) { return cells_[index(row, column)]; }
    const Cell& at(int row, int column) const { return cells_[index(row, column)]; }

    void fill(Cell cell) { cells_.fill(cell); }

    // Cells are three bytes with no padding, so whole grids compare as memory.
    friend bool operator==(const Grid& a, const Grid& b) {
        return std::memcmp(a.cells_.data(), b.cells_.data(), sizeof a.cells_) == 0;
    }

private:
    static constexpr std::size_t index(int row, int column) {
        return static_cast<std::size_t>((row - 1) * screenColumns + (column - 1));
    }

    std::array<Cell, screenRows * screenColumns> cells_{};
};

// The standard VGA palette as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> vgaPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace screen
