// Sleeping through quiet passes: the player sees exactly what every pass would have shown, and
// a game left alone wakes about once a second at the prompt and not at all on other screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "tests/game_run.h"

namespace {

using screen::characterKey;
using screen::Pacing;
using testing_support::GameRun;

constexpr double onePass = 1.0 / 30;
constexpr double prologueClosedAt = 1.0;
// The clock reading of the prologue's key plus two hours.
constexpr double deadline = prologueClosedAt + 7200.0;

// A picture the viewer saw, from the moment it first appeared.
struct ShownFrame {
    double at;
    screen::Grid cells;
};

// Fast typing with edits, a help screen, a key held down, a countdown minute boundary while idle, then a machine
// suspended for most of two hours (so that the test takes milliseconds) and the time running
// out while a line is being typed; the next key typed ends the game at the closing prompt.
void playAcrossTheInterestingMoments(GameRun& game) {
    screen::HeadlessFrontEnd& player = game.frontEnd;
    double at = game.closePrologue(prologueClosedAt);
    at = player.type(at, "nnx\b\b", 0.02);  // faster than one pass per entry
    player.tap(at, characterKey('\r'));
    at = game.enter(at + 0.5, "help");
    player.tap(at, characterKey(' '));
    at = player.type(at + 0.5, "look", 0.03);
    player.key(at + 0.5, characterKey('w'));  // held down, as a window reports it
    player.key(at + 0.8, characterKey('w', false));
    player.type(60.5, "\b\b\b\bsouth", 0.1);  // across 119:00 to 118:59
    player.leap(70.0, 7120.0);
    player.type(deadline - 4.0, "too late to finish this", 0.35);
}

// Every picture shown, and last the moment the program ended.
std::vector<ShownFrame> framesShown(Pacing pacing) {
    GameRun game(10 * 3600.0, pacing);
    std::vector<ShownFrame> shown;
    game.frontEnd.onPresent = [&](const screen::Frame& frame) {
        if (shown.empty() || !(shown.back().cells == frame.cells)) shown.push_back({game.frontEnd.now(), frame.cells});
    };
    playAcrossTheInterestingMoments(game);
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
    shown.push_back({game.frontEnd.now(), {}});
    return shown;
}

TEST(IdlePrompt, SleepingThroughQuietPassesShowsWhatEveryPassWouldShow) {
    std::vector<ShownFrame> everyPass = framesShown(Pacing::everyPass);
    std::vector<ShownFrame> skipping = framesShown(Pacing::skipQuietPasses);
    ASSERT_GT(everyPass.size(), 100u) << "the script shows the countdown move and the typing";
    ASSERT_EQ(screen::rowBytes(everyPass.end()[-2].cells, 1).substr(0, 11), "__Game Over");
    for (std::size_t i = 0; i < std::min(everyPass.size(), skipping.size()); ++i) {
        const ShownFrame& expected = everyPass[i];
        const ShownFrame& actual = skipping[i];
        ASSERT_EQ(screen::gridToText(actual.cells), screen::gridToText(expected.cells)) << "picture " << i;
        ASSERT_TRUE(actual.cells == expected.cells) << "colours of picture " << i;
        ASSERT_NEAR(actual.at, expected.at, onePass) << "picture " << i << ":\n" << screen::gridToText(actual.cells);
    }
    EXPECT_EQ(skipping.size(), everyPass.size());
}

// How often the program woke between two moments of a game that stops at the end.
struct QuietStretch {
    const char* name;
    std::function<void(GameRun&)> script;  // leaves the game at the screen measured from 10 s
    double seconds;
    int fewestWakeUps;
    int mostWakeUps;
};

TEST(IdlePrompt, WakesOnlyWhenTheScreenCanChange) {
    const double from = 10.0;
    for (const QuietStretch& stretch : {
             QuietStretch{"prompt, a minute", [](GameRun& game) { game.closePrologue(prologueClosedAt); }, 60.0, 60, 61},
             QuietStretch{"help screen, an hour",
                          [](GameRun& game) { game.enter(game.closePrologue(prologueClosedAt), "help"); }, 3600.0, 0, 0},
             QuietStretch{"prologue, an hour", [](GameRun&) {}, 3600.0, 0, 0},
         }) {
        GameRun game;
        stretch.script(game);
        int wakeUps = 0;
        game.frontEnd.onWakeUp = [&](double at) { wakeUps += at >= from && at < from + stretch.seconds; };
        game.frontEnd.at(from + stretch.seconds + 0.5, [] {});  // keeps the clock running that long
        game.frontEnd.stopAt(from + stretch.seconds + 1.0);
        EXPECT_EQ(game.run(), GameRun::Outcome::stopped) << stretch.name;
        EXPECT_GE(wakeUps, stretch.fewestWakeUps) << stretch.name;
        EXPECT_LE(wakeUps, stretch.mostWakeUps) << stretch.name;
    }
}

TEST(IdlePrompt, TwoHoursToTheTimeOutAndTheClosingPromptCostAboutOneWakeUpASecond) {
    GameRun game;
    game.closePrologue(prologueClosedAt);
    const double keyAt = deadline + 600.0;
    game.frontEnd.tap(keyAt, characterKey(' '));
    int toTheTimeOut = 0;
    int atTheClosingPrompt = 0;
    game.frontEnd.onWakeUp = [&](double at) {
        if (at <= deadline) ++toTheTimeOut;
        if (at >= deadline + 0.5) ++atTheClosingPrompt;
    };
    EXPECT_EQ(game.run(), GameRun::Outcome::ended);
    EXPECT_NEAR(game.frontEnd.now(), keyAt, 1e-9) << "the key ends the game at once";
    EXPECT_GE(toTheTimeOut, 7200);
    EXPECT_LE(toTheTimeOut, 7300);
    EXPECT_LE(atTheClosingPrompt, 1) << "only the key wakes the closing prompt";
}

}  // namespace
