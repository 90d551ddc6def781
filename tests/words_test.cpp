// What the game says it shows, as the front ends that show words hear it: each kind of screen
// through the real game on the headless front end, and every room's ways out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "screen/program_end.h"
#include "tests/game_run.h"
#include "world/map.h"
#include "world/room_catalogue.h"

namespace screen {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Passage
// rather than in the unnamed one below. A heading prints as "# Prologue", a plain passage as its
// bare text.
void PrintTo(const Passage& passage, std::ostream* out) { *out << (passage.heading ? "# " : "") << passage.text; }

}  // namespace screen

namespace {

using screen::InputWait;
using screen::KeyCue;
using screen::Passage;
using screen::WaysOut;
using testing_support::GameRun;

// The first member of Passage is the heading flag, so this and passage() differ only in that flag.
// Equality in the tests therefore covers the kind of passage as well as its words.
Passage heading(std::string text) { return {true, std::move(text)}; }
Passage passage(std::string text) { return {false, std::move(text)}; }

// One wait as told: its kind, its cue, and the news of its first pass.
struct Told {
    InputWait kind;
    KeyCue cue;
    // Empty news is meaningful: at a prompt it says that nothing new had to be told since the last
    // one.
    screen::Said news;
};

// Every wait the game announced, once each (a wait that goes on is told at its first pass,
// and a new prompt follows a line entered).
std::vector<Told> toldWhilePlaying(GameRun& run, GameRun::Outcome expected = GameRun::Outcome::stopped) {
    // The two callbacks set below refer to this vector and to lineEntered, both locals, so they
    // are good only during the run.run() call here. A GameRun handed to this function must not be
    // played again afterwards.
    std::vector<Told> told;
    // Tells a fresh prompt with nothing to say from the old prompt announced again. After "xyzzy"
    // the next wait is again a line wait with empty news, and only this flag makes it a new entry.
    bool lineEntered = false;
    run.frontEnd.onLineEntered = [&](std::string_view) { lineEntered = true; };
    run.frontEnd.onAwaitingInput = [&](const screen::Wait& wait) {
        // A wait continues the last one only if the kind is the same, there is no news and no line
        // came in between. The very first wait is recorded even when it is silent.
        bool goesOn = !told.empty() && told.back().kind == wait.kind && wait.news.empty() && !lineEntered;
        // Cleared once it has been read, so one entered line opens one new wait and later passes
        // of that wait are folded into it.
        lineEntered = false;
        if (!goesOn) told.push_back({wait.kind, wait.cue, wait.news});
    };
    // The script must be complete before this point, since the whole game plays inside run().
    // EXPECT rather than ASSERT, because an ASSERT cannot return from a function with a result;
    // the waits are returned even when the outcome is wrong.
    EXPECT_EQ(run.run(), expected);
    return told;
}

// What a player hears of it: the words, the ways and the cue wanted, in print for failures.
std::string heard(const Told& told) {
    // The cue is shown for key waits only. The inventory, for example, comes out as "[key]", then
    // "# INVENTORY..." and its items on lines of their own.
    std::string text = told.kind == InputWait::line ? "[prompt]" : told.cue == KeyCue::none ? "[key, no cue]" : "[key]";
    for (const Passage& said : told.news.passages) text += (said.heading ? "\n# " : "\n") + said.text;
    if (told.news.waysOut) text += "\nExits: " + screen::waysInWords(*told.news.waysOut);
    return text;
}

// Words as a listener wants them: no decoration, no blank runs, nothing trimmed to fit a row.
void expectPlainWords(const Told& told) {
    for (const Passage& said : told.news.passages) {
        EXPECT_FALSE(said.text.empty());
        EXPECT_EQ(said.text.find("  "), std::string::npos) << said.text;
        EXPECT_EQ(said.text.find("__"), std::string::npos) << said.text;
        EXPECT_NE(said.text.front(), ' ') << said.text;
        EXPECT_NE(said.text.back(), ' ') << said.text;
        // Both sides are plain char, so the comparison with '\xA6' holds whether char is signed or
        // not.
        for (char byte : said.text) EXPECT_TRUE(byte != '\\' && byte != '\xA6' && byte != '+') << said.text;
    }
}

struct ScreenCase {
    const char* name;
    std::vector<std::string> lines;  // entered after the prologue
    // The prologue case needs 2: the test closes the prologue in every case, so the first turn's
    // prompt is the last wait and the prologue the one before it.
    int waitsFromTheEnd;             // which of the waits told to check: 1 is the last
    InputWait kind;
    KeyCue cue;
    std::vector<Passage> starts;     // what its words start with
    std::vector<Passage> ends;       // and end with
    // Empty when the screen must tell no ways at all, which differs from a WaysOut with all four
    // false.
    std::optional<WaysOut> ways;
};

// Keeps failure output to the case's name; without it GoogleTest would dump the bytes of the
// struct.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class ScreenWords : public ::testing::TestWithParam<ScreenCase> {};

// The script is laid out in full first, with each step returning the time at which the next may
// start, and only then is the game played. The stop comes one second after the last line, which
// leaves the screen under test as the last or last but one wait.
TEST_P(ScreenWords, SayWhatEachScreenShows) {
    const ScreenCase& c = GetParam();
    GameRun run;
    double at = run.closePrologue();
    for (const std::string& line : c.lines) at = run.enter(at, line);
    run.frontEnd.stopAt(at + 1.0);
    std::vector<Told> told = toldWhilePlaying(run);
    // Must be fatal: with fewer waits than asked for, the unsigned subtraction below would wrap
    // and index far outside the vector.
    ASSERT_GE(told.size(), static_cast<std::size_t>(c.waitsFromTheEnd));
    const Told& checked = told[told.size() - static_cast<std::size_t>(c.waitsFromTheEnd)];
    SCOPED_TRACE(heard(checked));
    EXPECT_EQ(checked.kind, c.kind);
    EXPECT_EQ(checked.cue, c.cue);
    const std::vector<Passage>& said = checked.news.passages;
    // Keeps both comparisons inside the list and stops one passage from serving as both start and
    // end. Help has three starts and two ends, so it needs at least five passages.
    ASSERT_GE(said.size(), c.starts.size() + c.ends.size());
    EXPECT_TRUE(std::equal(c.starts.begin(), c.starts.end(), said.begin()));
    // Reverse iterators line the expected ends up with the last passages, whatever lies in
    // between. An empty list of starts or ends matches trivially.
    EXPECT_TRUE(std::equal(c.ends.rbegin(), c.ends.rend(), said.rbegin()));
    EXPECT_EQ(checked.news.waysOut, c.ways);
    expectPlainWords(checked);
}

const Passage closingPrompt = passage("Press any key to continue");
const Passage helpCue = passage("PRESS ANY KEY...");

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. The first two cases play the same script and look at different waits of it. Ways
// left out of a WaysOut are false.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenWords,
    ::testing::Values(
        ScreenCase{"Prologue", {}, 2, InputWait::key, KeyCue::onScreen, {heading("Prologue")},
                   {passage("Press 'Enter' to Begin Your Descent into the Tundra Lantern Tale.")}, std::nullopt},
        ScreenCase{"FirstTurnTellsTheTitleBoxOnce", {}, 1, InputWait::line, KeyCue::onScreen,
                   {heading("Tundra Lantern Tale"), passage("If you are stuck just type HELP."),
                    heading("The Snowy Trailhead")},
                   {}, WaysOut{.north = true}},
        ScreenCase{"ARoomAfterAMove", {"n"}, 1, InputWait::line, KeyCue::onScreen, {heading("The Icebound Stream")}, {},
                   WaysOut{.north = true, .south = true}},
        ScreenCase{"Help", {"help"}, 1, InputWait::key, KeyCue::onScreen,
                   {heading("Tundra Lantern Tale -- Basic Controls"),
                    passage("North, South, East, or West - Move in available location"),
                    passage("Examine - Item or Object - Allows the player to examine an item or object")},
                   {passage("*Everything from items, characters, and objects have a capital letter.*"), helpCue},
                   std::nullopt},
        ScreenCase{"Inventory", {"i"}, 1, InputWait::key, KeyCue::onScreen,
                   {heading("INVENTORY..."), passage("-An old dented tin lantern to vanquish the darkness."),
                    passage("-A hunting knife that's seen better days."), helpCue},
                   {}, std::nullopt},
        ScreenCase{"Lantern", {"examine lantern"}, 1, InputWait::key, KeyCue::none, {heading("Lantern")}, {},
                   std::nullopt},
        ScreenCase{"HuntingKnife", {"examine hunting knife"}, 1, InputWait::key, KeyCue::none,
                   {heading("Hunting Knife")}, {}, std::nullopt},
        ScreenCase{"Farewell", {"q"}, 1, InputWait::key, KeyCue::onScreen,
                   {passage("Thank you for playing -Tundra Lantern Tale-. Until next time, the evil shall return.")},
                   {closingPrompt}, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// The screens at the far ends of the map, and the end of the game, each its own walk.
TEST(ScreenWordsAtTheEnds, ItemScreensInTheirRoomsAndTheVictory) {
    struct Walk {
        int room;
        std::string line;
        std::vector<Passage> starts;
        KeyCue cue;
    };
    // Each walk plays a new game from the prologue, so none depends on what an earlier one took or
    // changed. A fatal failure in one ends the test and skips the rest.
    const Walk walks[] = {
        {18, "examine dried herbs", {heading("Dried Herbs")}, KeyCue::none},
        {47, "examine woman", {heading("Althea")}, KeyCue::none},
        {15, "take golden spear", {passage("-You take the Golden Spear.")}, KeyCue::none},
        {36, "kick door", {heading("Congratulations!")}, KeyCue::onScreen},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.line);
        GameRun run;
        double at = run.walkTo(run.closePrologue(), walk.room);
        at = run.enter(at, walk.line);
        run.frontEnd.stopAt(at + 1.0);
        std::vector<Told> told = toldWhilePlaying(run);
        ASSERT_FALSE(told.empty());
        SCOPED_TRACE(heard(told.back()));
        EXPECT_EQ(told.back().kind, InputWait::key);
        EXPECT_EQ(told.back().cue, walk.cue);
        ASSERT_GE(told.back().news.passages.size(), walk.starts.size());
        EXPECT_TRUE(std::equal(walk.starts.begin(), walk.starts.end(), told.back().news.passages.begin()));
        expectPlainWords(told.back());
    }
}

TEST(ScreenWordsAtTheEnds, TheVictoryThenTheClosingPromptThenTheEnd) {
    GameRun run;
    // Read from the inside out: close the prologue, walk to the room, then enter the line. Each
    // call takes the time the one before it returned.
    double at = run.enter(run.walkTo(run.closePrologue(), world::glacierThroneGallery), "kick door");
    // Two keys at separate times: the first leaves the victory screen, the second answers the
    // closing prompt. No stop is scheduled, because the game is expected to end by itself.
    run.frontEnd.tap(at, screen::characterKey(' '));
    run.frontEnd.tap(at + 0.5, screen::characterKey(' '));
    std::vector<Told> told = toldWhilePlaying(run, GameRun::Outcome::ended);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2].news.passages.back(), passage("The Lampwick Band"));
    // Compares the whole list, so the closing prompt must stand alone, with nothing of the victory
    // told again.
    EXPECT_EQ(told.back().news.passages, std::vector<Passage>{closingPrompt});
    EXPECT_TRUE(run.frontEnd.gameEndedSaid());
}

