// Which TERM values the terminal version accepts: one table, against the system's terminfo
// database and a scratch one with hand-made descriptions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "screen/terminal/terminal_type.h"

namespace {

namespace fs = std::filesystem;

// Low byte first. -1 becomes 0xFFFF, the mark for an absent string.
void appendShort(std::string& out, int value) {
    auto bits = static_cast<std::uint16_t>(value);
    out += static_cast<char>(bits & 0xFF);
    out += static_cast<char>(bits >> 8);
}

// %i makes both numbers count from 1, so row 4, column 9 comes out as ESC [5;10H.
constexpr const char* ansiCursorMove = "\x1b[%i%p1%d;%p2%dH";

// A compiled description with no booleans or numbers and the first eleven strings, of which
// only the last, cursor addressing, may be there.
std::string compiledDescription(bool wideNumbers, bool movesCursor, const std::string& table = ansiCursorMove) {
    const std::string names = "made|a terminal made by the test";
    std::string entry;
    // The header is six shorts: the magic number, the size of the names with their NUL, the counts
    // of booleans, numbers and string offsets, and the size of the string table.
    for (int count : {wideNumbers ? 01036 : 0432, static_cast<int>(names.size() + 1), 0, 0, 11,
                      static_cast<int>(table.size() + 1)})
        appendShort(entry, count);
    entry += names + '\0';
    // The shorts after the names must start at an even offset: 12 bytes of header and 33 of names
    // make 45, so one NUL is added.
    if (entry.size() % 2) entry += '\0';
    for (int string = 0; string < 10; ++string) appendShort(entry, -1);
    appendShort(entry, movesCursor ? 0 : -1);
    return entry + table + '\0';
}

class TerminalType : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the directory is filled and removed every
    // time; the process id keeps runs side by side apart.
    TerminalType() : scratch_(fs::temp_directory_path() / ("tlt-terminfo-" + std::to_string(getpid()))) {
        put("m/moves", compiledDescription(false, true));
        put("w/wide", compiledDescription(true, true));
        put("67/glass", compiledDescription(false, false));  // the hexadecimal layout
        // Thirty bytes hold the whole header but end inside the names, so the file exists and yet
        // is no complete description.
        put("c/cut", compiledDescription(false, true).substr(0, 30));
        put("o/own-escapes", compiledDescription(false, true, "\x1bY%p1%' '%+%c%p2%' '%+%c"));
        // Where a description belongs, something that is no file: passed over, never waited on.
        fifo("l/linux");
        // The FIFO at l/linux must only be skipped, as a later directory has the real linux; this
        // name has no other entry and is refused.
        fifo("f/fifo");
    }
    ~TerminalType() override { fs::remove_all(scratch_); }

    void put(const std::string& path, const std::string& bytes) {
        fs::create_directories((scratch_ / path).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete on
        // return.
        std::ofstream(scratch_ / path, std::ios::binary) << bytes;
    }

    // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a lookup
    // that opened it that way would hang the test.
    void fifo(const std::string& path) {
        fs::create_directories((scratch_ / path).parent_path());
        mkfifo((scratch_ / path).c_str(), 0600);
    }

    std::vector<std::string> directories() const {
        return screen::terminfoDirectories(scratch_.c_str(), nullptr, nullptr);
    }

    fs::path scratch_;
};

// xterm-256color, linux and vt52 have no description in the scratch directory, so the system's own
// terminfo database must supply them.
TEST_F(TerminalType, OnlyTerminalsThatMoveTheCursorPlay) {
    struct Case {
        const char* term;                   // null: TERM not set
        std::optional<std::string> refusal;  // a piece of the one-line reason
    };
    const Case cases[] = {
        {"xterm-256color", std::nullopt},
        {"linux", std::nullopt},
        {"moves", std::nullopt},
        {"wide", std::nullopt},
        {nullptr, "TERM is not set; the game needs a terminal that can move the cursor"},
        {"", "TERM is not set"},
        {"dumb", "TERM=dumb is a terminal that cannot move the cursor"},
        {"glass", "TERM=glass is a terminal that cannot move the cursor"},
        {"cut", "TERM=cut is not in the terminfo database"},
        {"own-escapes", "TERM=own-escapes is a terminal that does not take the ANSI escape sequences"},
        {"vt52", "TERM=vt52 is a terminal that does not take the ANSI escape sequences"},
        {"fifo", "TERM=fifo is not in the terminfo database"},
        {"no-such-terminal", "TERM=no-such-terminal is not in the terminfo database"},
        {"../m/moves", "is not in the terminfo database"},
        {".hidden", "is not in the terminfo database"},
        {"bad\x1b[2J", "TERM=bad?[2J is not"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.term ? test.term : "(not set)");
        std::optional<std::string> why = screen::whyTerminalTypeCannotPlay(test.term, directories());
        // Ends the test when acceptance and refusal disagree, since test.refusal is dereferenced
        // below.
        ASSERT_EQ(why.has_value(), test.refusal.has_value()) << why.value_or("");
        if (!why) continue;
        EXPECT_NE(why->find(*test.refusal), std::string::npos) << *why;
        EXPECT_NE(why->find("xterm-256color"), std::string::npos) << "no example of what works: " << *why;
        EXPECT_EQ(why->find('\n'), std::string::npos);
    }
}

TEST(TerminfoDirectories, FollowTheTerminfoLibrarysOrder) {
    const std::vector<std::string> system = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};
    auto then = [&system](std::vector<std::string> first) {
        first.insert(first.end(), system.begin(), system.end());
        return first;
    };
    EXPECT_EQ(screen::terminfoDirectories(nullptr, nullptr, nullptr), system);
    EXPECT_EQ(screen::terminfoDirectories("/mine", "/home/me", nullptr), then({"/mine", "/home/me/.terminfo"}));
    // The empty piece in "/a::/b" stands for the system's directories, so they come between /a and
    // /b.
    std::vector<std::string> listed = then({"/a"});
    listed.push_back("/b");
    EXPECT_EQ(screen::terminfoDirectories("", "", "/a::/b"), then(listed));
}

}  // namespace
