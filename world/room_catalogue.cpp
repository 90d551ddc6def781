// The room catalogue: every room's number, title, exits and prose in one table, and the
// layout of a room's description block.
#include "world/room_catalogue.h"

#include <span>
#include <string>

#include "state/layout.h"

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
        "    Your path crosses a frozen stream, and the ice creaks under each step.",
        "    Fish bones lie picked clean along the bank, beside a trout rod snapped in",
        "    two, its reel still choked with frozen line. The stream bed would make a",
        "    level road, free of brush, but in spots the ice under your lantern is grey",
        "    and thin, and from beneath comes the sound of black water, moving fast and",
        "    unseen.",
    }},
    {3, "The Howling Glade", "NORTH OR SOUTH", {.north = 4, .south = 2}, 80, {
        "    The spruce fall back from a wide, bare glade, and the gale owns it,",
        "    driving the snow across the ground in low, hissing streams that run round",
        "    your shins. At the outer edge of your lantern's light, a shape stands on",
        "    what might be four legs: a trapper's cache hoisted on stilts, or a spruce",
        "    split by lightning. Snow whirls; then it is gone.",
    }},
    {4, "The Fallen Pine", "EAST, WEST, OR SOUTH", {.east = 5, .south = 3, .west = 12}, 80, {
        "    A huge pine has come down across the trail, its roots grasping the air in a",
        "    frozen knot. Claws broader than a man's hand have gouged the trunk, and a",
        "    tuft of coarse brown fur clings to the torn bark above shoulder height. The",
        "    drifts on either side look shallow enough to wade. Under the gouges,",
        "    pale splinters dot the drift, not yet frosted.",
    }},
    {5, "The Silent Copse", "NORTH OR WEST", {.north = 6, .west = 4}, 80, {
        "    Spruce boughs close overhead so thickly that the storm cannot get in, and",
        "    under them its roar sinks to a dull rumble, as of a river beyond a hill.",
        "    The snow is marked with small tracks, a hare's or a fox's, that trail to",
        "    the foot of a hollow birch. Deep in the hole something shines, round and",
        "    wet as an eye. It watches and never blinks.",
    }},
    {6, "The Abandoned Cabin", "NORTH OR SOUTH", {.north = 7, .south = 5}, 80, {
        "    Its roof sagging under the drifts, a log cabin squats deep in the snow,",
        "    its crooked door hanging open from a single hinge. Inside are a table",
        "    and a dead hearth of charred logs. On the table, a storm lamp has rusted to",
        "    a brown lump fused to the wood, its glass long gone. Yet there is no dust,",
        "    and in a tin mug next to the lamp, tea has not yet frozen.",
    }},
    {7, "The Frostbitten Bridge", "EAST OR SOUTH", {.east = 8, .south = 6}, 80, {
        "    A footbridge of ropes and slats sags over the gorge; through its gaps your",
        "    lantern finds nothing but black. Below, a river roars that no frost can",
        "    still, and its spray glazes every slat. A knife has cut into the pole",
        "    rail the words " "\x93" "Noel's Passage." "\x94" " Every step sets the bridge swinging;",
        "    at each pause, one strand gives.",
    }},
    {8, "The Hunter's Shrine", "EAST OR WEST", {.east = 9, .west = 7}, 80, {
        "    A pillar of old grey stone rises out of the pines, weathered smooth.",
        "    Reindeer race round it nose to tail under a band of holly, and on a ledge",
        "    near its top, hunters have left red berries, a caribou antler and a tin cup.",
        "    Close by, the air is warm on your face, yet rime coats the cup. Who set",
        "    a shrine here, so far from anyone?",
    }},
    {9, "The Whispering Pines", "NORTH OR WEST", {.north = 10, .west = 8}, 80, {
        "    The pines grow so close here that their boughs scratch you on both sides.",
        "    When the wind drops, the needles hiss on, rising and falling like talk with",
        "    no words in it. Your lantern finds a bead of blood on the bark, wet and red,",
        "    then another, a stride farther in. Every sense says turn back; the next bead",
        "    tugs at you.",
    }},
    {10, "The Frozen Lake", "NORTH OR SOUTH", {.north = 11, .south = 9}, 80, {
        "    The trees end at a lake whose ice has buckled into plates. Out at its",
        "    centre, on ice gone dark and rotten, sits a fishing shack with a stove's",
        "    red glow at every chink. You cannot reach it, though the sight of it",
        "    warms you as you cross the lake, over ice that booms at every step.",
    }},
    {11, "The Star-Lit Clearing", "WEST OR SOUTH", {.south = 10, .west = 56}, 79, {
        "    The storm drops to a hush over this clearing, and the stars come out",
        "    hard and close. A young fir grows in the middle, its boughs hung with",
        "    beads of ice, and each bead holds a star. Far off, a single wolf howls;",
        "    another answers, closer, and a third, closer still, and all three of them",
        "    coming on.",
    }},
    {12, "The Bear's Den", "EAST OR WEST", {.east = 4, .west = 13}, 79, {
        "    Drifts half bury the mouth of a cave in the hillside. Out of a crack in the",
        "    snow above it, a thin plume of breath rises, slow and even, and freezes",
        "    into feathers of rime on the spruce twigs around it. The cave would keep",
        "    out the storm, and shut you in with whatever is breathing.",
    }},
    {13, "The Forgotten Camp", "NORTH, SOUTH, OR EAST", {.north = 20, .east = 12, .south = 14}, 79, {
        "    Blackened stones edge the ashes of a campfire. All round it, half sunk in",
        "    the drift, abandoned gear sticks out: a pack, a pot, a single snowshoe.",
        "    A torn tent thrashes in the wind. Inside the flaps, a journal bound in",
        "    leather has frozen into a block. Whatever it can tell, the ice has sealed.",
    }},
    {14, "The North Wind Ridge", "NORTH OR WEST", {.north = 13, .west = 15}, 79, {
        "    The ridge rises steep and bare, and the north wind rushes over it so hard",
        "    that you climb bent double, half blind, feeling for each foothold. From the",
        "    crest, a yellow pinprick shows low in the dark and is gone when you blink;",
        "    you cannot say in which quarter it was.",
    }},
    {15, "The Shepherd's Rock", "EAST OR SOUTH", {.east = 14, .south = 16}, 79, {
        "    A great boulder rises out of the snow, its top hooked over into the head of",
        "    a shepherd's crook. Runes cut deep in its face burn a faint blue, and round",
        "    its foot the snow has shrunk back from a ring of warm moss. Every time",
        "    you look away, the runes brighten.",
    }},
    {16, "The Frozen Grove", "NORTH OR SOUTH", {.north = 15, .south = 17}, 79, {
        "    Every tree in this grove is sealed in clear ice, and nothing moves among",
        "    them; even the snow comes down without a sound. In their midst, a deer",
        "    stands caught in mid-stride with one forefoot raised, locked in ice to the",
        "    shoulder. Its antlers bristle with icicles, a second rack of tines.",
    }},
    {17, "The Storm's Heart", "NORTH OR WEST", {.north = 16, .west = 18}, 79, {
        "    Here the blizzard closes every gap. Snow packs your lashes and your beard,",
        "    and the wind gets into your hood, tugs at your pack straps, shoves you",
        "    to your knees, twice. Once, at the edge of your lantern's reach, something",
        "    grey, long-legged, trots by and doubles back.",
    }},
    {18, "The Winter Altar", "EAST OR SOUTH", {.east = 17, .south = 19}, 79, {
        "    A granite slab lies level in the middle of this clearing, waist-high and",
        "    white with frost. Along its edge someone has laid candle stubs, pinecones,",
        "    holly and a bundle of Dried Herbs. The stone hums, too low to hear, and",
        "    the holly shivers with it.",
    }},
    {19, "The Christmas Star's Glimmer", "NORTH", {.north = 18}, 79, {
        "    The clouds part on one small patch of sky, and in it burns a single star.",
        "    Beneath it, a narrow path swept bare to the lichen runs north between banks",
        "    above your head. The lantern shows the way. However far you go, the star",
        "    stays ahead.",
    }},
    {20, "The Hearth of Hope", "WEST OR SOUTH", {.south = 13, .west = 21}, 79, {
        "    A small cabin sits at the edge of the snowfield, with one yellow window,",
        "    and its smoke climbs straight from the chimney while the storm howls round.",
        "    Through the panes you see a kettle on the hob, bannock in a pan, and hear",
        "    a woman call the pet name your mother used. The way in lies west.",
    }},
    {21, "The Crystal Hall", "NORTH OR EAST", {.north = 22, .east = 20}, 79, {
        "    Through an arch to the east the cabin's fire still crackles, though",
        "    no one sits by it now. On this side lies a hall of ice that no cabin could",
        "    hold; your breath falls to the floor as snow.",
    }},
    {22, "The Snowflake Ballroom", "NORTH OR SOUTH", {.north = 23, .south = 21}, 79, {
        "    Snowflakes the size of coins hang in the air of this round ballroom, every",
        "    one lit from within and turning in time to a waltz played to the ice",
        "    couples along the wall.",
    }},
    {23, "The Frozen Throne Room", "WEST OR SOUTH", {.south = 22, .west = 24}, 79, {
        "    A throne of ice fills the end of this chamber, its seat as high as",
        "    your chest. Before it the floor is worn into two hollows by kneeling.",
        "    Snow drifts into no one's lap.",
    }},
    {24, "The Icicle Corridor", "NORTH OR EAST", {.north = 25, .east = 23}, 79, {
        "    Icicles as long as a man hang in a fringe along the vault of this corridor,",
        "    clear to the core, and a drop falls from each tip; the frosty walls give",
        "    it back as a tick.",
    }},
    {25, "The Starry Courtyard", "NORTH OR SOUTH", {.north = 26, .south = 24}, 79, {
        "    The palace opens here on a courtyard roofed with sky; the storm stays out",
        "    of it. Overhead, the aurora sways in green folds and streams down the ice",
        "    that chokes the silver fountain.",
    }},
    {26, "The Frostbite Armory", "NORTH OR SOUTH", {.north = 27, .south = 25}, 79, {
        "    Swords, pikes and shields of ice gleam along the racks. Steel armour keeps",
        "    guard in pairs, every helm packed with snow. Near a whetstone lie fresh ice",
        "    shards.",
    }},
    {27, "The Velvet Lounge", "EAST, WEST, OR SOUTH", {.east = 28, .south = 26, .west = 55}, 79, {
        "    Midnight velvet couches sit on deep rugs by a cold blue fire; felt",
        "    slippers in your size toast by the fender. A draught blows from the west.",
    }},
    {28, "The Ice Sculpture Gallery", "EAST, WEST, OR SOUTH", {.east = 29, .south = 31, .west = 27}, 79, {
        "    Life-size figures of ice grace this gallery. A girl hauls the sun up on her",
        "    rope; a queen follows, a fox asleep in her crown. One last block is unhewn.",
    }},
    {29, "The Polar Hall", "EAST OR WEST", {.east = 30, .west = 28}, 79, {
        "    Polar bears carved from the ice columns rear up in two rows along the hall,",
        "    their crystal eyes turning as you go by; their cold breath stinks of seal",
        "    fat.",
    }},
    {30, "The Northern Light Observatory", "NORTH OR WEST", {.north = 41, .west = 29}, 79, {
        "    A glass dome caps the palace here, high over the storm, whose clouds roll",
        "    in great swells beneath the northern lights. By the north door, a brass",
        "    telescope eyes the horizon.",
    }},
    {31, "The Frosted Library", "NORTH OR SOUTH", {.north = 28, .south = 32}, 79, {
        "    Shelves of books bound in silver and ice climb out of sight. An open",
        "    book on the desk breathes the warmth of a new loaf, and above a page",
        "    headed with your name hangs a quill.",
    }},
    {32, "The Gilded Ice Kitchen", "NORTH OR EAST", {.north = 31, .east = 33}, 79, {
        "    Gold ladles and cake moulds hang over counters of clouded glass, and a tray",
        "    of gingerbread men cools on the board, spiced and fresh, though no",
        "    oven burns. One is bitten.",
    }},
    {33, "The Arctic Aviary", "EAST OR WEST", {.east = 34, .west = 32}, 79, {
        "    Snow owls and white doves cross and recross this glass-walled room and",
        "    land on ice twigs that chime under them. The doves coo in the calm air.",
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
        "    Thrones line this long gallery, each roped off, tagged with a king's",
        "    name, set with frozen gems. At the end is a Door with no latch, dented",
        "    by many boots.",
    }},
    {37, "The Snowfall Chamber", "NORTH, SOUTH, OR WEST", {.north = 35, .south = 39, .west = 38}, 79, {
        "    Snow falls for ever from a ceiling too high to see, and it melts away a",
        "    hand over your hood. Flakes strike the strings of an ice harp, and each",
        "    chimes.",
    }},
    {38, "The Aurora Vault", "EAST", {.east = 37}, 79, {
        "    Sunk in the bedrock, a captive aurora plays over glass cases of relics:",
        "    a compass that points at you, a bell ringing unstruck. The walls pulse",
        "    blue.",
    }},
    {39, "The Evergreen Solarium", "NORTH OR EAST", {.north = 37, .east = 40}, 79, {
        "    Under the glass roof, the aurora pours green light on snowy spruces",
        "    and over beds of snowflowers that kindle at a breath. The air smells of",
        "    resin.",
    }},
    {40, "The Hall of Frozen Legends", "WEST", {.west = 39}, 79, {
        "    Down this long hall stand pillars of ice, each holding a figure of legend:",
        "    a harpooner, a sea serpent, a woman holding her lamp aloft. As you pass,",
        "    they murmur boasts.",
    }},
    {41, "The Frozen River", "NORTH OR SOUTH", {.north = 42, .south = 30}, 79, {
        "    A broad river has frozen between the boulders; a sled road runs over it,",
        "    marked out by spruce boughs, stuck upright in the snow every fifty paces.",
        "    The nearest is snapped flat.",
    }},
    {42, "The Frostbitten CLearing", "NORTH OR SOUTH", {.north = 43, .south = 41}, 79, {
        "    Bare birches lean away from the wind, pale in your lantern light. A hare's",
        "    tracks end in a fan of wing marks and one red spot.",
    }},
    {43, "The Silent Pines", "NORTH, SOUTH, OR WEST", {.north = 44, .south = 42, .west = 50}, 79, {
        "    These pines stand in ranks too straight for chance, each posted two paces",
        "    from the next, under its cap of snow. In the hush, only your steps crunch.",
    }},
    {44, "The Icicle Cavern", "NORTH OR SOUTH", {.north = 45, .south = 43}, 79, {
        "    Ice fangs jut from roof and floor of this low cave, and you stoop between",
        "    them. Your lantern wakes blue in the walls; a wolverine's prints go deeper.",
    }},
    {45, "The Wind-Whipped Bluff", "WEST OR SOUTH", {.south = 44, .west = 46}, 79, {
        "    A surveyor's cairn caps the bluff, its tin flag rattling on a bent rod. The",
        "    gale drives snow over the lip; in the lulls, the dark below holds no light.",
    }},
    {46, "The Frosted Meadow", "EAST OR WEST", {.east = 45, .west = 47}, 79, {
        "    Deep snow lies smooth on the meadow, glittering in your lantern's small",
        "    circle. Fence posts jut in a crooked line; a woken redpoll peeps twice.",
    }},
    {47, "The Snow-Covered Bridge", "EAST OR SOUTH", {.east = 46, .south = 48}, 79, {
        "    A mine trestle carries a tram line across a narrow gorge, its ties creaking",
        "    under the ice. An icicle breaks from the edge; no sound comes back.",
    }},
    {48, "The Frozen Waterfall", "NORTH OR SOUTH", {.north = 47, .south = 49}, 79, {
        "    A high waterfall has frozen mid-plunge into fat, grey columns; inside them",
        "    water still runs with a low roar. At the foot, one black hole stays open,",
        "    steaming.",
    }},
    {49, "The Howling Hollow", "NORTH OR SOUTH", {.north = 48, .south = 51}, 79, {
        "    In this hollow the larches grow low and knotted and creak as the gale tugs",
        "    them. Someone blazed every trunk, so no blaze points the way.",
    }},
    {50, "The Crystal Lake", "EAST", {.east = 43}, 79, {
        "    This lake froze without one ripple, so black and clear that your lantern",
        "    sinks into it. Below lies a sunken sled; green lights wander above it.",
    }},
    {51, "The Snow-Draped Ridge", "NORTH OR WEST", {.north = 49, .west = 52}, 79, {
        "    Loose snow slithers away underfoot on this steep slope and the whole slab",
        "    drops an inch, whump. The moon picks out the peaks; the valley is black.",
    }},
    {52, "The Evergreen Vallet", "EAST OR WEST", {.east = 51, .west = 53}, 79, {
        "    Firs stand deep in snow all down this narrow valley; a spring somewhere",
        "    softens the cold. Ptarmigan asleep under the snow burst up about your feet.",
    }},
    {53, "The Frozen Archway", "EAST OR SOUTH", {.east = 52, .south = 54}, 79, {
        "    Sheathed in ice, an old stone arch spans nothing but bare snow: a gate with",
        "    no road, raised as a waymark. One carving on it is a lantern, the twin of",
        "    yours.",
    }},
    {54, "The Midnight Glade", "NORTH OR SOUTH", {.north = 53, .south = 55}, 79, {
        "    The full moon hangs over a glade of dead fireweed, each stalk cased",
        "    in rime. Close by, where nothing moves, a harness bell jingles faintly,",
        "    twice.",
    }},
    {55, "The Snow-Laden Ravine", "NORTH OR EAST", {.north = 54, .east = 27}, 79, {
        "    The ravine narrows until both your elbows rub its high walls of snow. The",
        "    fresh powder hides glare ice, and any step could throw you.",
    }},
    {56, "The Starlit Pass", "EAST OR NORTH", {.north = 57, .east = 11}, 79, {
        "    Between black mountains the pass winds up, roofed with stars like salt.",
        "    Far ahead, where the pass swings north, three yellow windows burn; one",
        "    winks.",
    }},
    {57, "The Salvation Cabin", "SOUTH", {.south = 56}, 79, {
        "    Smoke pours from a bent stovepipe at the very edge of the barrens; a window",
        "    throws gold on the snow. Inside, the one room is crammed to the beams:",
        "    a mail driver, a midwife, a priest, two miners, children asleep on the",
        "    bear robes. Cider spiced with clove steams in a washtub by the crackling",
        "    stove, and a spruce hung with tin-can stars and strung cranberries holds",
        "    lit candle stubs. An orange goes round, a segment apiece, yours the last.",
        "    Someone hums a carol.",
    }},
}};
// clang-format on