TEST(ScreenWordsAtTheEnds, TheGameOverWhenTheTimeRunsOutAndTheDeadlineSaid) {
    GameRun run;
    double at = run.closePrologue();
    run.frontEnd.at(at + 7210.0, [] {});  // the script runs on past the deadline
    run.frontEnd.stopAt(at + 7220.0);
    std::vector<Told> told = toldWhilePlaying(run);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(run.frontEnd.deadlineSaid());
    // The deadline is a time on the front end's clock, two hours (7200 seconds) after the key that
    // closes the prologue and not after the start of the game. The tolerance is a fifth of a
    // second.
    EXPECT_NEAR(*run.frontEnd.deadlineSaid(), testing_support::prologueKeyAt + 7200.0, 0.2);
    ASSERT_FALSE(told.empty());
    SCOPED_TRACE(heard(told.back()));
    const std::vector<Passage>& said = told.back().news.passages;
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said.front(), heading("Game Over"));
    EXPECT_EQ(said[said.size() - 2], passage("Press 'Enter' to Begin Your Descent back into reality. the Sun."));
    EXPECT_EQ(said.back(), closingPrompt);
    expectPlainWords(told.back());
}

// A command that changes nothing, and a screen waited on for one key, add nothing at the next
// prompt: the same room is not told again.
TEST(ScreenWordsAtTheEnds, TheSameRoomAgainIsNotToldAgain) {
    GameRun run;
    double at = run.closePrologue();
    // Four lines give four prompts: the opening one, then one after "xyzzy", one after the key
    // that leaves the help, and one after "w". The trailhead leads north only, so "w" does not
    // change the room. The help's own wait is a key wait and is left out below.
    for (const char* line : {"xyzzy", "help", "", "w"}) at = run.enter(at, line);  // "": the help's key
    run.frontEnd.stopAt(at + 1.0);
    std::vector<Told> told = toldWhilePlaying(run);
    std::vector<std::string> prompts;
    // A silent prompt becomes an empty string; otherwise the first 12 characters of its last
    // passage are enough to show in a failure which room was told.
    for (const Told& wait : told)
        if (wait.kind == InputWait::line)
            prompts.push_back(wait.news.passages.empty() ? "" : wait.news.passages.back().text.substr(0, 12));
    ASSERT_EQ(prompts.size(), 4u);
    EXPECT_NE(prompts[0], "");
    for (std::size_t i = 1; i < prompts.size(); ++i) EXPECT_EQ(prompts[i], "") << "prompt " << i;
}

