// Writing an icon as a PNG file, with no compression library: the image data goes into
// "stored" deflate blocks, which every PNG reader accepts.
#pragma once

#include <string>

#include "screen/icon.h"

namespace icon_tool {

// The complete bytes of a PNG file holding the icon as 8-bit RGBA, not interlaced.
std::string encodePng(const screen::Icon& icon);

}  // namespace icon_tool
