// The picture's place: whole multiples only, so every cell stays sharp and the same size.
#include "screen/picture/picture_placement.h"

#include <algorithm>

namespace screen::picture {

PixelRect placePicture(int windowWidth, int windowHeight) {
    int scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
    int width = pictureWidth * scale, height = pictureHeight * scale;
    return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace screen::picture
