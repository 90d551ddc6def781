// The prologue: the story so far, shown once before the countdown starts.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/prologue.h"
#include "layout/layout.h"

namespace game {

namespace {

// Rows 7 to 13.
constexpr std::array<std::string_view, 7> prologueOpening = {
    " It is 1913, on the northern tundra, and the snow drives sideways, so thick",
    " you cannot see your mitts. You have trapped furs in this country for most of",
    " your life, and tonight you can read none of it. Your sled has rolled over",
    " in a drift, your dogs have slipped their traces and run, and your traps,",
    " your flour and your tea are scattered and vanishing fast. Every landmark is",
    " buried; you will not find your way home tonight, and you may not find it at",
    " all. Then, far off, a yellow speck flickers, is gone, and comes back again.",
};

// Rows 15 to 21.
constexpr std::array<std::string_view, 7> prologueCabin = {
    " You stagger on toward it, falling and rising again, until the speck becomes a",
    " window, and the window a small cabin, its logs silvered and cracked by frost.",
    " Before you can knock, the door swings inward, with no hand on the latch.",
    " Inside, rows of signs you cannot read are cut into the logs, the air smells",
    " of pine and cinnamon, and behind you the wind dies to a mutter that is almost",
    " words. No trapper built this. And yet, among the signs, freshly cut, is your",
    " own trap mark.",
};

// Rows 23 and 24.
constexpr std::array<std::string_view, 2> prologueQuestion = {
    " Will you learn this cabin's secret, or will the tundra keep you under its snow",
    " for good? The night has only just begun.",
};

}  // namespace

void showPrologue(screen::TextScreen& screen) {
    const std::string_view cue = " Press 'Enter' to Begin Your Descent into the Tundra Lantern Tale.";
    for (int row = 1; row <= 4; ++row) screen.printLine("");
    screen.printLine("__Prologue" + std::string(69, '_'));
    screen.sayHeading("Prologue");
    screen.printLine("");
    const std::span<const std::string_view> paragraphs[] = {prologueOpening, prologueCabin, prologueQuestion};
    for (std::span<const std::string_view> paragraph : paragraphs) {
        layout::printLines(screen, paragraph);
        layout::sayParagraphs(screen, paragraph);
        screen.printLine("");
    }
    screen.printLine(std::string(cue) + std::string(13, ' '));
    screen.sayPassage(layout::inWords(cue));
    screen.waitForKey();
}

}  // namespace game
