// Build-time converter: picks the 8 x 16 Unifont glyph of every code page 437 byte and writes
// them as a C++ table, so the window needs no font file at run time.
//
// Usage: tlt_cp437_font_maker UNIFONT_HEX OUTPUT_CPP
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "screen/cp437.h"

namespace {

constexpr std::size_t glyphRows = 16;
using Rows = std::array<std::uint8_t, glyphRows>;

// Lines look like "263A:000000003C4281A581A599423C000000"; 32 hex digits make an 8-pixel-wide
// glyph, one pair per row. Wide (16-pixel) glyphs cannot fill a cell and are skipped.
std::map<char16_t, Rows> readNarrowGlyphs(std::istream& hex) {
    std::map<char16_t, Rows> glyphs;
    std::string line;
    while (std::getline(hex, line)) {
        std::size_t colon = line.find(':');
        if (colon == std::string::npos || colon > 4) continue;  // beyond the 16-bit plane
        std::string digits = line.substr(colon + 1);
        if (!digits.empty() && digits.back() == '\r') digits.pop_back();
        if (digits.size() != 2 * glyphRows) continue;
        auto codePoint = static_cast<char16_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        Rows rows{};
        for (std::size_t row = 0; row < glyphRows; ++row)
            rows[row] = static_cast<std::uint8_t>(std::stoul(digits.substr(2 * row, 2), nullptr, 16));
        glyphs[codePoint] = rows;
    }
    return glyphs;
}

std::string fontSource(const std::map<char16_t, Rows>& glyphs, int& missing) {
    std::ostringstream out;
    out << "// Generated at build time by tools/font/cp437_font_maker.cpp from GNU Unifont.\n"
           "#include \"screen/picture/cp437_font.h\"\n\n"
           "namespace screen::picture {\n\n"
           "const std::array<Glyph, 256> cp437Font = {{\n";
    missing = 0;
    for (int byte = 0; byte < 256; ++byte) {
        Rows rows{};  // 0x00, and any character the font lacks, stays blank
        if (byte != 0) {
            auto found = glyphs.find(screen::cp437ToUnicode[static_cast<std::size_t>(byte)]);
            if (found != glyphs.end())
                rows = found->second;
            else
                ++missing;
        }
        char label[16];
        std::snprintf(label, sizeof label, "0x%02X", byte);
        out << "    {{";
        for (std::size_t row = 0; row < glyphRows; ++row) {
            char value[8];
            std::snprintf(value, sizeof value, "0x%02X", rows[row]);
            out << value << (row + 1 < glyphRows ? ", " : "");
        }
        out << "}},  // " << label << '\n';
    }
    out << "}};\n\n}  // namespace screen::picture\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s UNIFONT_HEX OUTPUT_CPP\n", argv[0]);
        return 2;
    }
    std::ifstream hex(argv[1]);
    if (!hex) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    int missing = 0;
    std::string source = fontSource(readNarrowGlyphs(hex), missing);
    if (missing > 0)
        std::fprintf(stderr, "%s: %d code page 437 characters have no 8 x 16 glyph; they show blank\n",
                     argv[0], missing);
    std::ofstream out(argv[2]);
    out << source;
    if (!out.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
