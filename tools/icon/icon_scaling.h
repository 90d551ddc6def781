// Resizing an icon with a box filter, so one drawing serves every icon size a desktop asks for.
#pragma once

#include "screen/icon.h"

namespace icon_tool {

// Each pixel of the result is the average of the source area it covers, each source pixel
// weighted by how much of it lies in that area, with colours weighted by their opacity so
// transparent pixels do not darken their neighbours. Whole-number enlargements copy pixels.
// The source must not be empty; width and height must be positive.
screen::Icon scaleIcon(const screen::Icon& source, int width, int height);

}  // namespace icon_tool
