// The headless game driver used by the game tests.
#include "tests/game_run.h"

#include "game/game.h"
#include "screen/program_end.h"

namespace testing_support {

GameRun::Outcome GameRun::run() {
    try {
        game::runGame(screen);
    } catch (const screen::ProgramEnd& end) {
        exitStatus_ = end.exitStatus;
        return Outcome::ended;
    } catch (const screen::HeadlessStopped&) {
        return Outcome::stopped;
    }
}

double GameRun::closePrologue(double at) {
    frontEnd.tap(at, screen::characterKey('\r'));
    return at + 0.5;
}

double GameRun::enter(double at, std::string_view line) {
    double after = frontEnd.type(at, line, keyGap);
    frontEnd.tap(after, screen::characterKey('\r'));
    return after + 0.5;
}

std::string GameRun::shownText() const {
    return frontEnd.shownGrid() ? screen::gridToText(*frontEnd.shownGrid()) : std::string{};
}

std::string GameRun::shownRow(int row) const {
    return frontEnd.shownGrid() ? screen::rowBytes(*frontEnd.shownGrid(), row) : std::string{};
}

}  // namespace testing_support
