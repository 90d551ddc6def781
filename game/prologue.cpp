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
    " that your lantern shows nothing but the flakes an arm's length off. You have",
    " trapped furs in this country for thirty winters, and tonight you can read",
    " none of it. Your sled has rolled over in a drift, your dogs have slipped",
    " their traces and run, and your traps, flour and tea are strewn and drifting",
    " over. Every landmark is buried; home could be any way at all. Then the wind",
    " drops for a breath, and far off a yellow speck winks, dies, and comes back.",
};

// Rows 15 to 21.
constexpr std::array<std::string_view, 7> prologueCabin = {
    " You struggle toward it, falling, crawling, rising, until that speck becomes a",
    " window, and the window a small cabin, its logs silvered and cracked by frost.",
    " Before you can knock, the door swings inward, with no hand on the latch.",
    " Inside, rows of signs you cannot read are cut into the logs, the air smells",
    " of pine and cinnamon, and behind you the wind dies to a mutter that is almost",
    " words. No trapper built this. And yet, among the signs, freshly cut, is your",
    " own trap mark.",
};

// Rows 23 and 24.
constexpr std::array<std::string_view, 2> prologueQuestion = {
    " Will you learn the secret of this cabin, or will the tundra keep you for good?",
    " Your lantern has oil for two hours more.",
};

}  // namespace

// Does not clear the screen itself; the row numbers noted on the text tables hold only if the
// cursor starts at the top, as it does after runGame's clearScreen.
void showPrologue(screen::TextScreen& screen) {
    const std::string_view cue = " Press 'Enter' to Begin Your Descent into the Tundra Lantern Tale.";
    // Four blank rows put the title bar on row 5, and the blank row after it starts the story on
    // row 7.
    for (int row = 1; row <= 4; ++row) screen.printLine("");
    // The ten characters of "__Prologue" and 69 underscores make a bar 79 columns wide.
    screen.printLine("__Prologue" + std::string(69, '_'));
    screen.sayHeading("Prologue");
    screen.printLine("");
    // Spans let tables of different lengths, 7, 7 and 2 lines, share one loop without copying the
    // text. showParagraph adds a blank row after each, which gives the starting rows 7, 15 and 23.
    const std::span<const std::string_view> paragraphs[] = {prologueOpening, prologueCabin, prologueQuestion};
    for (std::span<const std::string_view> paragraph : paragraphs) layout::showParagraph(screen, paragraph);
    // The cue is 66 characters long, so 13 spaces fill it to the same 79 columns as the title bar.
    screen.printLine(std::string(cue) + std::string(13, ' '));
    screen.sayPassage(layout::inWords(cue));
    // runGame sets the deadline only after this returns, so time spent reading does not count
    // against the player.
    screen.waitForKey();
}

}  // namespace game
