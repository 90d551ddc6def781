// Micro-benchmarks of the game's hot paths: the prompt's passes and the turn redraw, on the
// headless front end and through the terminal's frame diff.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include "game/game.h"
#include "game/timed_input.h"
#include "screen/headless/headless_front_end.h"
#include "screen/terminal/frame_writer.h"
#include "world/map.h"
#include "world/room_catalogue.h"

namespace {

constexpr int passesPerSecond = 30;

// Hands every presented frame to the terminal's frame writer, which writes to /dev/null.
class TerminalDiff {
public:
    TerminalDiff()
        : devNull_(::open("/dev/null", O_WRONLY)),
          writer_(devNull_, screen::TerminalStyle{}, screen::TerminalSize{30, 80}) {}
    ~TerminalDiff() { ::close(devNull_); }
    void attach(screen::HeadlessFrontEnd& frontEnd) {
        frontEnd.onPresent = [this](const screen::Frame& frame) { writer_.show(frame.cells, frame.title); };
    }
    const screen::OutputCounters& counters() const { return writer_.counters(); }

private:
    int devNull_;
    screen::FrameWriter writer_;
};

void drawTurn(screen::TextScreen& screen, const game::GameState& state) {
    game::drawTurnHeader(screen, state);
    world::describeRoom(screen, state.currentRoom);
    screen.printText("> ");
}

game::GameState startingState() {
    game::GameState state;
    world::fillExitHints(state);
    return state;
}

// One pass of the prompt: restore, echo, countdown, present. Measured over ten seconds of
// passes at the idle prompt, Enter ending the last one; every pass runs, as while keys come.
void promptPasses(benchmark::State& state, bool throughTerminal) {
    TerminalDiff terminal;
    game::GameState gameState = startingState();
    for (auto _ : state) {
        screen::HeadlessFrontEnd frontEnd;
        if (throughTerminal) terminal.attach(frontEnd);
        screen::TextScreen screen(frontEnd, screen::Pacing::everyPass);
        screen.openScreen();
        drawTurn(screen, gameState);
        gameState.deadline = screen.clockSeconds() + 7200;
        frontEnd.tap(10.0, screen::characterKey('\r'));
        benchmark::DoNotOptimize(game::readTimedCommand(screen, gameState));
    }
    state.SetItemsProcessed(state.iterations() * 10 * passesPerSecond);
    if (throughTerminal) state.counters["bytes/10s"] = benchmark::Counter(
        static_cast<double>(terminal.counters().bytes), benchmark::Counter::kAvgIterations);
}

void BM_PromptPassHeadless(benchmark::State& state) { promptPasses(state, false); }
void BM_PromptPassTerminal(benchmark::State& state) { promptPasses(state, true); }

// A whole turn redraw, walking through the rooms, then presented.
void turnRedraws(benchmark::State& state, bool throughTerminal) {
    TerminalDiff terminal;
    screen::HeadlessFrontEnd frontEnd;
    if (throughTerminal) terminal.attach(frontEnd);
    screen::TextScreen screen(frontEnd);
    screen.openScreen();
    game::GameState gameState = startingState();
    int room = 0;
    for (auto _ : state) {
        gameState.currentRoom = room % game::roomCount + 1;
        ++room;
        drawTurn(screen, gameState);
        screen.presentScreen();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TurnRedrawHeadless(benchmark::State& state) { turnRedraws(state, false); }
void BM_TurnRedrawTerminal(benchmark::State& state) { turnRedraws(state, true); }

}  // namespace

BENCHMARK(BM_PromptPassHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PromptPassTerminal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TurnRedrawHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnRedrawTerminal)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
