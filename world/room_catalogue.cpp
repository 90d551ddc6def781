// The room catalogue: every room's number, title, exits and prose in one table, and the
// layout of a room's description block.
#include "world/room_catalogue.h"

#include <span>
#include <string>

#include "layout/layout.h"

namespace world {

// clang-format off
constexpr std::array<RoomDescription, roomCount + 1> roomCatalogue = {{
    // number, title, exit hint, passages, bar width, then the description lines
    {0, "", "", {}, 0, {}},  // no room has the number 0
    {1, "The Snowy Trailhead", "NORTH", {.north = 2}, 80, {
        "    The trail starts here, or it did until the blizzard struck; half of it lies",
        "    buried now under new drifts. Pines line the way, bowed with snow like men",
        "    under heavy packs. The wind comes off the barrens hard enough to numb your",
        "    cheek through the fur of your hood. A signpost leans beside the path, and",
        "    ice has encased its board. Only a painted 7 shows through: seven miles to a",
        "    name you cannot read. The one path left leads north.",
    }},
    {2, "The Icebound Stream", "NORTH OR SOUTH", {.north = 3, .south = 1}, 80, {
        "    Your path runs onto a stream locked hard for the winter, and it creaks",
        "    at every step. Fish bones lie picked clean along the bank, beside a trout",
        "    rod snapped in two, its reel still clogged with old line. The stream bed",
        "    would make a smooth road, clear of brush, but in places the ice under your",
        "    lantern is grey and thin, and beneath it, loud in the dark, you hear water",
        "    racing.",
    }},
    {3, "The Howling Glade", "NORTH OR SOUTH", {.north = 4, .south = 2}, 80, {
        "    The spruce fall back from a wide, bare glade, and the gale owns it,",
        "    driving the snow across the ground in low, hissing streams that run round",
        "    your shins. At the outer edge of your lantern's light, a shape stands on",
        "    what might be four legs: a trapper's cache hoisted on stilts, or a spruce",
        "    split by lightning. Snow whirls; then it is gone.",
    }},
    {4, "The Fallen Pine", "EAST, WEST, OR SOUTH", {.east = 5, .south = 3, .west = 12}, 80, {
        "    A great pine has come down across the trail, its root plate reared on edge,",
        "    taller than you and packed with frozen stones. Claws broader than a man's",
        "    hand have raked the trunk, and a tuft of stiff brown fur clings to the torn",
        "    bark above your head. The snow lies shallow enough to wade round the",
        "    crown. In the gouges, the wood is still white.",
    }},
    {5, "The Silent Copse", "NORTH OR WEST", {.north = 6, .west = 4}, 80, {
        "    Spruce boughs lock overhead so thickly that hardly a flake comes through,",
        "    and the gale above is a far grind, like river ice breaking up in spring.",
        "    An ermine's paired prints, a long bound apart, cross the snow to the old",
        "    hollow birch. When your lantern swings round, something deep in the hole",
        "    throws it back, round and wet, then blinks.",
    }},
    {6, "The Abandoned Cabin", "NORTH OR SOUTH", {.north = 7, .south = 5}, 80, {
        "    The cabin's roof has broken its back under the snow, and a drift wedges",
        "    the crooked door ajar. On the table, a storm lamp has rusted into one",
        "    brown lump, glass and all, and the hearth holds charred logs, cold through.",
        "    Yet no dust lies on the boards or the bench, and the tea left in a tin mug",
        "    beside the lamp is only now growing its first skin of ice.",
    }},
    {7, "The Frostbitten Bridge", "EAST OR SOUTH", {.east = 8, .south = 6}, 80, {
        "    A footbridge of ropes and lashed poles sags over a gorge; through the gaps",
        "    your lantern finds only black. Below, a river too fast to freeze roars,",
        "    and its spray has glazed the bridge to the last knot. On a cedar post",
        "    someone has cut " "\x93" "Noel's Passage." "\x94" " Each step sets the bridge swinging;",
        "    at each pause, one strand parts.",
    }},
    {8, "The Hunter's Shrine", "EAST OR WEST", {.east = 9, .west = 7}, 80, {
        "    A squat pillar of fieldstone stands in a gap in the pines. Round it,",
        "    reindeer in low relief run nose to tail under a carved holly wreath. In a",
        "    niche lie a string of cranberries, a plug of tobacco and three rifle shells.",
        "    Frost whitens every twig nearby but stops a hand short of the stone. No",
        "    trapper you know has spoken of it.",
    }},
    {9, "The Whispering Pines", "NORTH OR WEST", {.north = 10, .west = 8}, 80, {
        "    The pines grow so close here that their boughs scratch both your sleeves.",
        "    When the wind drops, the needles hiss on, rising and falling like talk with",
        "    no words in it. Your lantern finds a bead of blood on the bark, wet and red,",
        "    then another, a stride farther in. It is no night to follow blood; the beads",
        "    pull you in.",
    }},
    {10, "The Frozen Lake", "NORTH OR SOUTH", {.north = 11, .south = 9}, 80, {
        "    The pines stop at a lake, and you walk out onto its rim of shore ice,",
        "    which groans at every step. Far out, sparks rise from a fish hut's pipe,",
        "    but somewhere between you and the hut, open water slaps in the dark.",
        "    Ahead, spruce poles, one every twenty paces, mark out a road north.",
    }},
    {11, "The Star-Lit Clearing", "WEST OR SOUTH", {.south = 10, .west = 56}, 79, {
        "    The storm drops to a hush over this clearing, and the stars come out",
        "    hard and close. A young fir grows in the middle, its boughs hung with",
        "    beads of ice, and each bead holds a star. A long way off, a wolf howls;",
        "    another answers, nearer, then a third, nearer still. All three are coming",
        "    at a lope.",
    }},
    {12, "The Bear's Den", "EAST OR WEST", {.east = 4, .west = 13}, 79, {
        "    Drifts nearly bury the mouth of a cave in a hillside. Out of a crack in the",
        "    snow above it, a thin plume of breath rises, slow and even, and freezes",
        "    into feathers of rime on the spruce twigs around it. The cave would keep",
        "    out the storm, and shut you in with whatever is breathing.",
    }},
    {13, "The Forgotten Camp", "NORTH, SOUTH, OR EAST", {.north = 20, .east = 12, .south = 14}, 79, {
        "    Black stones ring the ashes of a cook fire. Round it the snow has taken a",
        "    whole camp: a rifle butt, a frying pan, the bow of a snowshoe. The tent",
        "    is split from peak to peg, and through the rip you see a journal bound",
        "    in leather frozen into a block. Whatever it could tell you, the ice keeps.",
    }},
    {14, "The North Wind Ridge", "NORTH OR WEST", {.north = 13, .west = 15}, 79, {
        "    You crawl up on hands and knees, the north wind pouring over the ridge so",
        "    hard that it plasters your hood to your face; your lantern shows you a yard",
        "    of rock. From the crest, far off, a campfire shows as a lone yellow point.",
        "    You count ten, and it does not flicker.",
    }},
    {15, "The Shepherd's Rock", "EAST OR SOUTH", {.east = 14, .south = 16}, 79, {
        "    A granite boulder the height of a cabin bends over at the top into the hook",
        "    of a shepherd's crook. Runes cut in the stone glow ember red, and round its",
        "    foot the snow has shrunk from a ring of warm moss. Every time you look",
        "    away, the glow at your back grows.",
    }},
    {16, "The Frozen Grove", "NORTH OR SOUTH", {.north = 15, .south = 17}, 79, {
        "    Each trunk the lantern finds is cased in clear ice. You hear nothing but",
        "    the wick's hiss. Between two alders a deer stands locked in ice to the",
        "    shoulder, one forefoot lifted for a step it never took. Icicles fringe its",
        "    antlers, one from each tine: a second rack grown toward the ground.",
    }},
    {17, "The Storm's Heart", "NORTH OR WEST", {.north = 16, .west = 18}, 79, {
        "    Snow drives level here, so thick that your lantern lights only the flakes.",
        "    The wind has a will: it rips back your hood, wrenches your pack round,",
        "    then waits till your weight shifts to kick your feet from under you. Twice",
        "    a shadow taller than a man crosses the light.",
    }},
    {18, "The Winter Altar", "EAST OR SOUTH", {.east = 17, .south = 19}, 79, {
        "    A granite slab lies level in the middle of this clearing, waist-high and",
        "    white with frost. Along its edge someone has laid candle stubs, pinecones,",
        "    holly and a bundle of Dried Herbs. The stone hums, too low to hear, and",
        "    the holly shivers with it.",
    }},
    {19, "The Christmas Star's Glimmer", "NORTH", {.north = 18}, 79, {
        "    The clouds tear open on one patch of sky, and a lone star shines through,",
        "    bright enough to throw your shadow. In its light a strip of moss lies bare,",
        "    no wider than your shoulders, walled by drifts, and it leads north, back",
        "    to the slab.",
    }},
    {20, "The Hearth of Hope", "WEST OR SOUTH", {.south = 13, .west = 21}, 79, {
        "    A small cabin sits at the edge of the snowfield, with one yellow window;",
        "    its smoke climbs straight up, though a yard away, the snow drives sideways.",
        "    Through the pane you see a kettle on the stove, bannock in a pan; a woman",
        "    calls you by the pet name your mother used. The way in lies west.",
    }},
    {21, "The Crystal Hall", "NORTH OR EAST", {.north = 22, .east = 20}, 79, {
        "    Through an arch to the east the cabin's fire still crackles, though",
        "    no one sits by it now. On this side, a hall of ice runs past your lantern,",
        "    where your breath falls to the floor as snow.",
    }},
    {22, "The Snowflake Ballroom", "NORTH OR SOUTH", {.north = 23, .south = 21}, 79, {
        "    Snowflakes the size of coins, each lit from within, turn over the floor of",
        "    a round ballroom to a music-box tune that slows but never stops. Ice",
        "    couples line the walls.",
    }},
    {23, "The Frozen Throne Room", "WEST OR SOUTH", {.south = 22, .west = 24}, 79, {
        "    A throne of ice fills the end of this chamber, its seat as high as",
        "    your chest. Before it the floor is worn into two hollows by kneeling.",
        "    Snow drifts into no one's lap.",
    }},
    {24, "The Icicle Corridor", "NORTH OR EAST", {.north = 25, .east = 23}, 79, {
        "    Icicles as long as a man hang in a fringe along the vault of this corridor,",
        "    clear to the core. Drops fall from their tips; the walls give back every",
        "    one as a dry tick.",
    }},
    {25, "The Starry Courtyard", "NORTH OR SOUTH", {.north = 26, .south = 24}, 79, {
        "    The palace opens on a courtyard roofed with sky; over its walls the storm",
        "    howls past, yet no flake falls. Ice stops the silver fountain; the aurora",
        "    ripples overhead in green folds.",
    }},
    {26, "The Frostbite Armory", "NORTH OR SOUTH", {.north = 27, .south = 25}, 79, {
        "    Swords, pikes and shields of ice fill the racks; your lantern draws a thin",
        "    line of light down each edge. Suits of frosted steel stand sentry; the last",
        "    creaks.",
    }},
    {27, "The Velvet Lounge", "EAST, WEST, OR SOUTH", {.east = 28, .south = 26, .west = 55}, 79, {
        "    Blue velvet couches face a hearth over thick rugs, and a flame the",
        "    colour of glacier ice warms your hands. A draught blows in from the west.",
    }},
    {28, "The Ice Sculpture Gallery", "EAST, WEST, OR SOUTH", {.east = 29, .south = 31, .west = 27}, 79, {
        "    Ice figures line this gallery. A girl hauls the sun up on her rope; a queen",
        "    follows, a fox asleep in her crown. Past them waits one block, still uncut.",
    }},
    {29, "The Polar Hall", "EAST OR WEST", {.east = 30, .west = 28}, 79, {
        "    Polar bears carved from the ice columns rear up out of the shadow in pairs,",
        "    their crystal eyes turning as you go by; their cold breath stinks of seal",
        "    fat.",
    }},
    {30, "The Northern Light Observatory", "NORTH OR WEST", {.north = 41, .west = 29}, 79, {
        "    A glass dome caps the palace here, above the storm; its clouds roll under",
        "    the northern lights. By the north door, a brass telescope is trained on",
        "    the horizon, its lens iced.",
    }},
    {31, "The Frosted Library", "NORTH OR SOUTH", {.north = 28, .south = 32}, 79, {
        "    Shelves of books bound in silver and ice climb out of sight. An open",
        "    book on the desk is warm as a new loaf, its pages blank; over them a",
        "    quill waits in the air, its nib wet.",
    }},
    {32, "The Gilded Ice Kitchen", "NORTH OR EAST", {.north = 31, .east = 33}, 79, {
        "    Gold ladles and silver moulds hang above clouded glass counters, and a tray",
        "    of gingerbread men cools on the board, sweet with clove, though no",
        "    oven burns. One is bitten.",
    }},
    {33, "The Arctic Aviary", "EAST OR WEST", {.east = 34, .west = 32}, 79, {
        "    Within glass walls, snow owls and doves fly wing to wing in a grove of",
        "    ice. A dove settles on your lantern's bail and, cooing, warms its feet.",
    }},
    {34, "The Icebound Maze", "WEST OR SOUTH", {.south = 35, .west = 33}, 79, {
        "    Walls of sheer ice throw your lantern back and forth until each passage",
        "    is twenty. Snow sifts down from the roof; the newest bootprints in it",
        "    match yours.",
    }},
    {35, "The Enchanted Mirror Room", "NORTH, SOUTH, OR EAST", {.north = 34, .east = 36, .south = 37}, 79, {
        "    Tall mirrors in gilt frames stand around the room; not one shows your face.",
        "    One holds a harbour of iced-in ships; one, your own shack.",
    }},
    {36, "The Glacier Throne Gallery", "WEST", {.west = 35}, 79, {
        "    Down the gallery the lantern finds throne after throne, from raw ice",
        "    to crystal set with rubies. At the end, a Door with no latch is dented",
        "    by many boots.",
    }},
    {37, "The Snowfall Chamber", "NORTH, SOUTH, OR WEST", {.north = 35, .south = 39, .west = 38}, 79, {
        "    Snow falls for ever from a ceiling too high to see, and it melts away a",
        "    hand over your hood. Flakes strike the strings of an ice harp, and each",
        "    chimes.",
    }},
    {38, "The Aurora Vault", "EAST", {.east = 37}, 79, {
        "    Deep in the bedrock a captive aurora throbs on the walls and over glass",
        "    cases of relics: the first snowflake, kept under a lens, and a bottled",
        "    wind.",
    }},
    {39, "The Evergreen Solarium", "NORTH OR EAST", {.north = 37, .east = 40}, 79, {
        "    Under a glass roof, spruces laden with snow rise from beds of white",
        "    flowers that kindle at your breath to light the room. The air smells of",
        "    resin.",
    }},
    {40, "The Hall of Frozen Legends", "WEST", {.west = 39}, 79, {
        "    Life-size figures of old walrus ivory step out of the dark as your lantern",
        "    reaches them: a mail runner with his bag, a thunderbird lifting a whale.",
        "    Each boasts softly.",
    }},
    {41, "The Frozen River", "NORTH OR SOUTH", {.north = 42, .south = 30}, 79, {
        "    The wind has swept a broad river bare between boulders humped with snow,",
        "    and the ice throws your lantern back at you. A bough marks the sled road.",
        "    Miles off, the river cracks.",
    }},
    {42, "The Frostbitten CLearing", "NORTH OR SOUTH", {.north = 43, .south = 41}, 79, {
        "    Bare birches lean away from the wind, pale in your lantern light. A hare's",
        "    tracks end in a fan of wing marks and one red spot.",
    }},
    {43, "The Silent Pines", "NORTH, SOUTH, OR WEST", {.north = 44, .south = 42, .west = 50}, 79, {
        "    These pines stand in ranks too straight for chance, two paces apart under",
        "    crusted snow. In the hush, your footfalls sound like someone at your back.",
    }},
    {44, "The Icicle Cavern", "NORTH OR SOUTH", {.north = 45, .south = 43}, 79, {
        "    You crouch into a low cave hung with icicles, each as keen as your knife.",
        "    The walls give off a pale green glow; a wolverine's prints go in, none out.",
    }},
    {45, "The Wind-Whipped Bluff", "WEST OR SOUTH", {.south = 44, .west = 46}, 79, {
        "    A surveyor's cairn caps the bluff, its tin flag rattling on a bent rod. The",
        "    gale drives snow over the lip; in the lulls, the dark below holds no light.",
    }},
    {46, "The Frosted Meadow", "EAST OR WEST", {.east = 45, .west = 47}, 79, {
        "    In your lantern's circle the meadow lies unbroken, its crust winking as",
        "    you swing the light. Then a ptarmigan bursts up, cackling, and is gone.",
    }},
    {47, "The Snow-Covered Bridge", "EAST OR SOUTH", {.east = 46, .south = 48}, 79, {
        "    A mine trestle carries a tram line across a narrow gorge, its ties creaking",
        "    under the ice. An icicle drops from the light; no sound comes back.",
    }},
    {48, "The Frozen Waterfall", "NORTH OR SOUTH", {.north = 47, .south = 49}, 79, {
        "    A waterfall has frozen where it fell, in grey columns as thick as spruces,",
        "    rising past your light. At the foot one black hole lets out a thin thread",
        "    of steam.",
    }},
    {49, "The Howling Hollow", "NORTH OR SOUTH", {.north = 48, .south = 51}, 79, {
        "    In the hollow, the larches grow low and knotted and creak as the gale tugs",
        "    them. Each trunk in your light is blazed; none shows the way.",
    }},
    {50, "The Crystal Lake", "EAST", {.east = 43}, 79, {
        "    This lake froze without a ripple, so clear that the lamplight sinks into",
        "    it. Far down, green lights drift; one glides over the wreck of a sled.",
    }},
    {51, "The Snow-Draped Ridge", "NORTH OR WEST", {.north = 49, .west = 52}, 79, {
        "    Loose snow slithers away underfoot on this steep slope and the whole slab",
        "    drops an inch, whump. The moon picks out the peaks; the valley is black.",
    }},
    {52, "The Evergreen Vallet", "EAST OR WEST", {.east = 51, .west = 53}, 79, {
        "    Snowy firs wall in a narrow valley, where the air softens on your face:",
        "    a hot spring steams close by. Ptarmigan burst from the drifts at your feet.",
    }},
    {53, "The Frozen Archway", "EAST OR SOUTH", {.east = 52, .south = 54}, 79, {
        "    Sheathed in ice, an old stone arch spans nothing but bare snow: a gate with",
        "    no road, raised as a waymark. One carving on it is a lantern, the twin of",
        "    yours.",
    }},
    {54, "The Midnight Glade", "NORTH OR SOUTH", {.north = 53, .south = 55}, 79, {
        "    A full moon stands over a glade, whitening the dead fireweed, every",
        "    stalk cased in rime. Nearby, where nothing moves, a harness bell rings,",
        "    faint.",
    }},
    {55, "The Snow-Laden Ravine", "NORTH OR EAST", {.north = 54, .east = 27}, 79, {
        "    The ravine narrows until your elbows rub both walls of snow. Fresh powder",
        "    hides glare ice; one heel shoots out and you sit down hard.",
    }},
    {56, "The Starlit Pass", "EAST OR NORTH", {.north = 57, .east = 11}, 79, {
        "    Between black mountains the pass winds up, roofed with stars like salt.",
        "    Far ahead, where the pass bends north, one yellow window burns, and it",
        "    winks.",
    }},
    {57, "The Salvation Cabin", "SOUTH", {.south = 56}, 79, {
        "    Smoke pours from a crooked stovepipe at the very edge of the barrens, and a",
        "    window throws gold on the snow. Through the frosted glass you make out",
        "    a single room crammed to the beams: a mail driver, a midwife, a miner,",
        "    children asleep on bear robes. Cider with clove steams in a washtub, and",
        "    a spruce hung with tin-can stars holds lit candle stubs. One orange goes",
        "    round, a segment apiece; the last waits beside an empty plate. The door's",
        "    latch is frozen fast.",
    }},
}};
// clang-format on

namespace {

// Compares each entry's own number with its position in the table. describeRoom here, and passage
// and fillExitHints in the map code, use a room number directly as an index and never search for
// it, so an entry in the wrong place would give its title, prose and exits to another room. The
// function can run during compilation because the table is defined constexpr above it in this
// file; the header's extern const declaration alone would not give the compiler the values.
constexpr bool numberedInOrder() {
    // The loop starts at 0, so the placeholder is checked too and has to keep the number 0. It
    // runs to the size of the array, not to the last entry written out. If roomCount grew without
    // a new entry, the array's extra element would be zero-initialised: with a size of 59 and
    // entries up to 57, index 58 would hold number 0, and the comparison 0 against 58 would fail.
    for (std::size_t index = 0; index < roomCatalogue.size(); ++index)
        if (roomCatalogue[index].number != static_cast<int>(index)) return false;
    // Getting here also proves that no number is missing or used twice, since each position
    // accepts a single value: its own index.
    return true;
}
// A failure stops the build, so a misplaced entry never reaches a running game. For example, a
// room numbered 58 inserted after room 20 would land at index 21, and 58 is not 21. The assertion
// looks at the number field alone. Passages hold room numbers as well, so moving a room to another
// number also means changing each neighbour's passage that leads to it: room 20 is named by the
// north passage of 13 and the east passage of 21.
static_assert(numberedInOrder(), "each room's entry sits at its own number");

// Tells whether the entry at a room number carries the given title, for the assertions below that
// tie the header's room constants to the table. The number is used as an index without a range
// check. That suits its use here, because reading outside the array is not allowed in a constant
// expression, so a constant beyond the table would be a compile error and not a stray read.
constexpr bool titled(int room, std::string_view title) {
    // string_view equality compares the length and then the characters, so capitals, hyphens and
    // apostrophes all count: "The Snow Covered Bridge" would not match the title of room 47. It
    // does not matter that the two texts are separate literals.
    return roomCatalogue[static_cast<std::size_t>(room)].title == title;
}
// The constants are plain numbers in the header, and numberedInOrder cannot see them. If two rooms
// swapped places and were renumbered to suit, that check would still pass while shepherdsRock went
// on meaning 15, now a different room. Comparing the title catches this. The price is that the
// title stands in two places, so a new title for room 15 has to be entered here as well as in the
// table.
static_assert(titled(shepherdsRock, "The Shepherd's Rock"));
// winterAltar is also the room of "Dried Herbs" in the header's namedThings, and the prose of
// entry 18 is where those capitals appear. Holding the constant to this title therefore keeps that
// pairing right as well when rooms are renumbered.
static_assert(titled(winterAltar, "The Winter Altar"));
// The same holds for glacierThroneGallery, which places "Door" in room 36 through namedThings. Two
// titles in the table contain "Throne": room 23 is The Frozen Throne Room, so the full title is
// needed to tell the two apart.
static_assert(titled(glacierThroneGallery, "The Glacier Throne Gallery"));
// Several entries have a bridge, and room 7, The Frostbitten Bridge, is the one with the engraved
// name. This constant means room 47, the trestle over the gorge. namedThings refers to room 7 by a
// bare number and not by a constant, so that row has to be kept in step by hand if the rooms are
// renumbered.
static_assert(titled(snowCoveredBridge, "The Snow-Covered Bridge"));

}  // namespace

// Puts one room out twice from the same table entry: first as printed lines, namely the title bar,
// the description and a closing rule, then through the screen's say calls as a heading and the
// description. Both passes read the same title and the same span of lines, so a change to the
// prose in the table reaches both, and neither can drift from the other. The function works only
// from the number it is given and does not look at the game state.
void describeRoom(screen::TextScreen& screen, int room) {
    // The check comes before the table is touched and before anything is printed, so a bad number
    // leaves no half-finished block. Room 0 needs refusing although it is a valid index, because
    // its entry is the empty placeholder with a bar width of 0. roomCount itself is accepted,
    // since the array has one element more than there are rooms: 57 gets through and 58 does not.
    // A negative number would otherwise become a huge index in the cast below.
    if (room < 1 || room > roomCount) return;
    // A reference is enough, because the table is constant and lasts as long as the program. The
    // title and the lines are views of string literals, which last just as long, so nothing taken
    // from the entry here can dangle.
    const RoomDescription& description = roomCatalogue[static_cast<std::size_t>(room)];
    // The width comes from the entry because it is not the same for the whole map: rooms 1 to 10
    // use 80, and rooms 11 to 57 use 79. A fixed number here would change the bars of one group or
    // the other.
    screen.printLine(layout::titleBar(description.title, description.barWidth));
    // Covers just the lines in use, since each entry has room for seven. lineCount stops at the
    // first empty one: room 27 fills two, so the span has length 2 and the five empty strings
    // after them are neither printed nor said. Room 57 fills all seven, and there the array's size
    // ends the count. It follows that an empty string cannot serve as a blank line within a
    // description, as everything after it would be dropped. The span borrows the table's storage
    // and copies no text.
    std::span<const std::string_view> lines(description.lines.data(), static_cast<std::size_t>(description.lineCount()));
    // The division into lines and the four-space indent are part of the strings in the table, so
    // new prose has to be broken and indented there by hand.
    layout::printLines(screen, lines);
    // Takes the same width as the title bar, so that the top and bottom of the block agree: 80 for
    // both in room 10, 79 for both in room 11. Changing the width in one of the two calls alone
    // would leave them uneven.
    screen.printLine(layout::rule(description.barWidth));
    // Passes the bare title from the entry and not the string that titleBar built for the printed
    // block. The heading goes ahead of the description, so the room's name is given before its
    // prose, the same order as in print.
    screen.sayHeading(description.title);
    // Uses the span made for printing, so the unused empty lines are left out here too, and the
    // strings arrive with their indents and line divisions as they stand in the table. The closing
    // rule has no counterpart among the say calls: the title and the description are all that is
    // passed on.
    layout::sayParagraphs(screen, lines);
}

}  // namespace world
