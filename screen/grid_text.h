// The screen's words: the grid read as text, for tests and dumps, and for front ends that show
// words instead of cells, which need to know what a new screen adds to the one read before it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"
#include "screen/front_end.h"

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

// The exit compass of a turn: a row of "][" runs around a "+", with W and E two columns to
// either side of it, N just above it and S just below.
struct Compass {
    bool north = false;
    bool east = false;
    bool south = false;
    bool west = false;

    // The ways open, in words: "north", "north and south", "north, east and west"; "none".
    std::string words() const;
};

// Whether a row's words are a compass row (the one with the "+").
bool isCompassRow(std::string_view words);

// What a screen says beside the one read before it. Lines are code page 437 bytes.
struct ScreenReading {
    // The rows that changed, top to bottom, without their trailing blanks. Runs of blank rows,
    // and the unchanged rows between two changed ones, stand as one blank line; blank lines at
    // either end are left out. A countdown row is never among them.
    std::vector<std::string> added;
    // The last row with words on it, changed or not (the prompt's line, at a command prompt),
    // and its number (0 when the screen is blank).
    std::string lastLine;
    int lastLineRow = 0;
    // Whether `added` ends with lastLine.
    bool addsLastLine = false;
    // The countdown, and its row (0 when the screen shows none).
    std::optional<Countdown> countdown;
    int countdownRow = 0;
    std::optional<Compass> compass;
};

class ScreenWords {
public:
    // Reads the screen against the last one read, and remembers it for the next reading.
    ScreenReading read(const Grid& screen);

    // Reads the screen the game waits on. A screen waited on for one key (help, the inventory,
    // an item) lies over the one before it for a moment: when the game next waits for a line,
    // that screen is read against the one it covered, so that coming back adds nothing.
    ScreenReading read(const Grid& screen, InputWait wait);

private:
    using Rows = std::array<std::string, screenRows>;

    std::optional<Rows> lastRead_;
    std::optional<InputWait> lastWait_;
    std::optional<Rows> covered_;  // the screen a wait for one key lies over
};

// A stretch of a screen's words as a reader takes it in: a title, or a paragraph whose
// lines the screen wrapped are joined again. Text is code page 437 bytes.
struct Passage {
    bool heading = false;
    std::string text;

    bool operator==(const Passage&) const = default;
};

// Lines (as ScreenReading::added gives them) as passages: a title bar ("__Name____") is a
// heading; rules, box sides, ornaments and the compass are left out; lines of one indent that
// run on are one paragraph; a line laid out in columns, or starting with a dash, stands alone.
std::vector<Passage> readPassages(const std::vector<std::string>& lines);

}  // namespace screen
