// Writing PNG files: the icon tool's lantern icons and the window tests' screenshots.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "screen/icon.h"

namespace png {

enum class Channels { rgb, rgba };

// Packs PNG scanlines into a zlib stream.
using Packer = std::string (*)(std::string_view scanlines);

// A zlib stream of "stored" deflate blocks: no compression library needed, and every PNG
// reader accepts it.
std::string storedZlibStream(std::string_view raw);

// The complete bytes of a PNG file with 8 bits a channel, not interlaced, from 0xAARRGGBB
// pixels row by row from the top-left corner. With Channels::rgb the alpha byte is dropped.
std::string encodePng(int width, int height, std::span<const std::uint32_t> pixels, Channels channels,
                      Packer pack = storedZlibStream);

// The icon as an RGBA PNG file.
std::string encodePng(const screen::Icon& icon);

}  // namespace png
