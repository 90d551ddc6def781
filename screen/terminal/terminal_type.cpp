// Looks TERM up in the compiled terminfo database for the one thing the game needs to know.
#include "screen/terminal/terminal_type.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <iterator>

namespace screen {

namespace {

constexpr std::string_view systemDirectories[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
constexpr std::string_view example = "such as TERM=xterm-256color";

// Compiled descriptions are small; anything much larger is not one.
constexpr std::size_t longestDescription = 1 << 20;

// The compiled format: a header of six little-endian 16-bit counts, the names, one byte per
// boolean, the numbers (16 or 32 bits each, from an even offset), then one 16-bit offset per
// string into the string table, negative for a string the terminal lacks. Only cursor
// addressing ("cup") matters, and what it starts with: the game writes ANSI sequences.
std::optional<TerminalType> typeDescribed(std::string_view entry) {
    auto shortAt = [&entry](std::size_t at) -> int {
        auto low = static_cast<std::uint8_t>(entry[at]), high = static_cast<std::uint8_t>(entry[at + 1]);
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
    };
    constexpr int legacyMagic = 0432, wideNumbersMagic = 01036;
    constexpr int cursorAddress = 10;  // the string capability "cup"
    constexpr std::string_view controlSequenceIntroducer = "\x1b[";
    if (entry.size() < 12) return std::nullopt;
    int magic = shortAt(0);
    if (magic != legacyMagic && magic != wideNumbersMagic) return std::nullopt;
    const std::size_t numberSize = magic == legacyMagic ? 2 : 4;
    int names = shortAt(2), booleans = shortAt(4), numbers = shortAt(6), strings = shortAt(8), table = shortAt(10);
    if (names < 0 || booleans < 0 || numbers < 0 || strings < 0 || table < 0) return std::nullopt;
    if (strings <= cursorAddress) return TerminalType::cannotMoveCursor;
    std::size_t offsets = 12 + static_cast<std::size_t>(names + booleans);
    offsets += offsets % 2 + static_cast<std::size_t>(numbers) * numberSize;
    std::size_t stringTable = offsets + 2 * static_cast<std::size_t>(strings);
    if (stringTable > entry.size()) return std::nullopt;
    int offset = shortAt(offsets + 2 * cursorAddress);
    if (offset < 0 || offset >= table || stringTable + static_cast<std::size_t>(offset) >= entry.size())
        return TerminalType::cannotMoveCursor;
    std::string_view cursorMove = entry.substr(stringTable + static_cast<std::size_t>(offset));
    return cursorMove.starts_with(controlSequenceIntroducer) ? TerminalType::movesCursor : TerminalType::otherEscapes;
}

// Only a regular file is read, and opening it never waits: a FIFO or a device put where a
// description belongs is passed over.
std::optional<std::string> readDescription(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    std::optional<std::string> entry;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        entry.emplace();
        char buffer[4096];
        ssize_t got;
        while (entry->size() <= longestDescription && (got = read(fd, buffer, sizeof buffer)) > 0)
            entry->append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return entry;
}

// The name goes into a path, so only a plain file name is looked up.
bool plainName(std::string_view name) {
    return !name.empty() && name.size() <= 255 && name[0] != '.' && name.find('/') == std::string_view::npos;
}

// TERM as it may be shown on one line: printable ASCII, anything else as '?'.
std::string shown(std::string_view term) {
    std::string text;
    for (char c : term) text += c >= 0x20 && c < 0x7F ? c : '?';
    return text;
}

}  // namespace

std::vector<std::string> terminfoDirectories(const char* terminfo, const char* home, const char* terminfoDirs) {
    std::vector<std::string> directories;
    if (terminfo && *terminfo) directories.emplace_back(terminfo);
    if (home && *home) directories.push_back(std::string(home) + "/.terminfo");
    auto addSystem = [&directories] { directories.insert(directories.end(), std::begin(systemDirectories), std::end(systemDirectories)); };
    if (terminfoDirs && *terminfoDirs) {
        std::string_view list = terminfoDirs;
        for (;;) {
            std::size_t colon = list.find(':');
            std::string_view directory = list.substr(0, colon);
            if (directory.empty())
                addSystem();
            else
                directories.emplace_back(directory);
            if (colon == std::string_view::npos) break;
            list.remove_prefix(colon + 1);
        }
    }
    addSystem();
    return directories;
}

TerminalType lookUpTerminalType(std::string_view name, const std::vector<std::string>& directories) {
    if (!plainName(name)) return TerminalType::unknown;
    static constexpr char hexDigits[] = "0123456789abcdef";
    auto first = static_cast<unsigned char>(name[0]);
    const std::string subdirectories[] = {std::string(1, name[0]),
                                          std::string{hexDigits[first >> 4], hexDigits[first & 15]}};
    for (const std::string& directory : directories) {
        for (const std::string& subdirectory : subdirectories) {
            std::optional<std::string> entry = readDescription(directory + "/" + subdirectory + "/" + std::string(name));
            if (!entry) continue;
            return typeDescribed(*entry).value_or(TerminalType::unknown);
        }
    }
    return TerminalType::unknown;
}

std::optional<std::string> whyTerminalTypeCannotPlay(const char* term, const std::vector<std::string>& directories) {
    if (!term || !*term)
        return "TERM is not set; the game needs a terminal that can move the cursor, " + std::string(example);
    std::string_view name = term;
    TerminalType type = name == "dumb" ? TerminalType::cannotMoveCursor : lookUpTerminalType(name, directories);
    switch (type) {
    case TerminalType::movesCursor: return std::nullopt;
    case TerminalType::cannotMoveCursor:
        return "TERM=" + shown(name) + " is a terminal that cannot move the cursor; the game needs one that can, " +
               std::string(example);
    case TerminalType::otherEscapes:
        return "TERM=" + shown(name) + " is a terminal that does not take the ANSI escape sequences the game writes; " +
               "the game needs one that does, " + std::string(example);
    case TerminalType::unknown: break;
    }
    return "TERM=" + shown(name) + " is not in the terminfo database; the game needs a terminal that can move the cursor, " +
           std::string(example);
}

}  // namespace screen
