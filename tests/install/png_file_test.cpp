// The PNG files, read back with zlib: chunk layout and checksums, the header, pixel data that
// inflates to the icon's rows whatever the number of stored deflate blocks, and the RGB form.
#include "tools/png/png_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Chunk {
    std::string type;
    std::string data;
    std::uint32_t crc = 0;
};

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// The chunks after the signature; the test fails if a chunk runs past the end.
std::vector<Chunk> chunksOf(const std::string& png) {
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndianAt(png, at);
        if (at + 12 + length > png.size()) break;
        chunks.push_back({png.substr(at + 4, 4), png.substr(at + 8, length), bigEndianAt(png, at + 8 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size()) << "bytes left over after the last whole chunk";
    return chunks;
}

// A test pattern in which every pixel, and every channel of it, differs from its neighbours.
screen::Icon patternIcon(int width, int height) {
    screen::Icon icon{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            icon.pixels.push_back(static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF) << 24 |
                                  static_cast<std::uint32_t>((x * 3 + 1) & 0xFF) << 16 |
                                  static_cast<std::uint32_t>((y * 5 + 2) & 0xFF) << 8 |
                                  static_cast<std::uint32_t>((x + y) & 0xFF));
    return icon;
}

// What the image data must inflate to: per row a 0 (no filter), then R, G, B (and A) per pixel.
std::string expectedRows(const screen::Icon& icon, png::Channels channels = png::Channels::rgba) {
    std::string rows;
    for (int y = 0; y < icon.height; ++y) {
        rows.push_back('\0');
        for (int x = 0; x < icon.width; ++x) {
            const std::uint32_t argb = icon.pixels[static_cast<std::size_t>(y * icon.width + x)];
            rows += {static_cast<char>(argb >> 16), static_cast<char>(argb >> 8), static_cast<char>(argb)};
            if (channels == png::Channels::rgba) rows += static_cast<char>(argb >> 24);
        }
    }
    return rows;
}

std::string inflated(const std::string& stream, std::size_t expectedSize) {
    std::string out(expectedSize + 16, '\0');
    uLongf outSize = out.size();
    const int status = uncompress(reinterpret_cast<Bytef*>(out.data()), &outSize,
                                  reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    EXPECT_EQ(status, Z_OK) << "zlib could not inflate the image data";
    out.resize(status == Z_OK ? outSize : 0);
    return out;
}

TEST(PngFile, IsTheSignatureThenHeaderDataAndEndChunks) {
    const std::string png = png::encodePng(patternIcon(3, 2));
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n"));
    std::vector<std::string> types;
    for (const Chunk& chunk : chunksOf(png)) types.push_back(chunk.type);
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

TEST(PngFile, EveryChunkCarriesTheCrcOfItsTypeAndData) {
    for (const Chunk& chunk : chunksOf(png::encodePng(patternIcon(70, 300)))) {
        const std::string covered = chunk.type + chunk.data;
        EXPECT_EQ(chunk.crc, crc32(0, reinterpret_cast<const Bytef*>(covered.data()), static_cast<uInt>(covered.size())))
            << chunk.type;
    }
}

TEST(PngFile, HeaderGivesTheSizeAndEightBitRgba) {
    const std::vector<Chunk> chunks = chunksOf(png::encodePng(patternIcon(300, 2)));
    ASSERT_FALSE(chunks.empty());
    const std::string& header = chunks.front().data;
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndianAt(header, 0), 300u);
    EXPECT_EQ(bigEndianAt(header, 4), 2u);
    EXPECT_EQ(header.substr(8), std::string("\x08\x06\x00\x00\x00", 5));  // depth, RGBA, deflate, filter, no interlace
}

TEST(PngFile, ImageDataInflatesToTheIconsRows) {
    struct Case {
        const char* name;
        int width, height;
    };
    // A stored deflate block holds at most 65535 bytes; 64 x 255 fills exactly one.
    const Case cases[] = {
        {"one pixel", 1, 1},
        {"a small icon", 3, 2},
        {"exactly one full block", 64, 255},
        {"one row past a full block", 64, 256},
        {"several blocks", 256, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const screen::Icon icon = patternIcon(c.width, c.height);
        const std::vector<Chunk> chunks = chunksOf(png::encodePng(icon));
        ASSERT_EQ(chunks.size(), 3u);
        const std::string rows = expectedRows(icon);
        EXPECT_EQ(inflated(chunks[1].data, rows.size()), rows);
    }
}

// The screenshots' form: no alpha, and the scanlines packed by the caller's own packer.
std::string zlibBest(std::string_view scanlines) {
    uLongf size = compressBound(scanlines.size());
    std::string packed(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                        reinterpret_cast<const Bytef*>(scanlines.data()), scanlines.size(), 9),
              Z_OK);
    packed.resize(size);
    return packed;
}

TEST(PngFile, RgbFormDropsTheAlphaAndKeepsWhatThePackerMade) {
    const screen::Icon image = patternIcon(5, 4);
    const std::string rgbRows = expectedRows(image, png::Channels::rgb);
    const std::vector<Chunk> chunks =
        chunksOf(png::encodePng(image.width, image.height, image.pixels, png::Channels::rgb, zlibBest));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x02\x00\x00\x00", 5));  // depth, RGB, deflate, filter, no interlace
    EXPECT_EQ(chunks[1].data, zlibBest(rgbRows));
    EXPECT_EQ(inflated(chunks[1].data, rgbRows.size()), rgbRows);
}

}  // namespace
