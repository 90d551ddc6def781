// Plays the game to each of its three endings through the headless front end; for memcheck.
#include <cstdio>
#include <string>

#include "tests/game_run.h"

namespace {

using testing_support::GameRun;

// Plays the whole script queued on the game and prints the outcome. Only Outcome::ended counts as
// true, so a game that stops without reaching its ending fails.
bool ends(GameRun& game, const char* name) {
    bool ended = game.run() == GameRun::Outcome::ended;
    std::printf("%s: %s\n", name, ended ? "ended" : "did not end");
    return ended;
}

bool farewell() {
    GameRun game;
    // Times thread through the script: each enter returns the time from which the next key or
    // command is placed.
    double at = game.enter(game.closePrologue(), "help");
    game.frontEnd.tap(at, screen::characterKey(' '));
    at = game.enter(at + 0.5, "inventory");
    game.frontEnd.tap(at, screen::characterKey(' '));
    at = game.enter(at + 0.5, "quit");
    game.frontEnd.tap(at, screen::characterKey(' '));
    return ends(game, "farewell");
}

bool gameOver() {
    GameRun game;
    double at = game.enter(game.closePrologue(), "examine lantern");
    // The clock jumps forward by 7300.0, so the two keys below are timed from the far side of the
    // leap.
    game.frontEnd.leap(at, 7300.0);
    game.frontEnd.tap(at + 7300.0, screen::characterKey(' '));
    game.frontEnd.tap(at + 7301.0, screen::characterKey(' '));
    return ends(game, "game over");
}

bool victory() {
    GameRun game;
    double at = game.walkTo(game.closePrologue(), 15);
    at = game.enter(at, "take golden spear");
    game.frontEnd.tap(at, screen::characterKey(' '));
    at += 0.5;
    for (char move : testing_support::shortestRoute(15, 36)) at = game.enter(at, std::string(1, move));
    at = game.enter(at, "kick door");
    game.frontEnd.tap(at, screen::characterKey(' '));
    game.frontEnd.tap(at + 1.0, screen::characterKey(' '));
    return ends(game, "victory");
}

}  // namespace

int main() {
    bool allEnded = farewell();
    // The call stands left of && so that it runs even after an earlier failure; the other way
    // round, short-circuiting would skip it.
    allEnded = gameOver() && allEnded;
    allEnded = victory() && allEnded;
    return allEnded ? 0 : 1;
}
