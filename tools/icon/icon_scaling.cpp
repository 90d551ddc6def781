// Box-filter resizing of icons.
#include "tools/icon/icon_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace icon_tool {

namespace {

// The share of each source pixel along one axis that falls inside one target pixel.
struct Coverage {
    int first = 0;                // the first source pixel touched
    std::vector<double> weights;  // one per source pixel from `first` on
};

// Target pixel `index` of `targetLength` spans [index, index + 1) * sourceLength / targetLength
// in source pixels; measuring everything in units of 1 / targetLength keeps the ends exact.
Coverage coverageOf(int index, int targetLength, int sourceLength) {
    const long long start = static_cast<long long>(index) * sourceLength;
    const long long end = start + sourceLength;
    Coverage coverage;
    coverage.first = static_cast<int>(start / targetLength);
    for (long long pixel = coverage.first; pixel * targetLength < end; ++pixel) {
        const long long overlap =
            std::min(end, (pixel + 1) * targetLength) - std::max(start, pixel * targetLength);
        coverage.weights.push_back(static_cast<double>(overlap) / sourceLength);
    }
    return coverage;
}

std::uint32_t channel(std::uint32_t argb, int shift) { return (argb >> shift) & 0xFFu; }

std::uint32_t toByte(double value) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Where red, green and blue sit in a pixel.
constexpr std::array<int, 3> colourShifts = {16, 8, 0};

// Opacity-weighted average of the source pixels under one target pixel.
std::uint32_t averagePixel(const screen::Icon& source, const Coverage& across, const Coverage& down) {
    double alpha = 0;
    std::array<double, 3> colour{};  // red, green, blue, each times opacity
    for (std::size_t dy = 0; dy < down.weights.size(); ++dy) {
        for (std::size_t dx = 0; dx < across.weights.size(); ++dx) {
            const std::size_t at = static_cast<std::size_t>(down.first + static_cast<int>(dy)) *
                                       static_cast<std::size_t>(source.width) +
                                   static_cast<std::size_t>(across.first + static_cast<int>(dx));
            const std::uint32_t pixel = source.pixels[at];
            const double opacity = across.weights[dx] * down.weights[dy] * channel(pixel, 24);
            alpha += opacity;
            for (std::size_t c = 0; c < colourShifts.size(); ++c) colour[c] += opacity * channel(pixel, colourShifts[c]);
        }
    }
    std::uint32_t result = toByte(alpha) << 24;
    if (alpha > 0)
        for (std::size_t c = 0; c < colourShifts.size(); ++c) result |= toByte(colour[c] / alpha) << colourShifts[c];
    return result;
}

}  // namespace

screen::Icon scaleIcon(const screen::Icon& source, int width, int height) {
    std::vector<Coverage> columns, rows;
    for (int x = 0; x < width; ++x) columns.push_back(coverageOf(x, width, source.width));
    for (int y = 0; y < height; ++y) rows.push_back(coverageOf(y, height, source.height));

    screen::Icon scaled{width, height, {}};
    scaled.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (const Coverage& down : rows)
        for (const Coverage& across : columns) scaled.pixels.push_back(averagePixel(source, across, down));
    return scaled;
}

}  // namespace icon_tool
