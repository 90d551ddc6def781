// The headless game driver used by the game tests.
#include "tests/game_run.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

#include "game/game.h"
#include "layout/layout.h"
#include "world/map.h"
#include "screen/program_end.h"

namespace testing_support {

// Plays a scripted game without a window. The input helpers put keys on the front end's virtual
// clock and return the moment from which the next step can be scheduled; run() then plays the
// script through the real game, so the script must be laid out before it. The shown helpers read
// the last frame presented, so they belong in checks scheduled with at() or after the run.
GameRun::Outcome GameRun::run() {
    // Changes only when ProgramEnd arrives; otherwise exitStatus_ keeps its -1.
    Outcome outcome = Outcome::stopped;
    try {
        game::runGame(screen);
    } catch (const screen::ProgramEnd& end) {
        exitStatus_ = end.exitStatus;
        outcome = Outcome::ended;
    } catch (const screen::HeadlessStopped&) {
    }
    EXPECT_EQ(frontEnd.checksNotRun(), 0u) << "checks scheduled with at() were never reached";
    return outcome;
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

double GameRun::walkTo(double at, int room) {
    // The route is counted from room 1, so the player must still be there.
    for (char move : shortestRoute(1, room)) at = enter(at, std::string(1, move));
    return at;
}

std::string shortestRoute(int from, int to) {
    const std::map<world::Direction, char> letters = {{world::Direction::north, 'N'},
                                                      {world::Direction::east, 'E'},
                                                      {world::Direction::south, 'S'},
                                                      {world::Direction::west, 'W'}};
    std::map<int, std::string> routes{{from, ""}};
    std::queue<int> todo;
    todo.push(from);
    while (!todo.empty()) {
        int room = todo.front();
        todo.pop();
        for (world::Direction direction : world::allDirections) {
            int next = world::passage(room, direction);
            // Rooms are visited nearest first, so the first route to reach a room is a shortest
            // one and later ones are ignored; 0 means no passage.
            if (next && !routes.count(next)) {
                routes[next] = routes[room] + letters.at(direction);
                todo.push(next);
            }
        }
    }
    // Empty both when the rooms are the same and when no route exists.
    return routes.count(to) ? routes[to] : std::string{};
}

std::string GameRun::shownText() const {
    return frontEnd.shownGrid() ? screen::gridToText(*frontEnd.shownGrid()) : std::string{};
}

std::string GameRun::shownRow(int row) const {
    return frontEnd.shownGrid() ? screen::rowBytes(*frontEnd.shownGrid(), row) : std::string{};
}

std::string GameRun::shownWithoutCountdown() const {
    std::string text;
    for (int row = 1; row <= screen::screenRows; ++row)
        if (row != layout::countdownRow) text += shownRow(row) + "\n";
    return text;
}

std::string GameRun::shownCountdown() const {
    // Columns count from 1 and substr from 0. A frame must already have been shown.
    return shownRow(layout::countdownRow).substr(layout::countdownColumn - 1, 14);
}

}  // namespace testing_support
