// The stand-in terminal: cursor addressing, colours, title, UTF-8, and strict about the rest.
#include "replay_terminal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screen/cp437.h"

namespace screen::testing {

namespace {

// ANSI numbers colours red, green, blue; VGA numbers them blue, green, red.
constexpr int vgaFromAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Stand-ins for colours a frame never uses, so that a cell in them never matches a frame.
constexpr std::uint8_t defaultColour = 0xFE, neverSet = 0xFF;

// Cells in the grid hold colours as bytes, so the two negative marks move out of the palette's
// range: -1, the terminal's default, becomes 0xFE and -2, never set, becomes 0xFF. Colours 0 to 15
// pass through unchanged.
std::uint8_t asCellColour(int colour) {
    return colour == -1 ? defaultColour : colour < 0 ? neverSet : static_cast<std::uint8_t>(colour);
}

// Splits on semicolons and gives -1 for an empty piece, so "5;;7" becomes 5, -1, 7. The result has
// at least one value even for empty parameters, which lets the 'J' case read values[0] without a
// check. A piece must start as a number, or std::stoi throws.
std::vector<int> numbers(std::string_view parameters) {
    std::vector<int> values;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = std::min(parameters.find(';', start), parameters.size());
        std::string_view piece = parameters.substr(start, end - start);
        values.push_back(piece.empty() ? -1 : std::stoi(std::string(piece)));
        if (end == parameters.size()) return values;
        start = end + 1;
    }
}

std::uint8_t glyphOf(char32_t character) { return cp437ByteOf(character).value_or('?'); }

// A missing, empty or zero parameter takes the fallback, so "H", ";H" and "0;0H" all reach row 1,
// column 1.
int parameterOr(const std::vector<int>& values, std::size_t index, int fallback) {
    return index < values.size() && values[index] > 0 ? values[index] : fallback;
}

}  // namespace

ReplayTerminal::ReplayTerminal(int rows, int columns, bool utf8)
    : rows_(rows), columns_(columns), utf8_(utf8), cells_(static_cast<std::size_t>(rows * columns)) {}

// Each helper gets the bytes from the current one on and returns how many it used, at least one,
// so the loop moves forward. Cursor, colours and the pending wrap last from call to call, but an
// escape sequence cut off at the end of the bytes is a failure and is not resumed by the next
// call.
void ReplayTerminal::play(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::string_view rest = bytes.substr(at);
        auto byte = static_cast<unsigned char>(rest[0]);
        if (byte == 0x1B) {
            at += playEscape(rest);
        } else if (byte == '\r') {
            column_ = 1;
            wrapPending_ = false;
            ++at;
        } else if (byte == '\n') {
            if (row_ == rows_) ADD_FAILURE() << "a line feed on the last row scrolls the screen";
            row_ = std::min(row_ + 1, rows_);
            wrapPending_ = false;
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            ADD_FAILURE() << "stray control byte " << int{byte};
            ++at;
        } else {
            at += playCharacter(rest);
        }
    }
}

void ReplayTerminal::resize(int rows, int columns) {
    std::vector<Shown> resized(static_cast<std::size_t>(rows * columns));
    // Only the overlap of the old and new sizes is copied. at() still indexes by the old columns_,
    // so the members must change after this loop, not before it.
    for (int row = 1; row <= std::min(rows, rows_); ++row)
        for (int column = 1; column <= std::min(columns, columns_); ++column)
            resized[static_cast<std::size_t>((row - 1) * columns + column - 1)] = at(row, column);
    cells_ = std::move(resized);
    rows_ = rows;
    columns_ = columns;
    row_ = std::min(row_, rows);
    column_ = std::min(column_, columns);
}

Grid ReplayTerminal::screen(int firstRow, int firstColumn) const {
    Grid grid;
    for (int row = 1; row <= screenRows; ++row) {
        for (int column = 1; column <= screenColumns; ++column) {
            int terminalRow = firstRow + row - 1, terminalColumn = firstColumn + column - 1;
            // On a terminal smaller than the frame, cells past its edge take the never-set filler
            // instead of being read: with 24 rows and firstRow 1, that is rows 25 to 30 of the
            // grid.
            Shown shown = terminalRow <= rows_ && terminalColumn <= columns_
                              ? cells_[static_cast<std::size_t>((terminalRow - 1) * columns_ + terminalColumn - 1)]
                              : Shown{};
            Cell& cell = grid.at(row, column);
            cell.glyph = glyphOf(shown.character);
            cell.foreground = asCellColour(shown.foreground);
            cell.background = asCellColour(shown.background);
        }
    }
    return grid;
}

bool ReplayTerminal::blankAround(int firstRow, int firstColumn, std::uint8_t background) const {
    for (int row = 1; row <= rows_; ++row) {
        for (int column = 1; column <= columns_; ++column) {
            bool onScreen = row >= firstRow && row < firstRow + screenRows && column >= firstColumn &&
                            column < firstColumn + screenColumns;
            const Shown& shown = cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
            // The foreground does not count, since a blank shows none of it. A cell that was never
            // drawn holds '?' and fails here.
            if (!onScreen && (shown.character != U' ' || shown.background != background)) return false;
        }
    }
    return true;
}

std::string ReplayTerminal::text() const {
    std::string text;
    for (int row = 1; row <= rows_; ++row) {
        std::string line;
        for (int column = 1; column <= columns_; ++column)
            appendUtf8(line, static_cast<char16_t>(cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)].character));
        // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased and an empty line remains.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

