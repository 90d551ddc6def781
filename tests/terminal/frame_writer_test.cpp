// The terminal output side: frames replay exactly, and an unchanged frame costs nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <random>
#include <string>
#include <vector>

#include "replay_terminal.h"
#include "screen/grid_text.h"
#include "screen/terminal/frame_writer.h"

namespace {

using screen::Cell;
using screen::FrameWriter;
using screen::Grid;
using screen::TerminalSize;
using screen::TerminalStyle;
using screen::testing::ReplayTerminal;

// Rows come first and columns second, so TerminalSize{20, 60} is the terminal that the notice
// calls "60 x 20".
constexpr TerminalSize fullSize{screen::screenRows, screen::screenColumns};
// The first flag selects UTF-8 output, the second true colour.
constexpr TerminalStyle plain{true, false};

// Everything the writer sends, kept in memory; unlike a pipe it never fills up.
class CapturedOutput {
public:
    CapturedOutput() : fd_(memfd_create("terminal-output", MFD_CLOEXEC)) {}
    ~CapturedOutput() { close(fd_); }
    // The object owns its descriptor; a copy would close the same one a second time.
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    int fd() const { return fd_; }

    // The bytes written since the last call.
    std::string takeWritten() {
        std::string bytes;
        char buffer[65536];
        ssize_t got;
        // pread reads from offset_ and leaves the file position alone. The writer's output
        // advances that same position, so a plain read would start at the end of the data and find
        // nothing, and rewinding it would make later output overwrite the earlier.
        while ((got = pread(fd_, buffer, sizeof buffer, offset_)) > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            offset_ += got;
        }
        return bytes;
    }

private:
    int fd_;
    off_t offset_ = 0;
};

// A turn screen in miniature: bright white on black, some text, a coloured patch, high bytes.
Grid sampleFrame() {
    // Text lands on rows 3, 8 and 13 and the patch on row 25. Row 2 stays blank, which lets other
    // tests change single cells there with nothing around them.
    Grid grid;
    grid.fill(Cell{' ', 15, 0});
    const std::string lines[] = {"__The Snowy Trailhead__", "> NORTH", "\xA6 Tundra Lantern Tale \xA6"};
    int row = 3;
    for (const std::string& line : lines) {
        for (std::size_t i = 0; i < line.size(); ++i)
            grid.at(row, static_cast<int>(i) + 1).glyph = static_cast<std::uint8_t>(line[i]);
        row += 5;
    }
    for (int column = 60; column <= 80; ++column) grid.at(25, column) = Cell{0xB1, 14, 1};
    return grid;
}

// The picture an ASCII terminal should show: each glyph is swapped for its look-alike and the
// colours stay. It takes the grid by value, so the caller's frame is untouched.
Grid lookAlikes(Grid grid) {
    for (int row = 1; row <= screen::screenRows; ++row)
        for (int column = 1; column <= screen::screenColumns; ++column) {
            Cell& cell = grid.at(row, column);
            cell.glyph = static_cast<std::uint8_t>(screen::cp437LookAlikes[cell.glyph]);
        }
    return grid;
}

// Edits of the kinds the game makes: a cell, a printed run, a cleared screen, scattered cells.
void randomEdit(Grid& grid, std::mt19937& random) {
    // Both bounds are inclusive, so pick(1, 30) and pick(1, 80) cover the whole grid in its
    // 1-based coordinates.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    auto randomCell = [&pick] {
        // Values inside braces are evaluated from left to right, so the glyph, foreground and
        // background draw from the generator in a fixed order.
        return Cell{static_cast<std::uint8_t>(pick(1, 255)), static_cast<std::uint8_t>(pick(0, 15)),
                    static_cast<std::uint8_t>(pick(0, 15))};
    };
    switch (pick(0, 3)) {
    case 0: grid.at(pick(1, 30), pick(1, 80)) = randomCell(); break;
    case 1: {
        int row = pick(1, 30), column = pick(1, 80), length = pick(1, 40);
        Cell colours = randomCell();
        // The run is cut at the right edge and does not wrap: starting in column 70 with a length
        // of 40, it fills the 11 cells from 70 to 80.
        for (int i = 0; i < length && column + i <= 80; ++i)
            grid.at(row, column + i) = Cell{static_cast<std::uint8_t>(pick(32, 126)), colours.foreground,
                                            colours.background};
        break;
    }
    case 2: grid.fill(Cell{' ', 15, static_cast<std::uint8_t>(pick(0, 15))}); break;
    default:
        // The count is drawn once, when the loop starts; each turn then picks a new place and a
        // new cell, and may hit the same place twice.
        for (int i = pick(2, 30); i > 0; --i) grid.at(pick(1, 30), pick(1, 80)) = randomCell();
    }
}

