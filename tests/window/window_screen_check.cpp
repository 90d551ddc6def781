// Checks a screenshot of the game window against what the game should show, pixel by pixel.
//
// Usage: window_screen_check [--png OUT.png] [--typed TEXT] [--within SECONDS] SHOT.xwd [LINE...]
//
// The expected screens come from the real game run headless, typing each LINE and Enter in
// turn, and at last TEXT without Enter. The prologue takes the first Enter, so the first LINE
// is empty; with no LINE at all the prologue itself is expected. The countdown runs on while a
// person types, so every screen of the next few minutes counts (--within: of that many seconds,
// two hours and more for the time-out). The picture must lie where the placement rule puts it
// for the window's size, with black all round. With --png, the screenshot is
// also saved as PNG, matching or not.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "screen/program_end.h"
#include "screen/picture/cell_painter.h"
#include "screen/picture/picture_placement.h"
#include "screen/text_screen.h"
#include "tests/window/screenshot_image.h"

namespace {

using screen::picture::pictureHeight;
using screen::picture::pictureWidth;
using window_testing::RgbImage;

// How long after the last Enter the screenshot may be taken, in seconds, unless told.
constexpr double defaultScreenshotWithin = 300.0;

std::vector<screen::Grid> expectedScreens(const std::vector<std::string>& lines, const std::string& typed,
                                          double screenshotWithin) {
    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen textScreen(frontEnd);
    double at = 1.0;
    for (const std::string& line : lines) {
        at = frontEnd.type(at, line);
        frontEnd.tap(at, screen::characterKey('\r'));
        at += 0.5;
    }
    at = frontEnd.type(at, typed) + 0.5;
    double settledAt = lines.empty() ? 0.0 : at;

    // The screen already up when typing is done counts, and so does every later one.
    std::vector<screen::Grid> screens;
    frontEnd.onPresent = [&](const screen::Frame& frame) {
        bool typing = frontEnd.now() < settledAt;
        if (typing && !screens.empty())
            screens.back() = frame.cells;
        else if (screens.empty() || screens.back() != frame.cells)
            screens.push_back(frame.cells);
    };
    frontEnd.at(settledAt + screenshotWithin, [] {});
    frontEnd.stopAt(settledAt + screenshotWithin);
    try {
        game::runGame(textScreen);
    } catch (const screen::HeadlessStopped&) {
    } catch (const screen::ProgramEnd&) {
    }
    return screens;
}

struct Mismatch {
    int x = -1;  // the first differing pixel in reading order, -1 when none differs
    int y = -1;
    std::uint32_t expected = 0;
    std::uint32_t shown = 0;

