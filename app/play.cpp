// Wires a front end to the text screen and the game.
#include "app/play.h"

#include "game/game.h"
#include "screen/program_end.h"
#include "screen/text_screen.h"

namespace app {

int play(screen::FrontEnd& frontEnd) {
    screen::TextScreen screen(frontEnd);
    try {
        game::runGame(screen);
    } catch (const screen::ProgramEnd& end) {
        return end.exitStatus;
    }
}

}  // namespace app
