// The screen's words: the grid read as text, for tests and dumps, and for front ends that show
// words instead of cells, which need to know what a new screen adds to the one read before it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"

namespace screen {

// The row's 80 bytes exactly as stored.
std::string rowBytes(const Grid& grid, int row);

// The row's bytes with the blanks at its end removed.
std::string rowWords(const Grid& grid, int row);

// The whole screen as UTF-8, one line per row, trailing blanks of each row removed.
std::string gridToText(const Grid& grid);

// A countdown as a row shows it, alone between brackets: "[  119:58  ]".
struct Countdown {
    long long minutes = 0;
    int seconds = 0;

    long long totalSeconds() const { return minutes * 60 + seconds; }
    // "119:58": minutes, then seconds in two digits.
    std::string text() const;
};

// The countdown that a row's words show, if they show nothing else.
std::optional<Countdown> readCountdown(std::string_view words);

// What a screen says beside the one read before it. Lines are code page 437 bytes.
struct ScreenReading {
    // The rows that changed, top to bottom, without their trailing blanks. Runs of blank rows,
    // and the unchanged rows between two changed ones, stand as one blank line; blank lines at
    // either end are left out. A countdown row is never among them.
    std::vector<std::string> added;
    // The last row with words on it, changed or not (the prompt's line, at a command prompt).
    std::string lastLine;
    // Whether `added` ends with lastLine.
    bool addsLastLine = false;
    std::optional<Countdown> countdown;
};

class ScreenWords {
public:
    // Reads the screen against the last one read, and remembers it for the next reading.
    ScreenReading read(const Grid& screen);

private:
    std::optional<std::array<std::string, screenRows>> lastRead_;
};

}  // namespace screen
