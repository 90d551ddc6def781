// The text screen service; see text_screen.h for what the game relies on.
#include "screen/text_screen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "screen/program_end.h"

namespace screen {

namespace {

// Automatic refresh shows changes at most this often.
constexpr double minimumFrameGap = 1.0 / 60.0;
// limitRate stops catching up when a pass comes this much later than planned.
constexpr double lateTolerance = 0.032;
// A loop that declares its passes quiet sleeps through at most this many at once, then looks
// again, so a test that never fails cannot hide a pass for long.
constexpr int mostQuietPassesAtOnce = 1800;

constexpr double never = std::numeric_limits<double>::infinity();

}  // namespace

TextScreen::TextScreen(FrontEnd& frontEnd, Pacing pacing)
    : frontEnd_(frontEnd), pacing_(pacing), timeOfDayAtStart_(frontEnd.timeOfDayAtStart()) {}

void TextScreen::openScreen() {
    grid_.fill(Cell{' ', foreground_, background_});
    row_ = 1;
    column_ = 1;
    held_ = false;
    markChanged();
}

void TextScreen::setWindowTitle(std::string_view title) {
    title_ = title;
    markChanged();
}

void TextScreen::setWindowIcon(const Icon& icon) {
    icon_ = icon;
    markChanged();
}

void TextScreen::setColors(int foreground, int background) {
    foreground_ = static_cast<std::uint8_t>(foreground & 15);
    background_ = static_cast<std::uint8_t>(background & 15);
}

void TextScreen::clearScreen() { openScreen(); }

void TextScreen::printText(std::string_view text) {
    if (text.empty()) return;
    bool fitsInRow = column_ + static_cast<int>(text.size()) - 1 <= screenColumns;
    if (held_ || (column_ > 1 && !fitsInRow)) newLine();
    for (std::size_t i = 0; i < text.size(); ++i) {
        putCharacter(static_cast<std::uint8_t>(text[i]));
        if (column_ < screenColumns) {
            ++column_;
        } else if (i + 1 < text.size()) {
            newLine();
        } else {
            held_ = true;  // the next text starts on the next row, with no blank row between
        }
    }
}

void TextScreen::printLine(std::string_view text) {
    printText(text);
    newLine();
}

void TextScreen::moveCursor(int row, int column) {
    row_ = std::clamp(row, 1, screenRows);
    column_ = std::clamp(column, 1, screenColumns);
    held_ = false;
}

void TextScreen::putCharacter(std::uint8_t byte) {
    grid_.at(row_, column_) = Cell{byte, foreground_, background_};
    markChanged();
}

void TextScreen::newLine() {
    held_ = false;
    column_ = 1;
    if (row_ < screenRows) {
        ++row_;
        return;
    }
    for (int row = 1; row < screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column)
            grid_.at(row, column) = grid_.at(row + 1, column);
    blankRow(screenRows);
}

void TextScreen::blankRow(int row) {
    for (int column = 1; column <= screenColumns; ++column) grid_.at(row, column) = Cell{' ', foreground_, background_};
    markChanged();
}

void TextScreen::restoreScreen() {
    grid_ = sparePage_;
    markChanged();
}

void TextScreen::takeKey(const KeyEvent& key) {
    ++keysArrived_;
    if (keyCodes_.size() == keyCodeQueueCapacity) keyCodes_.pop_front();
    keyCodes_.push_back(key.keyCode());

    if (!key.pressed || key.kind == KeyKind::modifier) return;
    if (characters_.size() == characterQueueCapacity) return;
    if (key.kind == KeyKind::character)
        characters_.emplace_back(1, static_cast<char>(key.character));
    else
        characters_.push_back(std::string{'\0', static_cast<char>(key.scanCode)});
}

// While the game waits for a character, the key codes it will not read until then may make way
// for new ones, as the queue's rule has it; otherwise the room left is what the queue can take.
std::size_t TextScreen::keyEventRoom() const {
    return awaitingCharacter_ ? keyCodeQueueCapacity : keyCodeQueueCapacity - keyCodes_.size();
}

std::string TextScreen::pollKey() {
    pollEvents();
    if (characters_.empty()) return {};
    std::string entry = std::move(characters_.front());
    characters_.pop_front();
    return entry;
}

std::string TextScreen::waitForKey(KeyCue cue) {
    pollEvents();
    while (characters_.empty()) {
        announceWait(InputWait::key, cue);
        awaitingCharacter_ = true;
        waitUntil(never, true);
        awaitingCharacter_ = false;
    }
    return pollKey();
}

int TextScreen::pollKeyCode() {
    pollEvents();
    if (keyCodes_.empty()) return 0;
    int code = keyCodes_.front();
    keyCodes_.pop_front();
    return code;
}

void TextScreen::limitRate(int passesPerSecond) {
    double period = 1.0 / passesPerSecond;
    double now = frontEnd_.secondsSinceStart();
    if (now > rateMark_ + period + lateTolerance) {
        rateMark_ = now;
        pollEvents();
        return;
    }
    rateMark_ += period;
    waitUntil(rateMark_, false);
}

void TextScreen::limitRate(int passesPerSecond, const std::function<bool(double)>& frameUnchangedAt) {
    // The loop waits for key codes and has shown all it has: the player is at the prompt.
    if (keyCodes_.empty()) announceWait(InputWait::line, KeyCue::onScreen);
    if (pacing_ == Pacing::skipQuietPasses) sleepThroughQuietPasses(1.0 / passesPerSecond, frameUnchangedAt);
    limitRate(passesPerSecond);
}

// Sleeps until a key event or the first pass that may show something new, then leaves the mark
// on the last pass not run, so that limitRate goes on exactly as if every pass had run.
void TextScreen::sleepThroughQuietPasses(double period, const std::function<bool(double)>& frameUnchangedAt) {
    if (!keyCodes_.empty()) return;
    if (frontEnd_.secondsSinceStart() > rateMark_ + period + lateTolerance) return;  // it runs at once
    double lastQuiet = rateMark_;
    int quietPasses = 0;
    while (quietPasses < mostQuietPassesAtOnce && frameUnchangedAt(clockReadingAt(lastQuiet + period))) {
        lastQuiet += period;
        ++quietPasses;
    }
    if (quietPasses == 0) return;

    waitUntil(lastQuiet + period, true);
    double now = frontEnd_.secondsSinceStart();
    while (rateMark_ < lastQuiet && rateMark_ + period < now) rateMark_ += period;
}

void TextScreen::presentScreen() {
    present();
    automaticRefresh_ = false;
}

double TextScreen::clockSeconds() { return clockReadingAt(frontEnd_.secondsSinceStart()); }

double TextScreen::clockReadingAt(double secondsSinceStart) const {
    // nearbyint rounds an exact half to the even neighbour.
    return std::nearbyint((timeOfDayAtStart_ + secondsSinceStart) * 10.0) / 10.0;
}

void TextScreen::finishProgram() {
    constexpr std::string_view closingPrompt = "Press any key to continue";
    blankRow(screenRows);
    moveCursor(screenRows, 1);
    printText(closingPrompt);
    sayPassage(closingPrompt);

    pollEvents();
    characters_.clear();
    automaticRefresh_ = true;

    awaitingCharacter_ = true;
    for (;;) {
        announceWait(InputWait::key, KeyCue::onScreen);
        waitUntil(never, true);
        if (characters_.empty()) continue;
        frontEnd_.gameEnded();
        throw ProgramEnd{0};
    }
}

void TextScreen::sayHeading(std::string_view text) { saying_.passages.push_back({true, std::string(text)}); }

void TextScreen::sayPassage(std::string_view text) { saying_.passages.push_back({false, std::string(text)}); }

void TextScreen::sayWaysOut(WaysOut ways) { saying_.waysOut = ways; }

void TextScreen::sayDeadline(double clockReading) { frontEnd_.deadline(clockReading - timeOfDayAtStart_); }

void TextScreen::sayCommandLine(std::string_view typed) { frontEnd_.commandLine(typed); }

void TextScreen::sayLineEntered(std::string_view line) { frontEnd_.lineEntered(line); }

namespace {

// Whether `words` end with everything `tail` says, in order.
bool endsWith(const Said& words, const Said& tail) {
    if (tail.passages.size() > words.passages.size() || words.waysOut != tail.waysOut) return false;
    return std::equal(tail.passages.rbegin(), tail.passages.rend(), words.passages.rbegin());
}

}  // namespace

// What was said since the last wait is the news of this one, once. Back at the prompt with the
// words that ended the last prompt's screen (the same room after a command that changed
// nothing, or after a screen waited on for one key), there is nothing new to tell.
void TextScreen::announceWait(InputWait kind, KeyCue cue) {
    Said news = std::move(saying_);
    saying_ = {};
    if (kind == InputWait::line && !news.empty()) {
        if (!lastPrompt_.empty() && endsWith(lastPrompt_, news))
            news = {};
        else
            lastPrompt_ = news;
    }
    frontEnd_.awaitingInput(Wait{kind, cue, news});
}

void TextScreen::pollEvents() {
    double now = frontEnd_.secondsSinceStart();
    refreshIfDue(now);
    frontEnd_.deliverEvents(now, sink_);
    endIfCloseRequested();
}

void TextScreen::waitUntil(double wakeAt, bool returnOnKey) {
    std::uint64_t keysBefore = keysArrived_;
    for (;;) {
        double now = frontEnd_.secondsSinceStart();
        refreshIfDue(now);
        if (now >= wakeAt) {
            frontEnd_.deliverEvents(now, sink_);
            endIfCloseRequested();
            return;
        }
        double until = wakeAt;
        if (automaticRefresh_ && changed_) until = std::min(until, lastPresentAt_ + minimumFrameGap);
        frontEnd_.deliverEvents(until, sink_);
        endIfCloseRequested();
        if (returnOnKey && keysArrived_ != keysBefore) return;
    }
}

void TextScreen::refreshIfDue(double now) {
    if (automaticRefresh_ && changed_ && now >= lastPresentAt_ + minimumFrameGap) present();
}

void TextScreen::present() {
    frontEnd_.present(Frame{grid_, title_, icon_ ? &*icon_ : nullptr});
    changed_ = false;
    lastPresentAt_ = frontEnd_.secondsSinceStart();
}

void TextScreen::endIfCloseRequested() {
    if (failed_) throw ProgramEnd{1};
    if (closeRequested_) throw ProgramEnd{0};
}

}  // namespace screen
