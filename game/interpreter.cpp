// Normalising a typed line and handing it to the first handler that knows it.
#include "game/interpreter.h"

#include <algorithm>

#include "game/endings.h"
#include "game/help_screens.h"
#include "objects/object_commands.h"
#include "world/map.h"

namespace game {

namespace {

// Turns a typed line into one step of the turn: the line is normalised, kept in the game state,
// and compared as a whole with the fixed words before movement and then object commands get their
// try. The first match wins, so the order of the tests matters. A line that nothing knows ends the
// turn without a message from here.
bool isOneOf(std::string_view command, std::initializer_list<std::string_view> texts) {
    return std::find(texts.begin(), texts.end(), command) != texts.end();
}

}  // namespace

std::string normaliseCommand(std::string_view line) {
    std::string command(line);
    for (char& byte : command)
        if (byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
    // For an empty or all-space line the search gives npos, and npos + 1 wraps to 0, so everything
    // is erased. Inner spaces stay: " take  spear " becomes "TAKE  SPEAR".
    command.erase(command.find_last_not_of(' ') + 1);
    command.erase(0, command.find_first_not_of(' '));
    return command;
}

void runCommandStep(screen::TextScreen& screen, GameState& state, std::string_view line) {
    state.command = normaliseCommand(line);
    const std::string& command = state.command;
    if (isOneOf(command, {"END", "QUIT", "EXIT", "Q"})) {
        showFarewellScreen(screen);
    } else if (isOneOf(command, {"HELP", "H"})) {
        showHelpScreen(screen);
    } else if (isOneOf(command, {"INVENTORY", "INV", "ITEMS", "I"})) {
        showInventoryScreen(screen, state);
    } else if (!world::handleMove(state, command)) {
        if (objects::handleObjectCommand(screen, state, command) == objects::Outcome::victory)
            showVictoryScreen(screen);
    }
}

}  // namespace game
