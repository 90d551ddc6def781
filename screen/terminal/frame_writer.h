// The terminal front end's output side: only what a frame changes, in one write().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/cell.h"
#include "screen/terminal/cell_spelling.h"
#include "screen/terminal/terminal_output.h"

namespace screen {

// Rows and columns of a terminal; 0 when the terminal does not say.
struct TerminalSize {
    int rows = 0;
    int columns = 0;

    bool holdsScreen() const {
        return (rows == 0 || rows >= screenRows) && (columns == 0 || columns >= screenColumns);
    }
};

// What the front end has cost the terminal so far.
struct OutputCounters {
    std::uint64_t bytes = 0;
    std::uint64_t cells = 0;   // cells drawn, repaints included
    std::uint64_t writes = 0;  // write() calls
};

// The short notice shown instead of the game while the terminal is too small; it fits in size.
std::vector<std::string> smallTerminalNotice(TerminalSize size);

// Keeps the picture the terminal shows, so that a new frame costs only the cells it changes,
// reached with the fewest cursor moves and colour changes, in one write when the terminal takes
// it. A terminal larger than the screen shows it centred, on black.
class FrameWriter {
public:
    FrameWriter(int fd, TerminalStyle style, TerminalSize size, OutputPatience patience = {});

    // Brings the terminal up to date with the frame; writes nothing when it shows it already.
    void show(const Grid& cells, std::string_view title);
    // The terminal has a new size: draw everything again for it (or the notice).
    void resize(TerminalSize size);
    // The terminal's picture can no longer be trusted, as after a suspension or when another
    // program has written over it: draw it all again, title included, at the size it has now.
    void redrawAll(TerminalSize size);

    const OutputCounters& counters() const { return counters_; }

private:
    void forgetPicture();
    void paint();
    void paintCells();
    void paintSurround();
    void paintNotice();
    void paintTitle();
    void moveTo(int row, int column);
    std::string forward(int row, int fromColumn, int toColumn) const;
    void setColours(const Cell& cell);
    void forgetTerminalState();
    void flush();

    int fd_;
    TerminalStyle style_;
    TerminalSize size_;
    OutputPatience patience_;
    int top_ = 0;   // rows above the screen
    int left_ = 0;  // columns left of it

    // The latest frame, kept to be drawn again after a resize or a suspension.
    std::optional<Grid> wanted_;
    std::string wantedTitle_;

    // What the terminal shows, as far as it is known.
    std::optional<Grid> shown_;
    std::optional<std::string> shownTitle_;
    bool noticeShown_ = false;
    int cursorRow_ = 0;     // on the screen; 0: unknown
    int cursorColumn_ = 0;  // on the screen; 0: unknown, as after drawing the last column
    int foreground_ = -1;   // -1: unknown
    int background_ = -1;

    std::string out_;
    OutputCounters counters_;
};

}  // namespace screen
