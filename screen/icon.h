// An application icon as straight RGBA pixels, row by row from the top-left corner.
#pragma once

#include <cstdint>
#include <vector>

namespace screen {

struct Icon {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, width * height of them

    friend bool operator==(const Icon&, const Icon&) = default;
};

}  // namespace screen
