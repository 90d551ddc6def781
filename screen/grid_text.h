// The grid read as text: for tests and dumps. Front ends that show words read the game's own
// words (screen/words.h), never the glyphs.
#pragma once

#include <string>

#include "screen/cell.h"

namespace screen {

// The row's 80 bytes exactly as stored.
std::string rowBytes(const Grid& grid, int row);

// The row's bytes with the blanks at its end removed.
std::string rowWords(const Grid& grid, int row);

// The whole screen as UTF-8, one line per row, trailing blanks of each row removed.
std::string gridToText(const Grid& grid);

}  // namespace screen
