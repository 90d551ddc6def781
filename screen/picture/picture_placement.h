// Where the 640 x 480 picture goes in a window of any size.
#pragma once

#include "screen/picture/cell_painter.h"

namespace screen::picture {

// The largest whole multiple of the picture that fits the window (at least the picture itself),
// centred; whatever of the window it leaves is black. A window smaller than the picture shows
// its middle.
PixelRect placePicture(int windowWidth, int windowHeight);

}  // namespace screen::picture
