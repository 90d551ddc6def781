// PNG encoding: signature, IHDR, one IDAT holding the packed scanlines, IEND.
#include "tools/png/png_file.h"

#include <algorithm>
#include <array>

namespace png {

namespace {

// A stored deflate block's length field has 16 bits.
constexpr std::size_t largestStoredBlock = 0xFFFF;

std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

// The CRC-32 that PNG chunks carry (the one of ISO 3309 and ITU-T V.42).
std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The checksum that ends a zlib stream.
std::uint32_t adler32(std::string_view bytes) {
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t a = 1, b = 0;
    for (char byte : bytes) {
        a = (a + static_cast<unsigned char>(byte)) % modulus;
        b = (b + a) % modulus;
    }
    return (b << 16) | a;
}

void appendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

void appendLittleEndian16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>((value >> 8) & 0xFFu));
}

void appendChunk(std::string& out, std::string_view type, std::string_view data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typeAndData(type);
    typeAndData += data;
    out += typeAndData;
    appendBigEndian(out, crc32(typeAndData));
}

// The image as PNG scanlines: each row starts with filter type 0 (none), then R, G, B (, A).
std::string scanlines(int width, int height, std::span<const std::uint32_t> pixels, Channels channels) {
    const std::size_t bytesPerPixel = channels == Channels::rgba ? 4 : 3;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + bytesPerPixel * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                              static_cast<std::size_t>(x)];
            for (int shift : {16, 8, 0}) raw.push_back(static_cast<char>((argb >> shift) & 0xFFu));
            if (channels == Channels::rgba) raw.push_back(static_cast<char>((argb >> 24) & 0xFFu));
        }
    }
    return raw;
}

}  // namespace

std::string storedZlibStream(std::string_view raw) {
    std::string stream = {'\x78', '\x01'};  // 0x7801 is a multiple of 31, as the header check demands
    std::size_t done = 0;
    do {
        const std::size_t length = std::min(largestStoredBlock, raw.size() - done);
        const bool last = done + length == raw.size();
        stream.push_back(last ? '\x01' : '\x00');  // BFINAL, then BTYPE 00 (stored), padded to a byte
        appendLittleEndian16(stream, static_cast<std::uint32_t>(length));
        appendLittleEndian16(stream, static_cast<std::uint32_t>(~length & 0xFFFFu));
        stream.append(raw.substr(done, length));
        done += length;
    } while (done < raw.size());
    appendBigEndian(stream, adler32(raw));
    return stream;
}

std::string encodePng(int width, int height, std::span<const std::uint32_t> pixels, Channels channels, Packer pack) {
    std::string png = "\x89PNG\r\n\x1a\n";

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width));
    appendBigEndian(header, static_cast<std::uint32_t>(height));
    const char colourType = channels == Channels::rgba ? '\x06' : '\x02';
    header += {'\x08', colourType, '\x00', '\x00', '\x00'};  // 8 bits, colours, deflate, no filter set, no interlace
    appendChunk(png, "IHDR", header);

    appendChunk(png, "IDAT", pack(scanlines(width, height, pixels, channels)));
    appendChunk(png, "IEND", "");
    return png;
}

std::string encodePng(const screen::Icon& icon) {
    return encodePng(icon.width, icon.height, icon.pixels, Channels::rgba);
}

}  // namespace png
