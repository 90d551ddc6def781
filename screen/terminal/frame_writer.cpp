// Frame diffing, cursor and colour tracking, and the one write per frame.
#include "screen/terminal/frame_writer.h"

#include <algorithm>

namespace screen {

namespace {

constexpr std::string_view resetAndClear = "\x1b[0m\x1b[2J";

std::string sizeText(int columns, int rows) {
    return std::to_string(columns) + " x " + std::to_string(rows);
}

// Greedy word wrap; a word wider than the terminal is cut.
std::vector<std::string> wrap(const std::vector<std::string>& words, int width) {
    std::vector<std::string> lines;
    auto limit = static_cast<std::size_t>(width);
    for (const std::string& word : words) {
        if (!lines.empty() && lines.back().size() + 1 + word.size() <= limit)
            lines.back() += " " + word;
        else
            lines.push_back(word.substr(0, limit));
    }
    return lines;
}

std::string cursorTo(int row, int column) {
    if (row == 1 && column == 1) return "\x1b[H";
    if (column == 1) return "\x1b[" + std::to_string(row) + "H";
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// What the screen sits on in a larger terminal: black, like the screen's own background.
constexpr Cell surround{' ', brightWhite, black};

// A terminal may claim any size, up to 65535 x 65535. Around the screen of one larger than this,
// the surround is erased in black instead of painted, so that a frame's size stays bounded.
constexpr long mostSurroundCells = 1L << 20;

}  // namespace

std::vector<std::string> smallTerminalNotice(TerminalSize size) {
    const std::string needed = sizeText(screenColumns, screenRows);
    const std::string actual = sizeText(size.columns, size.rows);
    const std::vector<std::vector<std::string>> wordings = {
        {"This", "game", "needs", "a", "terminal", "of", needed + ";", "this", "one", "is",
         actual + ".", "Please", "make", "it", "larger."},
        {"Needs", needed + ",", "has", actual + "."},
    };
    std::vector<std::string> lines;
    for (const auto& words : wordings) {
        lines = wrap(words, size.columns);
        if (static_cast<int>(lines.size()) <= size.rows) return lines;
    }
    lines.resize(static_cast<std::size_t>(size.rows));
    return lines;
}

FrameWriter::FrameWriter(int fd, TerminalStyle style, TerminalSize size, OutputPatience patience)
    : fd_(fd), style_(style), patience_(patience) {
    resize(size);
}

void FrameWriter::show(const Grid& cells, std::string_view title) {
    wanted_ = cells;
    wantedTitle_ = title;
    paint();
}

void FrameWriter::resize(TerminalSize size) {
    size_ = size;
    top_ = std::max(size.rows - screenRows, 0) / 2;
    left_ = std::max(size.columns - screenColumns, 0) / 2;
    shown_.reset();
    noticeShown_ = false;
    if (wanted_) paint();
}

void FrameWriter::redrawAll(TerminalSize size) {
    forgetPicture();
    resize(size);
}

// Nothing the terminal shows is known any more: the next frame is drawn whole.
void FrameWriter::forgetPicture() {
    shown_.reset();
    shownTitle_.reset();
    noticeShown_ = false;
    forgetTerminalState();
}

void FrameWriter::paint() {
    out_.clear();
    paintTitle();
    if (size_.holdsScreen())
        paintCells();
    else
        paintNotice();
    flush();
}

void FrameWriter::paintTitle() {
    if (shownTitle_ == wantedTitle_) return;
    // Spelt like the cells, so no byte of the title can act as a control character.
    out_ += "\x1b]0;";
    appendGlyphs(out_, wantedTitle_, style_.utf8);
    out_ += '\a';
    shownTitle_ = wantedTitle_;
}

void FrameWriter::paintCells() {
    if (!shown_) {
        out_ += resetAndClear;
        forgetTerminalState();
        paintSurround();
    }
    bool drew = false;
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = wanted_->at(row, column);
            if (shown_ && shown_->at(row, column) == cell) continue;
            moveTo(row, column);
            setColours(cell);
            appendGlyph(out_, cell.glyph, style_.utf8);
            cursorColumn_ = column < screenColumns || left_ > 0 ? column + 1 : 0;
            ++counters_.cells;
            drew = true;
        }
    }
    noticeShown_ = false;
    if (drew) shown_ = wanted_;
}

