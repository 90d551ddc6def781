// X window dumps in, PNG files out; only the true-colour forms an X server hands back today.
#include "tests/window/screenshot_image.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>
#include <iterator>
#include <string_view>

#include "tools/png/png_file.h"

namespace window_testing {

namespace {

// The dump's header: 25 big-endian 32-bit fields, the window name after them.
enum XwdField {
    headerSize = 0, fileVersion = 1, pixmapFormat = 2, pixmapWidth = 4, pixmapHeight = 5,
    byteOrder = 7, bitsPerPixel = 11, bytesPerLine = 12, redMask = 14, greenMask = 15,
    blueMask = 16, colourCount = 19, fieldCount = 25,
};
constexpr std::uint32_t zPixmap = 2;
constexpr std::size_t xwdColourSize = 12;

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// One 8-bit channel out of a pixel, wherever its mask puts it.
std::uint32_t channel(std::uint32_t pixel, std::uint32_t mask) {
    return mask == 0 ? 0 : ((pixel & mask) >> std::countr_zero(mask)) & 0xFF;
}

// The scanlines deflated by zlib at its best, so that screenshots stay small enough to keep.
std::string zlibCompressed(std::string_view scanlines) {
    uLongf packedSize = compressBound(static_cast<uLong>(scanlines.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(scanlines.data()), static_cast<uLong>(scanlines.size()), 9) != Z_OK)
        return png::storedZlibStream(scanlines);
    packed.resize(packedSize);
    return packed;
}

}  // namespace

std::optional<RgbImage> readXwd(const std::string& path, std::string& whyNot) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < fieldCount * 4) {
        whyNot = path + " is no window dump";
        return std::nullopt;
    }
    std::array<std::uint32_t, fieldCount> field{};
    for (std::size_t i = 0; i < field.size(); ++i) field[i] = bigEndian32(bytes.data() + 4 * i);
    RgbImage image{static_cast<int>(field[pixmapWidth]), static_cast<int>(field[pixmapHeight]), {}};
    // Dumps of a root window give 24 bits per pixel yet store four bytes for each, so the
    // line length is what tells how wide a stored pixel is.
    const auto width = static_cast<std::size_t>(std::max(image.width, 0));
    const auto height = static_cast<std::size_t>(std::max(image.height, 0));
    std::size_t pixelBytes = width > 0 ? field[bytesPerLine] / width : 0;
    if (field[fileVersion] != 7 || field[pixmapFormat] != zPixmap || field[bitsPerPixel] < 24 ||
        (pixelBytes != 3 && pixelBytes != 4)) {
        whyNot = path + ": only true-colour dumps of 24 or 32 bits a pixel are understood";
        return std::nullopt;
    }
    std::size_t dataAt = field[headerSize] + field[colourCount] * xwdColourSize;
    if (bytes.size() < dataAt + std::size_t{field[bytesPerLine]} * height) {
        whyNot = path + " is cut short";
        return std::nullopt;
    }
    bool mostSignificantFirst = field[byteOrder] != 0;
    image.pixels.reserve(width * height);
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* row = bytes.data() + dataAt + std::size_t{field[bytesPerLine]} * y;
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned char* stored = row + pixelBytes * x;
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < pixelBytes; ++i) {
                std::size_t significance = mostSignificantFirst ? pixelBytes - 1 - i : i;
                pixel |= std::uint32_t{stored[i]} << (8 * significance);
            }
            image.pixels.push_back(channel(pixel, field[redMask]) << 16 | channel(pixel, field[greenMask]) << 8 |
                                   channel(pixel, field[blueMask]));
        }
    }
    return image;
}

bool writePng(const std::string& path, const RgbImage& image) {
    const std::string file = png::encodePng(image.width, image.height, image.pixels, png::Channels::rgb, zlibCompressed);
    std::ofstream out(path, std::ios::binary);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace window_testing
