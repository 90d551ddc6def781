// Layout helpers every screen of the game shares: title bars, runs of lines, the key wait.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "screen/text_screen.h"

namespace game {

// The title bar: two underscores, the title, then underscores up to the width.
std::string titleBar(std::string_view title, int width);

// Prints each text as a line of its own.
void printLines(screen::TextScreen& screen, std::span<const std::string_view> lines);

// Drops every key already waiting, then waits for one more.
void awaitKeyPress(screen::TextScreen& screen);

}  // namespace game
