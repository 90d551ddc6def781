// The cell painter: glyph bits in, palette pixels out, and a note of where they went.
#include "screen/picture/cell_painter.h"

#include <algorithm>

namespace screen::picture {

std::uint32_t opaquePixel(std::uint8_t colourIndex) {
    // The mask keeps the index within sixteen colours: 17 gives colour 1.
    return 0xFF000000u | vgaPalette[colourIndex & 15u];
}

CellPainter::CellPainter() : pixels_(static_cast<std::size_t>(pictureWidth) * pictureHeight, opaquePixel(black)) {}

PixelRect CellPainter::paint(const Grid& grid) {
    // The bounds start inside out, beyond the grid's edges, so the first changed cell sets all
    // four. A bottom still at 0 means nothing changed.
    int top = screenRows + 1, bottom = 0, left = screenColumns + 1, right = 0;
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = grid.at(row, column);
            if (painted_ && painted_->at(row, column) == cell) continue;
            paintCell(row, column, cell);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    }
    // Stored only after the loop, which compares against the previous grid.
    painted_ = grid;
    if (bottom == 0) return {};
    // Cells count from 1 and pixels from 0: if only row 2, column 3 changed, the result is x 16, y
    // 16, width 8, height 16.
    return {(left - 1) * glyphWidth, (top - 1) * glyphHeight, (right - left + 1) * glyphWidth,
            (bottom - top + 1) * glyphHeight};
}

void CellPainter::paintCell(int row, int column, const Cell& cell) {
    const Glyph& glyph = cp437Font[cell.glyph];
    const std::uint32_t ink = opaquePixel(cell.foreground);
    const std::uint32_t paper = opaquePixel(cell.background);
    // Points at the cell's top-left pixel; for row 2, column 3 that is index 16 * 640 + 16 =
    // 10256.
    std::uint32_t* line = pixels_.data() + static_cast<std::size_t>((row - 1) * glyphHeight) * pictureWidth +
                          static_cast<std::size_t>((column - 1) * glyphWidth);
    for (std::uint8_t bits : glyph) {
        // The mask moves right from the highest bit, so 0xC0 gives two ink pixels, then six of
        // paper.
        for (int x = 0; x < glyphWidth; ++x) line[x] = (bits & (0x80u >> x)) ? ink : paper;
        line += pictureWidth;
    }
}

}  // namespace screen::picture