// A frame writer, and a terminal that replays whatever it sends.
class WriterOnTerminal {
public:
    explicit WriterOnTerminal(TerminalSize size = fullSize, TerminalStyle style = plain)
        : writer(output_.fd(), style, size), terminal(size.rows, size.columns, style.utf8) {}

    // Shows the frame and plays what the writer sent on the terminal; returns those bytes.
    std::string show(const Grid& frame, std::string_view title = "title") {
        writer.show(frame, title);
        return replay();
    }
    // Plays on the terminal what the writer has sent since the last look.
    std::string replay() {
        std::string written = output_.takeWritten();
        terminal.play(written);
        return written;
    }
    // Drops what the writer has sent, as a terminal that is not watched.
    void forget() { output_.takeWritten(); }

private:
    // Must stay declared ahead of writer, whose constructor takes this descriptor. That is why the
    // private member sits between two public sections.
    CapturedOutput output_;

public:
    FrameWriter writer;
    ReplayTerminal terminal;
};

TEST(FrameWriter, FirstFrameDrawsEveryCellInOneWrite) {
    WriterOnTerminal shown;
    shown.show(sampleFrame(), "Tundra Lantern Tale - v1.0");

    // The text is compared first because a mismatch there prints readably; the full comparison
    // after it adds the colours.
    EXPECT_EQ(screen::gridToText(shown.terminal.screen()), screen::gridToText(sampleFrame()));
    EXPECT_TRUE(shown.terminal.screen() == sampleFrame()) << "colours differ";
    EXPECT_EQ(shown.terminal.title(), "Tundra Lantern Tale - v1.0");
    // Blank cells count as well: a first frame can't assume anything about what the terminal
    // shows.
    EXPECT_EQ(shown.writer.counters().cells, 80u * 30u);
    EXPECT_EQ(shown.writer.counters().writes, 1u);
}

TEST(FrameWriter, UnchangedFrameWritesNothing) {
    WriterOnTerminal shown;
    shown.show(sampleFrame());
    // Taken after the first frame, so that only what the thirty repeats cost is measured.
    screen::OutputCounters before = shown.writer.counters();

    std::string written;
    for (int pass = 0; pass < 30; ++pass) written += shown.show(sampleFrame());

    EXPECT_EQ(written, "");
    EXPECT_EQ(shown.writer.counters().bytes, before.bytes);
    EXPECT_EQ(shown.writer.counters().writes, before.writes);
    EXPECT_EQ(shown.writer.counters().cells, before.cells);
}

TEST(FrameWriter, SmallChangesCostAFewBytes) {
    struct Case {
        const char* name;
        // Row 2 of the sample frame is blank and bright white on black, so cells with colours 15
        // and 0 need no change of colour, while the case with 12 and 1 does and is allowed more
        // bytes.
        std::vector<std::pair<int, Cell>> changes;  // (column, cell) on row 2
        std::size_t mostBytes;
    };
    const std::vector<Case> cases = {
        {"one cell", {{40, Cell{'N', 15, 0}}}, 10},
        {"the countdown's seconds tick", {{42, Cell{'5', 15, 0}}, {43, Cell{'8', 15, 0}}}, 12},
        {"two cells with one unchanged between", {{10, Cell{'a', 15, 0}}, {12, Cell{'b', 15, 0}}}, 12},
        {"one cell in new colours", {{40, Cell{'!', 12, 1}}}, 20},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a fresh writer, so its byte count does not depend on the cursor position
        // or colours another case left behind.
        WriterOnTerminal shown;
        Grid frame = sampleFrame();
        shown.show(frame);
        std::uint64_t cellsBefore = shown.writer.counters().cells;

        for (const auto& [column, cell] : test.changes) frame.at(2, column) = cell;
        std::string written = shown.show(frame);

        EXPECT_LE(written.size(), test.mostBytes) << "wrote " << ::testing::PrintToString(written);
        // Only changed cells may be counted: with columns 10 and 12 edited and 11 left alone, the
        // counter must rise by 2 and not by 3.
        EXPECT_EQ(shown.writer.counters().cells - cellsBefore, test.changes.size());
        EXPECT_TRUE(shown.terminal.screen() == frame);
    }
}

