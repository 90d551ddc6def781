// The text screen service: the 80 x 30 grid with its cursor and printing rules, the spare page,
// the refresh modes, the two key queues, loop pacing, the clock and the closing prompt.
// Every rule lives here once; front ends only show frames, report keys, tell time and wait.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screen/cell.h"
#include "screen/front_end.h"
#include "screen/icon.h"
#include "screen/words.h"

namespace screen {

// How limitRate treats passes that would show nothing new: it sleeps through them, or, for
// tests that hold the two schedules side by side, runs every one of them.
enum class Pacing { skipQuietPasses, everyPass };

class TextScreen {
public:
    static constexpr std::size_t characterQueueCapacity = 15;
    static constexpr std::size_t keyCodeQueueCapacity = 8191;

    explicit TextScreen(FrontEnd& frontEnd, Pacing pacing = Pacing::skipQuietPasses);
    TextScreen(const TextScreen&) = delete;
    TextScreen& operator=(const TextScreen&) = delete;

    void openScreen();
    void setWindowTitle(std::string_view title);
    void setWindowIcon(const Icon& icon);
    void setColors(int foreground, int background);
    void clearScreen();

    void printText(std::string_view text);
    void printLine(std::string_view text);
    void moveCursor(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return held_ ? 1 : column_; }

    void saveScreen() { sparePage_ = grid_; }
    void restoreScreen();

    // Character queue: one byte, or the byte 0 and a scan code; empty when nothing waits.
    std::string pollKey();
    // `cue`: whether the screen says itself what to press, for the front ends that show words.
    std::string waitForKey(KeyCue cue = KeyCue::onScreen);
    // Key-code queue: positive for a press, negative for a release, 0 when empty.
    int pollKeyCode();

    void limitRate(int passesPerSecond);
    // As limitRate, for a loop whose coming passes would show the frame it just presented for
    // as long as no key arrives and frameUnchangedAt holds for the clock reading a pass would
    // take. Those passes are slept through: the loop resumes at the first pass due after a key
    // event, or at the first whose reading fails the test, on the rhythm it would have kept.
    void limitRate(int passesPerSecond, const std::function<bool(double clockReading)>& frameUnchangedAt);
    // Presents the screen now and leaves it shown until autoRefresh.
    void presentScreen();
    void autoRefresh() { automaticRefresh_ = true; }

    // Local time of day in seconds, to the nearest tenth. It keeps counting past 86,400
    // instead of falling back at midnight, and follows a monotonic clock, so wall-clock
    // steps never move it.
    double clockSeconds();

    [[noreturn]] void finishProgram();

    // The words channel: what the screen shows, said as it is drawn, for the front ends that
    // show words. What a screen says goes to them when the game waits on it; a screen at the
    // prompt that repeats what the last prompt's screen said last is not told again.
    void sayHeading(std::string_view text);
    void sayPassage(std::string_view text);
    void sayWaysOut(WaysOut ways);
    // When the time runs out, as a reading of clockSeconds.
    void sayDeadline(double clockReading);
    // The line at the prompt as echoed while the player types, and the line once entered.
    void sayCommandLine(std::string_view typed);
    void sayLineEntered(std::string_view line);
    // No more input will come, and no key waits: the game may answer as if the player quit.
    bool inputEnded() const { return inputEnded_ && keyCodes_.empty() && characters_.empty(); }

    // Read access for front ends and tests.
    const Grid& grid() const { return grid_; }
    bool refreshIsAutomatic() const { return automaticRefresh_; }
    std::size_t pendingCharacters() const { return characters_.size(); }

private:
    class Sink final : public EventSink {
    public:
        explicit Sink(TextScreen& screen) : screen_(screen) {}
        void keyEvent(const KeyEvent& key) override { screen_.takeKey(key); }
        std::size_t keyEventRoom() const override { return screen_.keyEventRoom(); }
        void closeRequested() override { screen_.closeRequested_ = true; }
        void failed() override { screen_.failed_ = true; }
        void inputEnded() override { screen_.inputEnded_ = true; }

    private:
        TextScreen& screen_;
    };

    void takeKey(const KeyEvent& key);
    void announceWait(InputWait kind, KeyCue cue);
    std::size_t keyEventRoom() const;
    void putCharacter(std::uint8_t byte);
    void newLine();
    void blankRow(int row);  // in the current background colour
    void markChanged() { changed_ = true; }

    // Talking to the front end. Both refresh the window when automatic refresh is due.
    void pollEvents();
    void waitUntil(double wakeAt, bool returnOnKey);
    void sleepThroughQuietPasses(double period, const std::function<bool(double)>& frameUnchangedAt);
    double clockReadingAt(double secondsSinceStart) const;
    void refreshIfDue(double now);
    void present();
    void endIfCloseRequested();

    FrontEnd& frontEnd_;
    Sink sink_{*this};

    Grid grid_;
    Grid sparePage_;
    std::uint8_t foreground_ = brightWhite;
    std::uint8_t background_ = black;
    int row_ = 1;
    int column_ = 1;
    bool held_ = false;

    std::string title_;
    std::optional<Icon> icon_;
    bool automaticRefresh_ = true;
    bool changed_ = true;
    double lastPresentAt_ = -1.0;

    std::deque<std::string> characters_;
    std::deque<int> keyCodes_;
    std::uint64_t keysArrived_ = 0;
    bool closeRequested_ = false;
    bool inputEnded_ = false;
    bool failed_ = false;
    // The game waits for the character queue, and reads no key codes until a key comes.
    bool awaitingCharacter_ = false;

    Said saying_;      // said since the game last waited
    Said lastPrompt_;  // what the screen of the last prompt said, as told

    Pacing pacing_;
    double rateMark_ = 0.0;
    double timeOfDayAtStart_;
};

}  // namespace screen
