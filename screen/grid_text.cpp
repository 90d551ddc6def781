// The grid as text, and what a new screen adds to the last one read.
#include "screen/grid_text.h"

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

ScreenReading ScreenWords::read(const Grid& screen) {
    std::array<std::string, screenRows> rows;
    for (int row = 1; row <= screenRows; ++row) rows[static_cast<std::size_t>(row - 1)] = rowWords(screen, row);

    ScreenReading reading;
    bool gap = false;  // a blank or unchanged stretch since the last line added
    std::size_t lastLineRow = rows.size(), lastAddedRow = rows.size();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string& words = rows[row];
        if (std::optional<Countdown> countdown = readCountdown(words)) {
            reading.countdown = countdown;
            continue;
        }
        if (!words.empty()) {
            reading.lastLine = words;
            lastLineRow = row;
        }
        if (words.empty() || (lastRead_ && (*lastRead_)[row] == words)) {
            gap = true;
            continue;
        }
        if (gap && !reading.added.empty()) reading.added.emplace_back();
        gap = false;
        reading.added.push_back(words);
        lastAddedRow = row;
    }
    reading.addsLastLine = lastLineRow < rows.size() && lastAddedRow == lastLineRow;
    lastRead_ = rows;
    return reading;
}

}  // namespace screen