TEST(FrameWriter, ReplayedOutputMatchesEveryFrame) {
    struct Case {
        const char* name;
        TerminalStyle style;
    };
    const Case cases[] = {
        {"UTF-8, 16 colours", {true, false}},
        {"UTF-8, true colour", {true, true}},
        {"ASCII look-alikes", {false, false}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        WriterOnTerminal shown(fullSize, test.style);
        // The fixed seed makes a failure repeatable and gives all three styles the same series of
        // edits.
        std::mt19937 random(1913);
        Grid frame = sampleFrame();
        for (int pass = 0; pass < 300; ++pass) {
            randomEdit(frame, random);
            shown.show(frame);
            Grid expected = test.style.utf8 ? frame : lookAlikes(frame);
            // The edits pile up on one frame, so a cell drawn wrongly would spoil the frames after
            // it too. Stopping at the first mismatch names the frame that caused it.
            ASSERT_TRUE(shown.terminal.screen() == expected) << "frame " << pass << "\n"
                                                             << screen::gridToText(shown.terminal.screen());
        }
        // Each style must keep to its own kind of colour sequence: no indexed colours with true
        // colour, and no RGB colours without it.
        EXPECT_EQ(test.style.trueColour ? shown.terminal.indexedColours() : shown.terminal.rgbColours(), 0);
    }
}

TEST(FrameWriter, TitleGoesOutOnlyWhenItChanges) {
    WriterOnTerminal shown;
    shown.show(sampleFrame(), "first");
    // The frame is the same as before, so the exact match also shows that nothing but the title
    // sequence goes out.
    EXPECT_EQ(shown.show(sampleFrame(), "second"), "\x1b]0;second\a");

    // A title is shown, never obeyed: its control bytes become their glyphs.
    shown.show(sampleFrame(), "bad\x1b[2J\a");
    // ESC arrives as a left arrow and BEL as a bullet, the glyphs code page 437 gives those bytes.
    EXPECT_EQ(shown.terminal.title(), "bad\u2190[2J\u2022");
    // Had the ESC got through, "[2J" would have erased the screen.
    EXPECT_TRUE(shown.terminal.screen() == sampleFrame());
}

TEST(FrameWriter, TooSmallTerminalShowsANoticeUntilItIsLargeEnough) {
    WriterOnTerminal shown(TerminalSize{20, 60});
    shown.show(sampleFrame());
    EXPECT_NE(shown.terminal.text().find("80 x 30"), std::string::npos) << shown.terminal.text();
    EXPECT_NE(shown.terminal.text().find("60 x 20"), std::string::npos) << shown.terminal.text();

    // The game goes on underneath; the notice stays as it is.
    Grid later = sampleFrame();
    later.at(2, 40).glyph = 'X';
    // The notice hides the frame, so a changed cell costs no output, but the writer still has to
    // remember the new frame for the resize below.
    EXPECT_EQ(shown.show(later), "");

    // The replaying terminal is resized before the writer's output is played on it, since that
    // output is laid out for the new size.
    shown.terminal.resize(30, 80);
    shown.writer.resize(fullSize);
    shown.replay();
    // No frame was shown after the resize: the picture comes from the one the writer kept,
    // including the 'X' it never drew.
    EXPECT_TRUE(shown.terminal.screen() == later);
}

TEST(FrameWriter, RedrawAllRepaintsAFreshTerminal) {
    // As after Ctrl+Z and fg: the terminal has forgotten the picture, the title and the colours.
    WriterOnTerminal shown;
    // Goes straight to the writer and not through show(), which would play the bytes. The terminal
    // therefore stays blank while the writer believes the frame is on it, and only redrawAll can
    // bridge the two.
    shown.writer.show(sampleFrame(), "title");
    shown.forget();
    shown.writer.redrawAll(fullSize);
    shown.replay();

    EXPECT_TRUE(shown.terminal.screen() == sampleFrame());
    EXPECT_EQ(shown.terminal.title(), "title");
}

TEST(FrameWriter, LargerTerminalShowsTheScreenCentredOnBlack) {
    struct Case {
        TerminalSize size;
        int firstRow, firstColumn;
    };
    // The first row is half the spare rows plus 1, and likewise for columns. For 120 x 40 that is
    // 10 / 2 + 1 = 6 and 40 / 2 + 1 = 21. An odd remainder rounds down: 85 x 33 has 3 and 5 to
    // spare, which gives row 2 and column 3.
    const Case cases[] = {
        {{40, 120}, 6, 21}, {{31, 81}, 1, 1}, {{33, 85}, 2, 3}, {{30, 200}, 1, 61}, {{60, 80}, 16, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.size.columns) + " x " + std::to_string(test.size.rows));
        WriterOnTerminal shown(test.size);
        // The terminal's own background shows wherever nothing is drawn.
        shown.terminal.play("\x1b[0m\x1b[2J");
        std::mt19937 random(1913);
        Grid frame = sampleFrame();
        for (int pass = 0; pass < 100; ++pass) {
            shown.show(frame);
            ASSERT_TRUE(shown.terminal.screen(test.firstRow, test.firstColumn) == frame)
                << "frame " << pass << "\n" << shown.terminal.text();
            randomEdit(frame, random);
        }
        // Checked after all the edits, so a cell drawn outside the centred area in any frame and
        // never wiped shows up here.
        EXPECT_TRUE(shown.terminal.blankAround(test.firstRow, test.firstColumn, screen::black)) << shown.terminal.text();
    }
}

