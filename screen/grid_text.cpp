// The grid as text, and what a new screen adds to the last one read.
#include "screen/grid_text.h"

#include <algorithm>
#include <cstdlib>

#include "screen/cp437.h"

namespace screen {

namespace {

// Byte 0 shows as a blank too.
bool isBlank(char byte) { return byte == ' ' || byte == '\0'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads a whole number of one to nine digits, after any blanks; moves past what it read.
std::optional<long long> readNumber(std::string_view& text) {
    text = trimmed(text);
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == 0 || digits > 9) return std::nullopt;
    long long value = std::atoll(std::string(text.substr(0, digits)).c_str());
    text.remove_prefix(digits);
    return value;
}

bool isLetterOrDigit(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

// The row's one letter at `column` (0-based), if that is all it holds.
bool holdsLetterAt(std::string_view words, std::size_t column, char letter) {
    return words.size() == column + 1 && words[column] == letter && trimmed(words).size() == 1;
}

template <std::size_t N>
std::optional<Compass> findCompass(const std::array<std::string, N>& rows) {
    for (std::size_t row = 0; row < N; ++row) {
        const std::string& words = rows[row];
        if (!isCompassRow(words)) continue;
        std::size_t plus = words.find('+');
        Compass compass;
        compass.west = plus >= 2 && words[plus - 2] == 'W';
        compass.east = plus + 2 < words.size() && words[plus + 2] == 'E';
        compass.north = row > 0 && holdsLetterAt(rows[row - 1], plus, 'N');
        compass.south = row + 1 < N && holdsLetterAt(rows[row + 1], plus, 'S');
        return compass;
    }
    return std::nullopt;
}

// A title bar: "__Name" and underscores to the end; its name, or nothing.
std::optional<std::string_view> titleBarName(std::string_view line) {
    if (line.size() < 5 || line.substr(0, 2) != "__" || line[2] == '_' || line.back() != '_') return std::nullopt;
    std::string_view name = line.substr(2);
    while (!name.empty() && name.back() == '_') name.remove_suffix(1);
    return trimmed(name);
}

bool isLoneCompassLetter(std::string_view line) {
    std::string_view words = trimmed(line);
    return words == "N" || words == "S";
}

// The words inside a box's sides or between two like ornaments: "\ Help \", "\xA6 Title \xA6".
std::string_view unboxed(std::string_view line) {
    std::string_view words = trimmed(line);
    auto isSide = [](char byte) { return byte == '\\' || byte == '|' || static_cast<unsigned char>(byte) >= 0x80; };
    if (words.size() >= 2 && words.front() == words.back() && isSide(words.front()))
        words = trimmed(words.substr(1, words.size() - 2));
    return words;
}

// Words laid out in columns: two blanks or more between them.
bool isInColumns(std::string_view words) { return words.find("  ") != std::string_view::npos; }

std::string withSingleBlanks(std::string_view words) {
    std::string text;
    for (char byte : words)
        if (!(isBlank(byte) && !text.empty() && text.back() == ' ')) text += isBlank(byte) ? ' ' : byte;
    return text;
}

std::size_t indentOf(std::string_view line) {
    std::size_t indent = 0;
    while (indent < line.size() && isBlank(line[indent])) ++indent;
    return indent;
}

}  // namespace

std::string rowBytes(const Grid& grid, int row) {
    std::string bytes;
    for (int column = 1; column <= screenColumns; ++column)
        bytes += static_cast<char>(grid.at(row, column).glyph);
    return bytes;
}

std::string rowWords(const Grid& grid, int row) {
    std::string bytes = rowBytes(grid, row);
    while (!bytes.empty() && isBlank(bytes.back())) bytes.pop_back();
    return bytes;
}

std::string gridToText(const Grid& grid) {
    std::string text;
    for (int row = 1; row <= screenRows; ++row) {
        appendGlyphs(text, rowWords(grid, row), true);
        text += '\n';
    }
    return text;
}

std::string Countdown::text() const {
    std::string text = std::to_string(minutes) + ":";
    if (seconds < 10) text += '0';
    return text + std::to_string(seconds);
}

std::optional<Countdown> readCountdown(std::string_view words) {
    std::string_view text = trimmed(words);
    if (text.size() < 5 || text.front() != '[' || text.back() != ']') return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::optional<long long> minutes = readNumber(text);
    if (!minutes || text.empty() || text.front() != ':') return std::nullopt;
    text.remove_prefix(1);
    std::optional<long long> seconds = readNumber(text);
    if (!seconds || *seconds > 59 || !trimmed(text).empty()) return std::nullopt;
    return Countdown{*minutes, static_cast<int>(*seconds)};
}

std::string Compass::words() const {
    std::vector<std::string> ways;
    if (north) ways.emplace_back("north");
    if (east) ways.emplace_back("east");
    if (south) ways.emplace_back("south");
    if (west) ways.emplace_back("west");
    if (ways.empty()) return "none";
    std::string text = ways.front();
    for (std::size_t i = 1; i < ways.size(); ++i) text += (i + 1 == ways.size() ? " and " : ", ") + ways[i];
    return text;
}

bool isCompassRow(std::string_view words) {
    if (std::count(words.begin(), words.end(), '+') != 1 || words.find("][") == std::string_view::npos) return false;
    return std::all_of(words.begin(), words.end(), [](char byte) {
        return isBlank(byte) || byte == ']' || byte == '[' || byte == '+' || byte == 'W' || byte == 'E';
    });
}

std::vector<Passage> readPassages(const std::vector<std::string>& lines) {
    std::vector<Passage> passages;
    bool open = false;  // the last passage is a paragraph that the next line may continue
    std::size_t openIndent = 0;
    for (const std::string& line : lines) {
        std::optional<std::string_view> title = titleBarName(line);
        std::string_view words = unboxed(line);
        bool hasWords = std::any_of(words.begin(), words.end(), isLetterOrDigit);
        if (title && !title->empty()) {
            passages.push_back({true, std::string(*title)});
            open = false;
        } else if (!hasWords || isCompassRow(line) || isLoneCompassLetter(line)) {
            open = false;
        } else if (isInColumns(words)) {
            passages.push_back({false, withSingleBlanks(words)});
            open = false;
        } else if (open && indentOf(line) == openIndent && words.front() != '-') {
            passages.back().text += ' ';
            passages.back().text += words;
        } else {
            passages.push_back({false, std::string(words)});
            open = true;
            openIndent = indentOf(line);
        }
    }
    return passages;
}

ScreenReading ScreenWords::read(const Grid& screen, InputWait wait) {
    if (wait == InputWait::key && lastWait_ != InputWait::key) covered_ = lastRead_;
    if (wait == InputWait::line && lastWait_ == InputWait::key) lastRead_ = covered_;
    lastWait_ = wait;
    return read(screen);
}

ScreenReading ScreenWords::read(const Grid& screen) {
    std::array<std::string, screenRows> rows;
    for (int row = 1; row <= screenRows; ++row) rows[static_cast<std::size_t>(row - 1)] = rowWords(screen, row);

    ScreenReading reading;
    bool gap = false;      // a blank or unchanged stretch since the last line added
    int lastAddedRow = 0;  // counted from 1, as reading.lastLineRow
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string& words = rows[row];
        if (std::optional<Countdown> countdown = readCountdown(words)) {
            reading.countdown = countdown;
            reading.countdownRow = static_cast<int>(row) + 1;
            continue;
        }
        if (!words.empty()) {
            reading.lastLine = words;
            reading.lastLineRow = static_cast<int>(row) + 1;
        }
        if (words.empty() || (lastRead_ && (*lastRead_)[row] == words)) {
            gap = true;
            continue;
        }
        if (gap && !reading.added.empty()) reading.added.emplace_back();
        gap = false;
        reading.added.push_back(words);
        lastAddedRow = static_cast<int>(row) + 1;
    }
    reading.addsLastLine = reading.lastLineRow != 0 && lastAddedRow == reading.lastLineRow;
    reading.compass = findCompass(rows);
    lastRead_ = rows;
    return reading;
}

}  // namespace screen
