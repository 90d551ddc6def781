// The object commands, tried in a fixed order against the whole normalised line.
#include "objects/object_commands.h"

#include "layout/layout.h"
#include "objects/item_screens.h"
#include "world/room_catalogue.h"

namespace objects {

namespace {

void takeGoldenSpear(screen::TextScreen& screen, game::GameState& state) {
    state.hasGoldenSpear = 1;
    constexpr std::string_view taken = "-You take the Golden Spear.";
    screen.printLine(taken);
    screen.sayPassage(taken);
    // Held like an item screen, or the turn's redraw would wipe the line unread.
    layout::awaitKeyPress(screen, screen::KeyCue::none);
}

}  // namespace

Outcome handleObjectCommand(screen::TextScreen& screen, game::GameState& state, std::string_view command) {
    if (command == "EXAMINE LANTERN") {
        if (state.hasLantern == 1) showItemScreen(screen, lanternScreen);
    } else if (command == "EXAMINE HUNTING KNIFE") {
        if (state.hasKnife == 1) showItemScreen(screen, huntingKnifeScreen);
    } else if (command == "EXAMINE DRIED HERBS") {
        if (state.currentRoom == world::winterAltar) showItemScreen(screen, driedHerbsScreen);
    } else if (command == "EXAMINE WOMAN") {
        if (state.currentRoom == world::snowCoveredBridge) showItemScreen(screen, altheaScreen);
    } else if (command == "TAKE GOLDEN SPEAR") {
        if (state.currentRoom == world::shepherdsRock && state.hasGoldenSpear == 0) takeGoldenSpear(screen, state);
    } else if (command == "KICK OPEN DOOR" || command == "KICK DOOR") {
        if (state.currentRoom == world::glacierThroneGallery && state.hasKnife == 1) return Outcome::victory;
    }
    return Outcome::turnOver;
}

}  // namespace objects
