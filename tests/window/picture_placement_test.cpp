// Where the picture goes in the window: the largest whole multiple that fits, centred.
#include <gtest/gtest.h>

#include "screen/picture/picture_placement.h"

namespace {

using screen::picture::PixelRect;
using screen::picture::placePicture;

TEST(PicturePlacement, LargestWholeMultipleCentred) {
    struct Case {
        const char* name;
        int width, height;
        PixelRect placed;
    };
    const Case cases[] = {
        {"the picture's own size", 640, 480, {0, 0, 640, 480}},
        {"twice the picture", 1280, 960, {0, 0, 1280, 960}},
        {"a size between one and two", 1000, 700, {180, 110, 640, 480}},
        {"a wide full screen: height decides", 1920, 1080, {320, 60, 1280, 960}},
        {"a tall window: width decides", 700, 2000, {30, 760, 640, 480}},
        {"a large screen", 2000, 1500, {40, 30, 1920, 1440}},
        {"an odd leftover splits with the extra pixel after", 641, 481, {0, 0, 640, 480}},
        {"smaller than the picture: its middle shows", 600, 400, {-20, -40, 640, 480}},
    };
    for (const Case& c : cases) EXPECT_EQ(placePicture(c.width, c.height), c.placed) << c.name;
}

}  // namespace
