// Drives the real game through the headless front end: keys in, virtual time, screen out.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "screen/grid_text.h"
#include "screen/headless/headless_front_end.h"
#include "screen/text_screen.h"

namespace testing_support {

// When the prologue's key is tapped in these helpers, and how long a typed line takes.
inline constexpr double prologueKeyAt = 1.0;
inline constexpr double keyGap = 0.1;

// The text filled with blanks to a whole row, as a row of the screen shows it.
inline std::string padded(std::string text) {
    text.resize(screen::screenColumns, ' ');
    return text;
}

// True when the text holds the word whole, not inside a longer one, in any mix of cases.
inline bool namesWord(std::string_view text, std::string_view word) {
    auto lower = [](std::string_view from) {
        std::string to(from);
        for (char& c : to) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return to;
    };
    const std::string haystack = lower(text);
    const std::string needle = lower(word);
    auto letterAt = [&haystack](std::size_t at) {
        return at < haystack.size() && std::isalpha(static_cast<unsigned char>(haystack[at]));
    };
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        if ((at == 0 || !letterAt(at - 1)) && !letterAt(at + needle.size())) return true;
    return false;
}

// The move letters of a shortest walk between two rooms.
std::string shortestRoute(int from, int to);

class GameRun {
public:
    enum class Outcome { ended, stopped };

    explicit GameRun(double timeOfDayAtStart = 10 * 3600.0, screen::Pacing pacing = screen::Pacing::skipQuietPasses)
        : frontEnd(timeOfDayAtStart), screen(frontEnd, pacing) {}

    // Runs the game until the program ends or the script runs out; a check scheduled with
    // frontEnd.at() that the run never reached fails the test.
    [[nodiscard]] Outcome run();
    int exitStatus() const { return exitStatus_; }

    // Taps Enter on the prologue; returns when the first prompt is surely up.
    double closePrologue(double at = prologueKeyAt);
    // Types a line and Enter; returns when the next screen is surely up.
    double enter(double at, std::string_view line);
    // Walks from the start to the room, one move a line.
    double walkTo(double at, int room);

    // The last frame the viewer was shown.
    std::string shownText() const;
    std::string shownRow(int row) const;
    // Every row of the last frame but the countdown's, which moves with time.
    std::string shownWithoutCountdown() const;
    // The countdown's fourteen columns in the last frame, from its place at the prompt.
    std::string shownCountdown() const;

    screen::HeadlessFrontEnd frontEnd;
    screen::TextScreen screen;

private:
    int exitStatus_ = -1;
};

}  // namespace testing_support