// The ways out said in every room are the map's passages, and the compass drawn agrees.
TEST(WaysOutSaid, AreTheMapsPassagesInEveryRoom) {
    for (int room = 1; room <= game::roomCount; ++room) {
        SCOPED_TRACE("room " + std::to_string(room));
        // No game loop runs here: the header is drawn straight from a state made for this room,
        // with a new front end and screen so that nothing told for the previous room can suppress
        // this one's news.
        screen::HeadlessFrontEnd frontEnd;
        screen::TextScreen screen(frontEnd);
        game::GameState state;
        // Has to come before the header is drawn, which works from this state.
        world::fillExitHints(state);
        state.currentRoom = room;
        std::optional<WaysOut> said;
        frontEnd.onAwaitingInput = [&](const screen::Wait& wait) { said = wait.news.waysOut; };
        // Scheduled ahead of the wait, so that waitForKey() below has a key to return on.
        frontEnd.tap(1.0, screen::characterKey(' '));
        game::drawTurnHeader(screen, state);
        // The news is handed over when the wait begins, so this call is what fills `said`. If no
        // wait were announced, it would stay empty and the comparison below would fail.
        screen.waitForKey();
        using world::Direction;
        // Positional, in the order north, east, south, west. A passage of 0 means there is no way
        // in that direction.
        WaysOut passages{world::passage(room, Direction::north) != 0, world::passage(room, Direction::east) != 0,
                         world::passage(room, Direction::south) != 0, world::passage(room, Direction::west) != 0};
        EXPECT_EQ(said, passages);
        std::string compass = screen::rowBytes(screen.grid(), 13);
        // Checked both ways: the letter must be there when the passage exists and absent when it
        // does not. Only west and east are compared with the drawing; north and south are covered
        // by the words alone.
        EXPECT_EQ(passages.west, compass[36] == 'W');
        EXPECT_EQ(passages.east, compass[40] == 'E');
    }
}

TEST(WaysInWords, NorthEastSouthWestInThatOrder) {
    // No ways give an empty string, not a word such as "none".
    EXPECT_EQ(screen::waysInWords({}), "");
    EXPECT_EQ(screen::waysInWords({.south = true}), "south");
    EXPECT_EQ(screen::waysInWords({.north = true, .south = true}), "north and south");
    // Commas separate all but the last two, which are joined by "and" with no comma before it.
    EXPECT_EQ(screen::waysInWords({.east = true, .south = true, .west = true}), "east, south and west");
    EXPECT_EQ(screen::waysInWords({true, true, true, true}), "north, east, south and west");
}

}  // namespace
