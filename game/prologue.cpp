// The prologue: the story so far, shown once before the countdown starts.
#include <array>
#include <string_view>

#include "game/game.h"
#include "game/state/layout.h"

namespace game {

namespace {

// Rows 7 to 13.
constexpr std::array<std::string_view, 7> prologueOpening = {
    " It is 1913, and a blizzard has swallowed the whole of the northern tundra.",
    " The wind howls out of the darkness, and the snow drives so thick and so fast",
    " that you can no longer see your own mittened hands. You are a fur trapper",
    " with twenty winters behind you, yet tonight your sled lies overturned in",
    " a drift, and your supplies are strewn across the snow, already half buried.",
    " The path home is hidden, and there is little hope of ever finding it again.",
    " Then, far off, a faint light flickers. Is it hope, or a trick of the storm?",
};

// Rows 15 to 21.
constexpr std::array<std::string_view, 7> prologueCabin = {
    " You struggle on toward the light, step after aching step, until a small cabin",
    " rises out of the whiteness, its logs grey and weathered by a hundred winters.",
    " As you draw close, the door swings open on its own, as if expecting you.",
    " Inside, strange markings crawl across the walls, and the air smells of pine",
    " and cinnamon, while hushed whispers drift in on the wind. This is no ordinary",
    " shelter. It hides marvels and dangers alike, and a mystery that waits at the",
    " storm's heart.",
};

// Rows 23 and 24.
constexpr std::array<std::string_view, 2> prologueQuestion = {
    " Will you uncover the secret of this cabin, or will the frozen tundra claim you",
    " forever? Tonight, your adventure begins.",
};

}  // namespace

void showPrologue(screen::TextScreen& screen) {
    for (int row = 1; row <= 4; ++row) screen.printLine("");
    screen.printLine("__Prologue" + std::string(69, '_'));
    screen.printLine("");
    printLines(screen, prologueOpening);
    screen.printLine("");
    printLines(screen, prologueCabin);
    screen.printLine("");
    printLines(screen, prologueQuestion);
    screen.printLine("");
    screen.printLine(" Press 'Enter' to Begin Your Descent into the Tundra Lantern Tale." + std::string(13, ' '));
    screen.waitForKey();
}

}  // namespace game
