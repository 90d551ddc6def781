// The cell painter: what it paints, and that it repaints only the cells that changed.
#include <gtest/gtest.h>

#include "screen/picture/cell_painter.h"

namespace {

using screen::Cell;
using screen::Grid;
using screen::picture::CellPainter;
using screen::picture::PixelRect;
using screen::picture::pictureWidth;

// Every pixel of this glyph is ink, so a cell holding it shows its foreground colour throughout.
constexpr std::uint8_t fullBlock = 0xDB;
constexpr std::uint8_t leftHalfBlock = 0xDD;

// Pixels lie row after row from the top left, one value each. Nothing checks the range here, so x
// and y must lie within the picture.
std::uint32_t pixelAt(const CellPainter& painter, int x, int y) {
    return painter.pixels()[static_cast<std::size_t>(y * pictureWidth + x)];
}

// The second paint must return an empty rectangle, which shows that the painter remembers the grid
// it painted last.
TEST(CellPainter, FirstPaintCoversThePictureAndAnUnchangedGridNothing) {
    CellPainter painter;
    Grid grid;
    EXPECT_EQ(painter.paint(grid), (PixelRect{0, 0, 640, 480}));
    EXPECT_TRUE(painter.paint(grid).empty());
}

TEST(CellPainter, RepaintsTheSmallestRectangleAroundTheChangedCells) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> changedCells;  // row, column
        PixelRect repainted;
    };
    // Rows and columns count from 1 and a cell is 8 by 16 pixels. Columns 32 to 45 of row 2 start
    // at x = 31 * 8 = 248 and y = 16, and span 14 * 8 = 112 pixels. Two opposite corners give the
    // whole picture, as one rectangle must hold both.
    const Case cases[] = {
        {"top-left cell", {{1, 1}}, {0, 0, 8, 16}},
        {"bottom-right cell", {{30, 80}}, {632, 464, 8, 16}},
        {"two cells of one row", {{2, 32}, {2, 45}}, {248, 16, 112, 16}},
        {"opposite corners", {{1, 80}, {30, 1}}, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        CellPainter painter;
        Grid grid;
        // The first paint covers everything, so it has to be done before the change; otherwise the
        // next result would be the full picture.
        painter.paint(grid);
        for (auto [row, column] : c.changedCells) grid.at(row, column).glyph = 'x';
        EXPECT_EQ(painter.paint(grid), c.repainted) << c.name;
    }
}

TEST(CellPainter, AColourChangeAloneIsAChange) {
    CellPainter painter;
    Grid grid;
    painter.paint(grid);
    // The glyph stays blank and just the paper changes. Cell (5, 5) starts at x = 4 * 8 = 32 and y
    // = 4 * 16 = 64.
    grid.at(5, 5).background = 1;
    EXPECT_EQ(painter.paint(grid), (PixelRect{32, 64, 8, 16}));
}

TEST(CellPainter, PaintsInkInTheForegroundAndPaperInTheBackgroundColour) {
    CellPainter painter;
    Grid grid;
    grid.at(1, 1) = Cell{fullBlock, 4, 1};       // red on blue: all ink
    grid.at(1, 2) = Cell{leftHalfBlock, 14, 1};  // yellow on blue: ink on the left half only
    painter.paint(grid);

    // A pixel is 0xAARRGGBB with full alpha. The samples sit at the edges of each area: x 0 to 7
    // is the first cell, 8 to 11 the inked half of the second, 12 to 15 its paper.
    EXPECT_EQ(pixelAt(painter, 0, 0), 0xFFAA0000u);
    EXPECT_EQ(pixelAt(painter, 7, 15), 0xFFAA0000u);
    EXPECT_EQ(pixelAt(painter, 8, 0), 0xFFFFFF55u);
    EXPECT_EQ(pixelAt(painter, 11, 15), 0xFFFFFF55u);
    EXPECT_EQ(pixelAt(painter, 12, 0), 0xFF0000AAu);
    EXPECT_EQ(pixelAt(painter, 15, 15), 0xFF0000AAu);
    EXPECT_EQ(pixelAt(painter, 16, 0), 0xFF000000u);  // the next cell is still a blank on black
}

TEST(CellPainter, CellsLeftAloneKeepTheirPixels) {
    CellPainter painter;
    Grid grid;
    grid.at(3, 3) = Cell{fullBlock, 2, 0};
    painter.paint(grid);
    // This change lies next to the first block, so the second paint must leave the green pixels of
    // the first paint standing.
    grid.at(3, 4) = Cell{fullBlock, 5, 0};
    painter.paint(grid);
    EXPECT_EQ(pixelAt(painter, 2 * 8, 2 * 16), 0xFF00AA00u);
    EXPECT_EQ(pixelAt(painter, 3 * 8, 2 * 16), 0xFFAA00AAu);
}

}  // namespace
