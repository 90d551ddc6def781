// Screenshots for the window tests: reading what xwd saved, and writing PNG files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace window_testing {

// 0xRRGGBB pixels, row by row from the top-left corner.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

// Reads an X window dump of a true-colour window; says why not when it cannot.
std::optional<RgbImage> readXwd(const std::string& path, std::string& whyNot);

bool writePng(const std::string& path, const RgbImage& image);

}  // namespace window_testing
