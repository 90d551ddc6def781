// Where the 640 x 480 picture goes in a space of any size, and how it is drawn there: one rule
// for the window and for the page, in device pixels.
#pragma once

#include "screen/picture/cell_painter.h"

namespace screen::picture {

struct PicturePlacement {
    PixelRect shown;     // where the picture lies, centred in the space and inside it
    int drawnScale = 1;  // the whole multiple the picture is drawn at, each pixel a square
    bool sharp = true;   // shown as drawn; otherwise that drawing is shrunk smoothly into `shown`

    friend bool operator==(const PicturePlacement&, const PicturePlacement&) = default;
};

// A whole multiple of the picture while it fills at least 85 % of the space's limiting side,
// for square, sharp pixels; below that the picture fills the limiting side, drawn at the next
// whole multiple up and shrunk smoothly. A space smaller than the picture shrinks it the same way.
PicturePlacement placePicture(int width, int height);

}  // namespace screen::picture
