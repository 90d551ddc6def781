// The game waiting for the player, as the text screen tells a front end, and the plain text
// front end on it: the time running out while it waits for a line, on a clock that runs fast.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/game.h"
#include "screen/plain/plain_front_end.h"
#include "screen/program_end.h"
#include "screen/text_screen.h"
#include "tests/game_run.h"

namespace {

using screen::InputWait;
using testing_support::GameRun;

TEST(AwaitingInput, NoLineWaitIsAnnouncedWhileTypedKeysAreQueued) {
    GameRun run;
    double at = run.closePrologue();
    run.frontEnd.type(at, "north", 0.0);  // five keys at once, taken one a pass
    std::vector<std::string> promptsAfterTyping;
    run.frontEnd.onAwaitingInput = [&](const screen::Wait& wait) {
        if (wait.kind == InputWait::line && run.frontEnd.now() >= at)
            promptsAfterTyping.push_back(run.frontEnd.commandLineSaid());
    };
    run.frontEnd.stopAt(at + 2.0);
    EXPECT_EQ(run.run(), GameRun::Outcome::stopped);
    ASSERT_FALSE(promptsAfterTyping.empty());
    for (const std::string& prompt : promptsAfterTyping) EXPECT_EQ(prompt, "NORTH");
}

TEST(LineEntered, EachLineEnteredAtThePromptIsToldOnce) {
    GameRun run;
    double at = run.closePrologue();
    at = run.enter(at, "n");
    at = run.enter(at, "");
    run.frontEnd.type(at, "west\r", 0.0);  // all at once: Enter is taken in the pass after "west"
    std::vector<std::string> told;
    run.frontEnd.onLineEntered = [&](std::string_view line) { told.emplace_back(line); };
    run.frontEnd.stopAt(at + 3.0);
    EXPECT_EQ(run.run(), GameRun::Outcome::stopped);
    EXPECT_EQ(told, (std::vector<std::string>{"N", "", "WEST"}));
}

// The real plain front end, its input a pipe the test holds, its output a file.
class PlainTimeOut : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(pipe(input_), 0);
        std::FILE* file = std::tmpfile();
        ASSERT_NE(file, nullptr);
        output_ = dup(fileno(file));
        std::fclose(file);
    }
    // On every way out of a test, a failed assertion too: the end of input ends the game at
    // whatever it waits for, and its thread is joined.
    void TearDown() override {
        if (input_[1] >= 0) close(input_[1]);
        input_[1] = -1;
        if (game_.joinable()) game_.join();
        for (int fd : {input_[0], output_})
            if (fd >= 0) close(fd);
    }

    // Plays the game on the plain front end in a thread of its own; its exit status in status_.
    void play(const screen::PlainTextEnds& ends) {
        game_ = std::thread([this, ends] {
            auto frontEnd = screen::openPlainFrontEnd(ends);
            screen::TextScreen textScreen(*frontEnd);
            try {
                game::runGame(textScreen);
            } catch (const screen::ProgramEnd& end) {
                status_ = end.exitStatus;
            }
        });
    }

    // Ends the input and waits for the game to end.
    void endInput() {
        close(input_[1]);
        input_[1] = -1;
        game_.join();
    }

    std::string written() const {
        std::string text;
        char buffer[4096];
        for (off_t at = 0;;) {
            ssize_t got = pread(output_, buffer, sizeof buffer, at);
            if (got <= 0) return text;
            text.append(buffer, static_cast<std::size_t>(got));
            at += got;
        }
    }

    int input_[2] = {-1, -1};
    int output_ = -1;
    std::thread game_;
    std::atomic<int> status_ = -1;
};

TEST_F(PlainTimeOut, TheGameOverScreenIsPrintedWhileTheGameWaitsForALine) {
    // An hour of the clock in each real second: the two hours run out in about two seconds.
    screen::PlainTextEnds ends{input_[0], output_, true, false, 3600.0, 10 * 3600.0};
    ASSERT_EQ(write(input_[1], "\n", 1), 1);  // the prologue's key; then nothing, input open
    play(ends);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (written().find("Press any key to continue") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    std::string text = written();
    // The prompt with the time left, then the game over, with no line typed between.
    std::size_t gameOver = text.find("] > \n\nGame Over\n");
    ASSERT_NE(gameOver, std::string::npos) << text;
    EXPECT_EQ(text.substr(text.rfind('\n', gameOver) + 1, 2), "[1") << text;
    EXPECT_NE(text.find("Press any key to continue"), std::string::npos) << text;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    // The end of input is the closing prompt's key.
    endInput();
    EXPECT_EQ(status_, 0);
}

}  // namespace
