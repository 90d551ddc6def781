// Resizing the lantern icon for the icon theme: averages by covered area, exact copies when
// enlarging by whole numbers, and no dark fringes from transparent pixels.
#include "tools/icon/icon_scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/lantern_icon.h"

namespace {

screen::Icon iconOf(int width, int height, std::vector<std::uint32_t> pixels) {
    return screen::Icon{width, height, std::move(pixels)};
}

TEST(IconScaling, SameSizeLeavesTheLanternUnchanged) {
    const screen::Icon& lantern = game::lanternIcon();
    EXPECT_EQ(icon_tool::scaleIcon(lantern, lantern.width, lantern.height), lantern);
}

TEST(IconScaling, WholeNumberEnlargementRepeatsEachPixel) {
    const screen::Icon source = iconOf(2, 1, {0xFF112233, 0xFF445566});
    const screen::Icon expected = iconOf(4, 2, {0xFF112233, 0xFF112233, 0xFF445566, 0xFF445566,
                                                0xFF112233, 0xFF112233, 0xFF445566, 0xFF445566});
    EXPECT_EQ(icon_tool::scaleIcon(source, 4, 2), expected);
}

TEST(IconScaling, ReductionAveragesThePixelsByTheAreaTheyCover) {
    // Three reds become two: the middle source pixel is split half and half.
    const screen::Icon source = iconOf(3, 1, {0xFF000000, 0xFF5A0000, 0xFFB40000});
    // (0 + 90 / 2) / 1.5 = 30 and (90 / 2 + 180) / 1.5 = 150
    EXPECT_EQ(icon_tool::scaleIcon(source, 2, 1), iconOf(2, 1, {0xFF1E0000, 0xFF960000}));
    // Black and white make mid grey, rounded to the nearest step.
    EXPECT_EQ(icon_tool::scaleIcon(iconOf(2, 1, {0xFF000000, 0xFFFFFFFF}), 1, 1), iconOf(1, 1, {0xFF808080}));
}

TEST(IconScaling, TransparentPixelsDoNotDarkenTheirNeighbours) {
    const screen::Icon source = iconOf(2, 1, {0xFFFF8000, 0x00000000});
    EXPECT_EQ(icon_tool::scaleIcon(source, 1, 1), iconOf(1, 1, {0x80FF8000}));
}

TEST(IconScaling, AnEvenColourStaysEvenAtEveryThemeSize) {
    const screen::Icon source = iconOf(50, 50, std::vector<std::uint32_t>(50 * 50, 0xFF336699));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const screen::Icon scaled = icon_tool::scaleIcon(source, size, size);
        EXPECT_EQ(scaled, iconOf(size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size), 0xFF336699)));
    }
}

}  // namespace
