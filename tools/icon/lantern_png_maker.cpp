// tlt_lantern_png_maker: writes the game's lantern icon at one size as a PNG file, for the
// desktop's icon theme. Usage: tlt_lantern_png_maker SIZE FILE
#include <charconv>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "game/lantern_icon.h"
#include "tools/icon/icon_scaling.h"
#include "tools/png/png_file.h"

int main(int argc, char** argv) {
    int size = 0;
    if (argc == 3) {
        const std::string_view text = argv[1];
        std::from_chars(text.data(), text.data() + text.size(), size);
    }
    if (size <= 0 || size > 1024) {
        std::fprintf(stderr, "usage: tlt_lantern_png_maker SIZE FILE  (SIZE from 1 to 1024)\n");
        return 2;
    }

    const std::string png = png::encodePng(icon_tool::scaleIcon(game::lanternIcon(), size, size));
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "tlt_lantern_png_maker: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