std::size_t ReplayTerminal::playEscape(std::string_view bytes) {
    if (bytes.size() >= 2 && bytes[1] == '[') return playControlSequence(bytes);
    if (bytes.size() >= 2 && bytes[1] == ']') return playTitle(bytes);
    ADD_FAILURE() << "unexpected escape";
    // Only the ESC is used up, so what follows it is played as ordinary bytes.
    return 1;
}

std::size_t ReplayTerminal::playControlSequence(std::string_view bytes) {
    // The scan starts after ESC and '[' and stops at the first byte from 0x40 to 0x7E. For ESC
    // [12;5H final is 6, the parameters are "12;5" and 7 bytes are used.
    std::size_t final = 2;
    while (final < bytes.size() && !(bytes[final] >= 0x40 && bytes[final] <= 0x7E)) ++final;
    if (final == bytes.size()) {
        ADD_FAILURE() << "unfinished control sequence";
        return bytes.size();
    }
    std::string_view parameters = bytes.substr(2, final - 2);
    bool privateMode = !parameters.empty() && parameters[0] == '?';
    // The '?' has to go first, because std::stoi would throw on "?25".
    std::vector<int> values = numbers(privateMode ? parameters.substr(1) : parameters);
    switch (bytes[final]) {
    case 'H':
        row_ = parameterOr(values, 0, 1);
        column_ = parameterOr(values, 1, 1);
        EXPECT_TRUE(row_ <= rows_ && column_ <= columns_) << "cursor sent outside the terminal";
        wrapPending_ = false;
        break;
    case 'C':
        EXPECT_FALSE(wrapPending_) << "a forward move from the last column goes nowhere certain";
        column_ += parameterOr(values, 0, 1);
        EXPECT_LE(column_, columns_) << "cursor sent past the right edge";
        break;
    case 'J':
        EXPECT_EQ(values[0], 2) << "only whole-screen clears are expected";
        // The clear paints blanks in the current colours, not the default ones, and leaves the
        // cursor where it is.
        std::fill(cells_.begin(), cells_.end(), Shown{U' ', foreground_, background_});
        break;
    case 'm': selectGraphicRendition(values); break;
    case 'h': case 'l': EXPECT_TRUE(privateMode); break;
    case 't': break;
    default: ADD_FAILURE() << "unexpected control sequence ending in " << bytes[final];
    }
    return final + 1;
}

std::size_t ReplayTerminal::playTitle(std::string_view bytes) {
    std::size_t end = bytes.find('\a');
    if (end == std::string_view::npos) {
        ADD_FAILURE() << "unfinished title";
        return bytes.size();
    }
    std::string_view content = bytes.substr(2, end - 2);
    EXPECT_EQ(content.substr(0, 2), "0;");
    title_ = content.substr(2);
    return end + 1;
}

std::size_t ReplayTerminal::playCharacter(std::string_view bytes) {
    auto lead = static_cast<unsigned char>(bytes[0]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (!utf8_ && lead >= 0x80) ADD_FAILURE() << "a byte above ASCII for a terminal without UTF-8";
    length = std::min(length, bytes.size());
    // The mask keeps the lead byte's share of the character: 0x1F, 0x0F or 0x07 for two, three or
    // four bytes. E2 94 80 starts with 2, then gives 0x94, then 0x2500.
    char32_t character = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) character = (character << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3Fu);

    // A character in the last column leaves the cursor there, and only the next character moves it
    // to the following row. That way the bottom right cell can be filled without a scroll.
    if (wrapPending_) {
        EXPECT_LT(row_, rows_) << "text ran past the bottom right corner and scrolled";
        row_ = std::min(row_ + 1, rows_);
        column_ = 1;
        wrapPending_ = false;
    }
    at(row_, column_) = Shown{character, foreground_, background_};
    if (column_ == columns_)
        wrapPending_ = true;
    else
        ++column_;
    return length;
}

void ReplayTerminal::selectGraphicRendition(const std::vector<int>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An empty parameter, -1, counts as 0, so a bare "m" resets both colours.
        int value = std::max(values[i], 0);
        if (value == 0) {
            foreground_ = background_ = -1;
        } else if ((value >= 30 && value <= 37) || (value >= 90 && value <= 97)) {
            // The last digit is the ANSI colour and the 90s are the bright half: 94 gives 4, which
            // maps to 1, and adding 8 makes 9.
            foreground_ = vgaFromAnsi[value % 10] + (value >= 90 ? 8 : 0);
            ++indexedColours_;
        } else if ((value >= 40 && value <= 47) || (value >= 100 && value <= 107)) {
            background_ = vgaFromAnsi[value % 10] + (value >= 100 ? 8 : 0);
            ++indexedColours_;
        } else if ((value == 38 || value == 48) && i + 4 < values.size() && values[i + 1] == 2) {
            (value == 38 ? foreground_ : background_) = vgaFromRgb(values, i + 2);
            ++rgbColours_;
            i += 4;
        } else {
            ADD_FAILURE() << "unexpected colour parameter " << value;
        }
    }
}

int ReplayTerminal::vgaFromRgb(const std::vector<int>& values, std::size_t at) {
    std::uint32_t rgb = static_cast<std::uint32_t>(values[at] << 16 | values[at + 1] << 8 | values[at + 2]);
    auto found = std::find(vgaPalette.begin(), vgaPalette.end(), rgb);
    EXPECT_NE(found, vgaPalette.end()) << "a colour outside the VGA palette";
    return static_cast<int>(found - vgaPalette.begin());
}

// Rows and columns count from 1 and cells_ runs row by row: with 80 columns, row 2, column 3 is
// index 82. Both must lie inside the terminal.
ReplayTerminal::Shown& ReplayTerminal::at(int row, int column) {
    return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
}

}  // namespace screen::testing
