// Where the picture goes in a space of any size: a whole multiple, centred, where it fills most
// of the space; otherwise the limiting side filled, drawn at the next whole multiple up and
// shrunk smoothly. The window and the page both place it by this rule.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <span>

#include "screen/picture/picture_placement.h"

namespace screen::picture {

// This has to stand in the namespace of PicturePlacement, or GoogleTest would not find it and
// would print raw bytes. A result reads like "{320, 60, 1280 x 960, drawn at 2, sharp}".
void PrintTo(const PicturePlacement& p, std::ostream* out) {
    *out << "{" << p.shown.x << ", " << p.shown.y << ", " << p.shown.width << " x " << p.shown.height << ", drawn at "
         << p.drawnScale << (p.sharp ? ", sharp}" : ", smooth}");
}

}  // namespace screen::picture

namespace {

using screen::picture::PicturePlacement;
using screen::picture::placePicture;

constexpr bool sharp = true, smooth = false;

// The placement lists the shown rectangle, the scale the picture is drawn at, and whether it is
// sharp.
struct Case {
    const char* name;
    int width, height;
    PicturePlacement placed;
};

void expectPlacements(std::span<const Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(placePicture(c.width, c.height), c.placed) << c.name;
}

TEST(PicturePlacement, LargestWholeMultipleCentred) {
    // At 1920 x 1080 the height limits the scale to 1080 / 480 = 2.25. The whole multiple 2 gives
    // 1280 x 960, and halving the leftover puts it at 320, 60. A width of 752 is just enough for
    // 1x, as 640 / 752 is 85.1 %. The INT_MAX case shows that the sums must not overflow.
    const Case cases[] = {
        {"the picture's own size", 640, 480, {{0, 0, 640, 480}, 1, sharp}},
        {"twice the picture", 1280, 960, {{0, 0, 1280, 960}, 2, sharp}},
        {"a wide full screen at 2.25: 2x fills 89 %", 1920, 1080, {{320, 60, 1280, 960}, 2, sharp}},
        {"a tall window: width decides", 700, 2000, {{30, 760, 640, 480}, 1, sharp}},
        {"a large screen", 2000, 1500, {{40, 30, 1920, 1440}, 3, sharp}},
        {"a 4K screen at 4.5: 4x fills 89 %", 3840, 2160, {{640, 120, 2560, 1920}, 4, sharp}},
        {"an odd leftover splits with the extra pixel after", 641, 481, {{0, 0, 640, 480}, 1, sharp}},
        {"1x still fills 85 % of the width", 752, 2000, {{56, 760, 640, 480}, 1, sharp}},
        {"the largest space of all", INT_MAX, INT_MAX, {{63, 268435503, 2147483520, 1610612640}, 3355443, sharp}},
    };
    expectPlacements(cases);
}

TEST(PicturePlacement, FillsTheLimitingSideSmoothlyWhereNoWholeMultipleFillsEnough) {
    // At 1000 x 700 the height allows 1.46, and 1x would fill too little. The shown width is 640 *
    // 700 / 480 = 933, rounded, the left edge (1000 - 933) / 2 = 33, and the drawn scale the next
    // whole one, 2. The drawn scale stays at 1 even for no space.
    const Case cases[] = {
        {"a full screen of 1366 x 768: 1x would fill 62 %", 1366, 768, {{171, 0, 1024, 768}, 2, smooth}},
        {"a size between one and two: height decides", 1000, 700, {{33, 0, 933, 700}, 2, smooth}},
        {"1x fills just under 85 % of the width", 753, 2000, {{0, 717, 753, 565}, 2, smooth}},
        {"between two and three, a half rounded up", 1550, 1200, {{0, 18, 1550, 1163}, 3, smooth}},
        {"smaller than the picture: shrunk whole into it", 600, 400, {{33, 0, 533, 400}, 1, smooth}},
        {"a phone held upright, in device pixels", 1080, 2000, {{0, 595, 1080, 810}, 2, smooth}},
        {"no space at all", 0, 0, {{0, 0, 0, 0}, 1, smooth}},
        {"a negative size counts as none", -5, 100, {{0, 50, 0, 0}, 1, smooth}},
    };
    expectPlacements(cases);
}

}  // namespace