    bool none() const { return x < 0; }
    long order(int width) const { return none() ? -1 : static_cast<long>(y) * width + x; }
};

std::uint32_t pixelAt(const std::vector<std::uint32_t>& picture, int x, int y) {
    return picture[static_cast<std::size_t>(y * pictureWidth + x)] & 0xFFFFFF;
}

// Whether each of a shrunk pixel's channels lies between the least and the most of that channel
// in the picture's pixels around the point it shows, a pixel to every side: smoothing mixes
// neighbours, and makes no colour of its own. A slack of a few levels allows for rounding.
bool mixedFromAround(std::uint32_t shown, const std::vector<std::uint32_t>& picture, double pictureX,
                     double pictureY) {
    constexpr int slack = 3;
    int fromX = std::max(0, static_cast<int>(std::floor(pictureX)) - 1);
    int toX = std::min(pictureWidth - 1, static_cast<int>(std::ceil(pictureX)) + 1);
    int fromY = std::max(0, static_cast<int>(std::floor(pictureY)) - 1);
    int toY = std::min(pictureHeight - 1, static_cast<int>(std::ceil(pictureY)) + 1);
    for (int shift = 0; shift < 24; shift += 8) {
        int least = 255, most = 0;
        for (int y = fromY; y <= toY; ++y) {
            for (int x = fromX; x <= toX; ++x) {
                int level = static_cast<int>(pixelAt(picture, x, y) >> shift & 0xFF);
                least = std::min(least, level);
                most = std::max(most, level);
            }
        }
        int level = static_cast<int>(shown >> shift & 0xFF);
        if (level < least - slack || level > most + slack) return false;
    }
    return true;
}

// Compares the shot with the picture where the placement rule puts it in a window of the shot's
// size, black all round: pixel for pixel at a whole multiple, and where it is shrunk smoothly,
// each pixel a mix of the picture's pixels around the point it shows.
Mismatch compare(const RgbImage& shot, const std::vector<std::uint32_t>& picture) {
    const screen::picture::PicturePlacement placed = screen::picture::placePicture(shot.width, shot.height);
    const screen::picture::PixelRect& shown = placed.shown;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            bool inside = x >= shown.x && y >= shown.y && x < shown.x + shown.width && y < shown.y + shown.height;
            if (!inside) {
                if (shot.at(x, y) != 0) return {x, y, 0, shot.at(x, y)};
                continue;
            }
            double pictureX = (x - shown.x + 0.5) * pictureWidth / shown.width - 0.5;
            double pictureY = (y - shown.y + 0.5) * pictureHeight / shown.height - 0.5;
            int nearestX = std::clamp(static_cast<int>(std::lround(pictureX)), 0, pictureWidth - 1);
            int nearestY = std::clamp(static_cast<int>(std::lround(pictureY)), 0, pictureHeight - 1);
            std::uint32_t expected = pixelAt(picture, nearestX, nearestY);
            bool matches = placed.sharp ? shot.at(x, y) == expected : mixedFromAround(shot.at(x, y), picture, pictureX, pictureY);
            if (!matches) return {x, y, expected, shot.at(x, y)};
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::string pngPath, typed;
    double within = defaultScreenshotWithin;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--png" || arg == "--typed") && i + 1 < argc)
            (arg == "--png" ? pngPath : typed) = argv[++i];
        else if (arg == "--within" && i + 1 < argc)
            within = std::atof(argv[++i]);
        else
            args.push_back(arg);
    }
    if (args.empty() || !(within > 0)) {
        std::fprintf(stderr, "usage: window_screen_check [--png OUT.png] [--typed TEXT] [--within SECONDS] SHOT.xwd [LINE...]\n");
        return 2;
    }
    std::string whyNot;
    std::optional<RgbImage> shot = window_testing::readXwd(args[0], whyNot);
    if (!shot) {
        std::fprintf(stderr, "%s\n", whyNot.c_str());
        return 1;
    }

    if (!pngPath.empty() && !window_testing::writePng(pngPath, *shot)) {
        std::fprintf(stderr, "cannot write %s\n", pngPath.c_str());
        return 1;
    }

    std::vector<screen::Grid> screens = expectedScreens({args.begin() + 1, args.end()}, typed, within);
    screen::picture::CellPainter painter;
    const screen::Grid* closest = nullptr;
    Mismatch closestMismatch;
    for (const screen::Grid& expected : screens) {
        painter.paint(expected);
        Mismatch mismatch = compare(*shot, painter.pixels());
        if (mismatch.none()) return 0;
        if (!closest || mismatch.order(shot->width) > closestMismatch.order(shot->width)) {
            closest = &expected;
            closestMismatch = mismatch;
        }
    }
    std::fprintf(stderr, "%s (%d x %d) matches none of %zu expected screens.\n", args[0].c_str(), shot->width,
                 shot->height, screens.size());
    if (closest)
        std::fprintf(stderr, "Closest: pixel (%d, %d) is %06X, expected %06X, in this screen:\n%s", closestMismatch.x,
                     closestMismatch.y, closestMismatch.shown, closestMismatch.expected,
                     screen::gridToText(*closest).c_str());
    return 1;
}