// Everything around the screen, in blank cells rather than by erasing, which not every terminal
// does in the current background colour; only a huge terminal is erased.
void FrameWriter::paintSurround() {
    int right = size_.columns - screenColumns - left_;
    if (top_ == 0 && left_ == 0 && right <= 0 && size_.rows <= screenRows) return;
    setColours(surround);
    if (static_cast<long>(size_.rows) * size_.columns > mostSurroundCells) {
        out_ += "\x1b[2J";
        return;
    }
    auto blanks = [this](int row, int column, int count) {
        if (count <= 0) return;
        out_ += cursorTo(row, column);
        out_.append(static_cast<std::size_t>(count), ' ');
    };
    for (int row = 1; row <= size_.rows; ++row) {
        bool besideScreen = row > top_ && row <= top_ + screenRows;
        if (!besideScreen) {
            blanks(row, 1, size_.columns);
            continue;
        }
        blanks(row, 1, left_);
        blanks(row, left_ + screenColumns + 1, right);
    }
    cursorRow_ = 0;
}

void FrameWriter::paintNotice() {
    if (noticeShown_) return;
    out_ += resetAndClear;
    forgetTerminalState();
    int row = 1;
    for (const std::string& line : smallTerminalNotice(size_)) {
        out_ += cursorTo(row++, 1);
        out_ += line;
    }
    cursorRow_ = 0;
    noticeShown_ = true;
    shown_.reset();
}

// The shortest of: an absolute move, a return (and line feeds) then forward, or forward alone.
void FrameWriter::moveTo(int row, int column) {
    if (row == cursorRow_ && column == cursorColumn_) return;
    std::string best = cursorTo(row + top_, column + left_);
    auto consider = [&best](std::string candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
    };
    if (row == cursorRow_ && cursorColumn_ != 0 && column > cursorColumn_)
        consider(forward(row, cursorColumn_, column));
    if (left_ == 0 && cursorRow_ != 0 && row >= cursorRow_ && row - cursorRow_ < 3)
        consider("\r" + std::string(static_cast<std::size_t>(row - cursorRow_), '\n') +
                 forward(row, 1, column));
    out_ += best;
    cursorRow_ = row;
    cursorColumn_ = column;
}

// From one column to a later one on the same row: skip over, or draw the cells between again
// when they are in the current colours and that is shorter.
std::string FrameWriter::forward(int row, int fromColumn, int toColumn) const {
    int gap = toColumn - fromColumn;
    if (gap == 0) return {};
    std::string skip = gap == 1 ? "\x1b[C" : "\x1b[" + std::to_string(gap) + "C";
    std::string redraw;
    for (int column = fromColumn; column < toColumn; ++column) {
        const Cell& cell = wanted_->at(row, column);
        if (cell.foreground != foreground_ || cell.background != background_) return skip;
        appendGlyph(redraw, cell.glyph, style_.utf8);
        if (redraw.size() >= skip.size()) return skip;
    }
    return redraw;
}

void FrameWriter::setColours(const Cell& cell) {
    bool newForeground = cell.foreground != foreground_;
    bool newBackground = cell.background != background_;
    if (!newForeground && !newBackground) return;
    out_ += "\x1b[";
    if (newForeground) appendForeground(out_, cell.foreground, style_.trueColour);
    if (newForeground && newBackground) out_ += ';';
    if (newBackground) appendBackground(out_, cell.background, style_.trueColour);
    out_ += 'm';
    foreground_ = cell.foreground;
    background_ = cell.background;
}

void FrameWriter::forgetTerminalState() {
    cursorRow_ = 0;
    cursorColumn_ = 0;
    foreground_ = -1;
    background_ = -1;
}

// A frame the terminal did not take whole (it is gone, or stalled when the game was asked to end)
// leaves its picture unknown, so the next one is drawn whole.
void FrameWriter::flush() {
    if (out_.empty()) return;
    Written written = writeToTerminal(fd_, out_, patience_);
    counters_.writes += written.calls;
    counters_.bytes += written.bytes;
    if (written.bytes < out_.size()) forgetPicture();
}

}  // namespace screen
