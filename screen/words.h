// The game's words for what it shows, said beside the drawing: what the front ends that show
// words (plain lines, the page's text and its news for screen readers) read instead of glyphs.
// It knows no game: headings, passages, ways out, waits.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace screen {

// The ways out of where the player stands.
struct WaysOut {
    bool north = false;
    bool east = false;
    bool south = false;
    bool west = false;

    bool operator==(const WaysOut&) const = default;
};

// The ways in words, north first, then east, south and west: "north", "north and south",
// "north, east and west"; "" when there is none.
std::string waysInWords(WaysOut ways);

// A title (a heading) or a passage of prose, or one line of a table, unwrapped. Text is code
// page 437 bytes, as the screen shows it.
struct Passage {
    bool heading = false;
    std::string text;

    bool operator==(const Passage&) const = default;
};

// What a screen says, in the order said.
struct Said {
    std::vector<Passage> passages;
    std::optional<WaysOut> waysOut;  // where the screen shows the ways out

    bool empty() const { return passages.empty() && !waysOut; }
    bool operator==(const Said&) const = default;
};

// What the game waits for when it waits for the player: a command line, typed at the prompt
// key by key, or one key.
enum class InputWait { line, key };

// Whether a screen waited on for one key says itself what to press.
enum class KeyCue { onScreen, none };

// A wait for the player, and what its screen says that the player has not been told: nothing
// when the game comes back, with the same words, to the screen of the last prompt.
struct Wait {
    InputWait kind;
    KeyCue cue;
    const Said& news;
};

}  // namespace screen
