// The game's layout, as every screen of it shares it: title bars and rules, the countdown's
// place, runs of lines, the key wait, and the words each says.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/text_screen.h"

namespace layout {

// Where the countdown stands at the prompt: row 2, from column 32.
inline constexpr int countdownRow = 2;
inline constexpr int countdownColumn = 32;

// The title bar: two underscores, the title, then underscores up to the width.
std::string titleBar(std::string_view title, int width);

// A rule: underscores across the width.
std::string rule(int width);

// Prints each text as a line of its own.
void printLines(screen::TextScreen& screen, std::span<const std::string_view> lines);

// Drops every key already waiting, then waits for one more. `cue`: whether the screen says
// itself what to press.
void awaitKeyPress(screen::TextScreen& screen, screen::KeyCue cue = screen::KeyCue::onScreen);

// A line as words: its blanks trimmed at both ends, and each run of them inside made one.
std::string inWords(std::string_view line);

// Prints the lines of one paragraph and a blank line after them, and says the paragraph.
void showParagraph(screen::TextScreen& screen, std::span<const std::string_view> lines);

// Says the lines as passages: the lines of one paragraph, as printed, joined into one; a blank
// line ends a paragraph.
void sayParagraphs(screen::TextScreen& screen, std::span<const std::string_view> lines);

}  // namespace layout