namespace {

constexpr bool numberedInOrder() {
    for (std::size_t index = 0; index < roomCatalogue.size(); ++index)
        if (roomCatalogue[index].number != static_cast<int>(index)) return false;
    return true;
}
static_assert(numberedInOrder(), "each room's entry sits at its own number");

constexpr bool titled(int room, std::string_view title) {
    return roomCatalogue[static_cast<std::size_t>(room)].title == title;
}
static_assert(titled(shepherdsRock, "The Shepherd's Rock"));
static_assert(titled(winterAltar, "The Winter Altar"));
static_assert(titled(glacierThroneGallery, "The Glacier Throne Gallery"));
static_assert(titled(snowCoveredBridge, "The Snow-Covered Bridge"));

}  // namespace

void describeRoom(screen::TextScreen& screen, int room) {
    if (room < 1 || room > roomCount) return;
    const RoomDescription& description = roomCatalogue[static_cast<std::size_t>(room)];
    screen.printLine(game::titleBar(description.title, description.barWidth));
    std::span<const std::string_view> lines(description.lines.data(), static_cast<std::size_t>(description.lineCount()));
    game::printLines(screen, lines);
    screen.printLine(std::string(static_cast<std::size_t>(description.barWidth), '_'));
    screen.sayHeading(description.title);
    game::sayParagraphs(screen, lines);
}

}  // namespace world
