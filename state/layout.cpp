// Title bars, runs of lines and the key wait, as every screen of the game uses them.
#include "state/layout.h"

namespace game {

std::string titleBar(std::string_view title, int width) {
    std::string bar = "__";
    bar += title;
    if (static_cast<int>(bar.size()) < width) bar.append(static_cast<std::size_t>(width) - bar.size(), '_');
    return bar;
}

void printLines(screen::TextScreen& screen, std::span<const std::string_view> lines) {
    for (std::string_view line : lines) screen.printLine(line);
}

void awaitKeyPress(screen::TextScreen& screen) {
    while (!screen.pollKey().empty()) {
    }
    screen.waitForKey();
}

}  // namespace game