// A terminal can claim any size (an ssh client or an emulator says what it likes): a frame's
// bytes stay bounded, and the screen still sits centred on black.
TEST(FrameWriter, HugeTerminalCostsNoMoreThanAFrame) {
    CapturedOutput output;
    // This size has over four billion positions, so painting the surround cell by cell would go
    // far past the 64 KiB limit. Only the number of bytes is checked here; the placement is
    // checked below at a size that is practical to replay.
    FrameWriter writer(output.fd(), plain, TerminalSize{65535, 65535});
    writer.show(sampleFrame(), "title");
    EXPECT_LT(output.takeWritten().size(), 64u << 10);

    WriterOnTerminal shown(TerminalSize{1000, 2000});
    shown.terminal.play("\x1b[0m\x1b[2J");
    EXPECT_LT(shown.show(sampleFrame()).size(), 64u << 10);
    // (1000 - 30) / 2 + 1 = 486 and (2000 - 80) / 2 + 1 = 961.
    EXPECT_TRUE(shown.terminal.screen(486, 961) == sampleFrame());
    EXPECT_TRUE(shown.terminal.blankAround(486, 961, screen::black));
}

TEST(FrameWriter, EveryResizeCentresAfreshAndClearsTheSurround) {
    WriterOnTerminal shown;
    shown.show(sampleFrame());

    // The sizes grow, shrink, fit exactly and grow again, so the picture moves each time, and what
    // it leaves at its former place has to be cleared. From 120 x 40 to 100 x 35 it goes from row
    // 6, column 21 to row 3, column 11.
    const TerminalSize sizes[] = {{40, 120}, {35, 100}, {30, 80}, {50, 90}};
    for (TerminalSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
        shown.terminal.resize(size.rows, size.columns);
        shown.writer.resize(size);
        shown.replay();
        int firstRow = (size.rows - 30) / 2 + 1, firstColumn = (size.columns - 80) / 2 + 1;
        EXPECT_TRUE(shown.terminal.screen(firstRow, firstColumn) == sampleFrame()) << shown.terminal.text();
        EXPECT_TRUE(shown.terminal.blankAround(firstRow, firstColumn, screen::black)) << shown.terminal.text();
    }
}

TEST(FrameWriter, RedrawAllWipesWhatAnotherProgramWrote) {
    WriterOnTerminal shown(TerminalSize{40, 120});
    shown.show(sampleFrame());

    // A broadcast lands somewhere on the screen, in its own colours, and moves the cursor.
    shown.terminal.play("\x1b[0m\x1b[10;30HBroadcast message from root\x1b[1;1Hhi");
    // The frame has not changed, so showing it again would send nothing and leave the foreign text
    // standing. redrawAll paints without relying on what was sent before, even though the size is
    // the same.
    shown.writer.redrawAll(TerminalSize{40, 120});
    shown.replay();

    EXPECT_TRUE(shown.terminal.screen(6, 21) == sampleFrame()) << shown.terminal.text();
    EXPECT_TRUE(shown.terminal.blankAround(6, 21, screen::black)) << shown.terminal.text();
}

