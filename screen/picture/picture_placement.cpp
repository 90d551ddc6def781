// The picture's place: whole multiples where they fill most of the space, so that every cell is
// sharp and the same size; otherwise all of the limiting side, smoothly, rather than a small
// picture in a wide black frame (a 1366 x 768 screen would show 1x at 62 % of its height).
#include "screen/picture/picture_placement.h"

#include <algorithm>
#include <cstdint>

namespace screen::picture {

namespace {

// A whole scale is kept while it fills at least wholeShareNumerator / wholeShareDenominator of
// the limiting side.
constexpr std::int64_t wholeShareNumerator = 17, wholeShareDenominator = 20;

// x / d rounded to the nearest whole number, halves up, for x >= 0 and d > 0.
std::int64_t rounded(std::int64_t x, std::int64_t d) { return (2 * x + d) / (2 * d); }

}  // namespace

PicturePlacement placePicture(int width, int height) {
    std::int64_t w = std::max(width, 0), h = std::max(height, 0);
    // The whole scale that fits, and whether it fills enough of one side to be the one shown:
    // the limiting side is the one where it fills least, so filling enough of either is enough.
    std::int64_t whole = std::min(w / pictureWidth, h / pictureHeight);
    auto fillsEnough = [&](std::int64_t side, std::int64_t pictureSide) {
        return wholeShareDenominator * whole * pictureSide >= wholeShareNumerator * side;
    };
    PicturePlacement placed;
    if (whole >= 1 && (fillsEnough(w, pictureWidth) || fillsEnough(h, pictureHeight))) {
        placed.shown.width = static_cast<int>(pictureWidth * whole);
        placed.shown.height = static_cast<int>(pictureHeight * whole);
        placed.drawnScale = static_cast<int>(whole);
    } else {
        bool widthLimits = w * pictureHeight <= h * pictureWidth;
        placed.shown.width = static_cast<int>(widthLimits ? w : rounded(h * pictureWidth, pictureHeight));
        placed.shown.height = static_cast<int>(widthLimits ? rounded(w * pictureHeight, pictureWidth) : h);
        std::int64_t above = std::min((w + pictureWidth - 1) / pictureWidth, (h + pictureHeight - 1) / pictureHeight);
        placed.drawnScale = static_cast<int>(std::max<std::int64_t>(1, above));
        placed.sharp = false;
    }
    placed.shown.x = static_cast<int>((w - placed.shown.width) / 2);
    placed.shown.y = static_cast<int>((h - placed.shown.height) / 2);
    return placed;
}

}  // namespace screen::picture
