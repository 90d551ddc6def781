// Whether the terminal that TERM names can show the game: it must be able to move the cursor,
// with the ANSI escape sequences that the game writes itself; the terminfo database only answers
// this question.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screen {

// Where terminal descriptions are looked for, in the terminfo library's order: $TERMINFO,
// ~/.terminfo, each of $TERMINFO_DIRS (an empty one standing for the system's), the system's.
// Any argument may be null.
std::vector<std::string> terminfoDirectories(const char* terminfo, const char* home, const char* terminfoDirs);

enum class TerminalType {
    movesCursor,       // with ANSI escape sequences
    cannotMoveCursor,
    otherEscapes,      // moves the cursor, but not with ANSI escape sequences
    unknown,  // no description, an unreadable one, or a name that is no plain file name
};

TerminalType lookUpTerminalType(std::string_view name, const std::vector<std::string>& directories);

// Nothing when the terminal can show the game; otherwise one line that names TERM and what the
// game needs. term is the value of TERM, null when it is not set.
std::optional<std::string> whyTerminalTypeCannotPlay(const char* term, const std::vector<std::string>& directories);

}  // namespace screen
