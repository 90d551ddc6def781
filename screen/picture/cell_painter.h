// Turns the grid into the window's 640 x 480 picture, repainting only the cells that changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screen/cell.h"
#include "screen/picture/cp437_font.h"

namespace screen::picture {

inline constexpr int pictureWidth = screenColumns * glyphWidth;
inline constexpr int pictureHeight = screenRows * glyphHeight;

// A rectangle of pixels; an empty one has no width.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width == 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class CellPainter {
public:
    CellPainter();

    // Paints every cell that differs from the previous call (all of them on the first) and
    // returns the smallest rectangle that holds them, empty when nothing changed.
    PixelRect paint(const Grid& grid);

    // Opaque 0xAARRGGBB pixels, row by row, pictureWidth to a row.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }

private:
    void paintCell(int row, int column, const Cell& cell);

    std::vector<std::uint32_t> pixels_;
    std::optional<Grid> painted_;
};

// The palette colour of a VGA index as an opaque 0xAARRGGBB pixel.
std::uint32_t opaquePixel(std::uint8_t colourIndex);

}  // namespace screen::picture