// A terminal that takes nothing more: the writer waits for it only until the game is to end,
// and draws everything again once it reads again.
TEST(FrameWriter, StalledTerminalIsLeftWhenTheGameIsToEnd) {
    int terminalEnds[2], giveUpEnds[2];
    // Both ends are non-blocking, so the filling and draining loops below stop at a full or empty
    // pipe where they would otherwise hang the test.
    ASSERT_EQ(pipe2(terminalEnds, O_NONBLOCK | O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(giveUpEnds, O_CLOEXEC), 0);
    std::string filler(4096, 'x');
    // Fills the pipe until a write fails, after which the writer can't send a single byte.
    while (write(terminalEnds[1], filler.data(), filler.size()) > 0) {
    }
    // The waiting byte makes the other end readable, which tells the writer that the game is to
    // end. It must be there before show(), since nothing else runs that could send it later.
    ASSERT_EQ(write(giveUpEnds[1], "!", 1), 1);

    FrameWriter writer(terminalEnds[1], plain, fullSize, screen::OutputPatience{giveUpEnds[0], 0.0});
    writer.show(sampleFrame(), "title");
    EXPECT_EQ(writer.counters().bytes, 0u);

    // The terminal reads again, and the next frame is whole although the first never arrived.
    char drain[65536];
    // The filler has to be read out first, both to make room and to keep it from being replayed in
    // front of the frame.
    while (read(terminalEnds[0], drain, sizeof drain) > 0) {
    }
    Grid later = sampleFrame();
    later.at(2, 40).glyph = 'X';
    // The two frames differ in one cell. A writer that took the first for delivered would send
    // only the 'X', and the fresh terminal below would miss everything else, the title included.
    // The pipe has to hold the whole frame, because nobody reads while it is written.
    writer.show(later, "title");
    std::string written;
    ssize_t got;
    while ((got = read(terminalEnds[0], drain, sizeof drain)) > 0) written.append(drain, static_cast<std::size_t>(got));
    ReplayTerminal terminal(30, 80, true);
    terminal.play(written);
    EXPECT_TRUE(terminal.screen() == later);
    EXPECT_EQ(terminal.title(), "title");

    for (int fd : {terminalEnds[0], terminalEnds[1], giveUpEnds[0], giveUpEnds[1]}) close(fd);
}

TEST(SmallTerminalNotice, FitsAndNamesBothSizesWhereThereIsRoom) {
    const TerminalSize sizes[] = {{29, 80}, {30, 79}, {20, 60}, {24, 40}, {5, 30}, {3, 20}, {2, 10}, {1, 1}};
    for (TerminalSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.columns) + " x " + std::to_string(size.rows));
        std::vector<std::string> lines = screen::smallTerminalNotice(size);
        std::string joined;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), static_cast<std::size_t>(size.columns));
            // Joining with a space lets a size be found even when it is broken across lines, "80
            // x" on one and "30" on the next.
            joined += line + " ";
        }
        EXPECT_LE(lines.size(), static_cast<std::size_t>(size.rows));
        // Below 20 columns or 3 rows the notice need not name the sizes, only fit: of the sizes
        // listed, that covers 10 x 2 and 1 x 1.
        if (size.columns >= 20 && size.rows >= 3) {
            EXPECT_NE(joined.find("80 x 30"), std::string::npos) << joined;
            EXPECT_NE(joined.find(std::to_string(size.columns) + " x " + std::to_string(size.rows)),
                      std::string::npos)
                << joined;
        }
    }
}

TEST(CellSpelling, LookAlikesArePrintableAsciiAndAsciiStaysItself) {
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // never end.
    for (int byte = 0; byte < 256; ++byte) {
        char lookAlike = screen::cp437LookAlikes[static_cast<std::size_t>(byte)];
        EXPECT_TRUE(lookAlike >= 0x20 && lookAlike < 0x7F) << "byte " << byte;
        if (byte >= 0x20 && byte < 0x7F) {
            EXPECT_EQ(lookAlike, static_cast<char>(byte));
        }
    }
}

}  // namespace
