// Turns the grid into text, for assertions and dumps.
#pragma once

#include <string>

#include "screen/cell.h"

namespace screen {

// The row's 80 bytes exactly as stored.
std::string rowBytes(const Grid& grid, int row);

// The whole screen as UTF-8, one line per row, trailing blanks of each row removed.
std::string gridToText(const Grid& grid);

}  // namespace screen
