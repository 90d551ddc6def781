// Title bars, runs of lines, the key wait and their words, as every screen of the game uses them.
#include "layout/layout.h"

namespace layout {

// Supplies the text building, printing and speaking that the screens share. Printed text keeps its
// spacing, while spoken text goes through inWords first, so callers can pass the same lines to
// both.
std::string titleBar(std::string_view title, int width) {
    std::string bar = "__";
    bar += title;
    // "Lantern" at width 79 gets 70 underscores after its 9 characters; a title already too long
    // is left uncut.
    if (static_cast<int>(bar.size()) < width) bar.append(static_cast<std::size_t>(width) - bar.size(), '_');
    return bar;
}

std::string rule(int width) { return std::string(static_cast<std::size_t>(width), '_'); }

void printLines(screen::TextScreen& screen, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) screen.printLine(line);
}

void awaitKeyPress(screen::TextScreen& screen, screen::KeyCue cue) {
    // Without this, a key typed ahead would dismiss the screen before it was read.
    while (!screen.pollKey().empty()) {
    }
    screen.waitForKey(cue);
}

std::string inWords(std::string_view line) {
    std::string words;
    for (char byte : line) {
        bool blank = byte == ' ';
        // Skips leading blanks and repeats, leaving at most one trailing blank for the check after
        // the loop.
        if (blank && (words.empty() || words.back() == ' ')) continue;
        words += byte;
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

void showParagraph(screen::TextScreen& screen, std::span<const std::string_view> lines) {
    printLines(screen, lines);
    screen.printLine("");
    sayParagraphs(screen, lines);
}

void sayParagraphs(screen::TextScreen& screen, std::span<const std::string_view> lines) {
    std::string paragraph;
    for (std::string_view line : lines) {
        std::string words = inWords(line);
        if (!words.empty()) paragraph += (paragraph.empty() ? "" : " ") + words;
        if (words.empty() && !paragraph.empty()) {
            screen.sayPassage(paragraph);
            paragraph.clear();
        }
    }
    // The last paragraph usually has no blank line after it, so it is said here.
    if (!paragraph.empty()) screen.sayPassage(paragraph);
}

}  // namespace layout
