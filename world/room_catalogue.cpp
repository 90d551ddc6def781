// The room catalogue: every room's number, title, exits and prose in one table, and the
// layout of a room's description block.
#include "world/room_catalogue.h"

#include <string>

#include "game/state/layout.h"

namespace world {

// clang-format off
constexpr std::array<RoomDescription, roomCount + 1> roomCatalogue = {{
    // number, title, exit hint, passages, bar width, then the description lines
    {0, "", "", {}, 0, {}},  // no room has the number 0
    {1, "The Snowy Trailhead", "NORTH", {.north = 2}, 80, {
        "    The trail starts here, or it did until the storm broke: half of it now lies",
        "    under new drifts, and the rest fades away among pines bent low with snow.",
        "    The wind bites through your furs and stings your eyes. A signpost leans by",
        "    the path, but ice has crusted over its lettering, and whatever it pointed",
        "    to is lost. One way leads on, north, and nothing tells you where it goes or",
        "    whether the snow you stand on can be trusted at all.",
    }},
    {2, "The Icebound Stream", "NORTH OR SOUTH", {.north = 3, .south = 1}, 80, {
        "    Your path crosses a frozen stream, and the ice creaks under each step.",
        "    Fish bones lie picked clean along the bank, next to a fishing rod snapped",
        "    in two, dropped where it broke and left there. The stream winds off into",
        "    the white, an easy line to follow, but in places the ice has gone grey and",
        "    thin, and from below it comes the sound of black water, quick and cold and",
        "    unseen.",
    }},
    {3, "The Howling Glade", "NORTH OR SOUTH", {.north = 4, .south = 2}, 80, {
        "    The trees give way to a bare glade, where the gale rages unchecked,",
        "    tearing the snow up in blinding sheets. Now and then the sheets thin, and",
        "    a dark shape shows on the far side, upright and still. It may be a tree.",
        "    It may not be. Stare at it long enough and it seems to stare back at you;",
        "    then another flurry rolls across, and it is gone.",
    }},
    {4, "The Fallen Pine", "EAST, WEST, OR SOUTH", {.east = 5, .south = 3, .west = 12}, 80, {
        "    A huge pine has come down across the trail, its roots grasping the air in a",
        "    frozen knot. Claws broader than a man's hand have gouged the trunk, and a",
        "    tuft of coarse brown fur clings to the torn bark above shoulder height. The",
        "    drifts on either side look shallow enough to wade. Whatever made the",
        "    marks stood on its hind legs, taller than you.",
    }},
    {5, "The Silent Copse", "NORTH OR WEST", {.north = 6, .west = 4}, 80, {
        "    Spruce boughs close overhead so thickly that the storm cannot get in, and",
        "    under them its roar sinks to a dull rumble, as of a river beyond a hill.",
        "    The snow is marked with small tracks, a hare's or a fox's, that trail to",
        "    the foot of a hollow birch. Deep in the hole something shines, round and",
        "    wet as an eye. It watches and never blinks.",
    }},
    {6, "The Abandoned Cabin", "NORTH OR SOUTH", {.north = 7, .south = 5}, 80, {
        "    Its roof sagging under the drifts, a log cabin huddles low in the snow,",
        "    its crooked door hanging open from a single hinge. Inside are a table",
        "    and a cold hearth of charred logs. On the table a lantern has rusted into a",
        "    brown lump, welded to the wood, its glass long gone. Yet there is no dust,",
        "    and wet bootprints cross the floor: someone was just here.",
    }},
    {7, "The Frostbitten Bridge", "EAST OR SOUTH", {.east = 8, .south = 6}, 80, {
        "    A long bridge of ropes and thin planks hangs across the gorge, every plank",
        "    glazed with ice, every rope stiff with frost. Down below, a black river",
        "    churns white among the rocks, loud even through the wind. Someone has",
        "    carved " "\x93" "Noel's Passage." "\x94" " into the handrail. The whole bridge sways at",
        "    every step; staying is no safer.",
    }},
    {8, "The Hunter's Shrine", "EAST OR WEST", {.east = 9, .west = 7}, 80, {
        "    A pillar of old grey stone rises out of the pines, weathered smooth.",
        "    Reindeer race in a ring around it, carved between sprigs of holly, and on",
        "    a ledge near the top someone has set out rowanberries, pinecones and an iron",
        "    arrowhead. Press a palm to the stone: it is as warm as a horse's flank.",
        "    Who raised it, so far from anyone?",
    }},
    {9, "The Whispering Pines", "NORTH OR WEST", {.north = 10, .west = 8}, 80, {
        "    The pines grow so closely that their branches knit together overhead, and",
        "    the wind in their needles makes a faint murmur, like people whispering just",
        "    out of earshot. Drops of blood, startling red on the snow, lead away between",
        "    the trunks into the gloom. Every instinct says to turn back, yet you long to",
        "    follow them.",
    }},
    {10, "The Frozen Lake", "NORTH OR SOUTH", {.north = 11, .south = 9}, 80, {
        "    The woods end at a frozen lake, its ice split into broad grey plates.",
        "    Out in the middle, small and black, sits a hut with a stone chimney. The",
        "    ice groans and settles under your weight, yet the sight of walls and",
        "    a roof, however small and however far away, keeps you on your feet.",
    }},
    {11, "The Star-Lit Clearing", "WEST OR SOUTH", {.south = 10, .west = 56}, 79, {
        "    Over the small clearing the storm has dropped to a hush, and the sky",
        "    is open and full of stars. In the middle grows a young fir, hung with",
        "    ornaments of ice that gather the starlight and shine like little lamps.",
        "    It would be a fine place to rest, but wolves are howling somewhere out in",
        "    the night.",
    }},
    {12, "The Bear's Den", "EAST OR WEST", {.east = 4, .west = 13}, 79, {
        "    Drifts half bury the mouth of a cave in the hillside, and the rank smell of",
        "    musk breathes out of it. From the dark inside comes a slow, deep growl.",
        "    Gnawed bones litter the snow by the entrance, and claws have scarred the",
        "    rock. The cave would keep off the storm, but not the bear.",
    }},
    {13, "The Forgotten Camp", "NORTH, SOUTH, OR EAST", {.north = 20, .east = 12, .south = 14}, 79, {
        "    Blackened stones ring the ashes of a campfire. All round it, half sunk in",
        "    the drift, abandoned gear sticks out: a pack, a pot, a single snowshoe.",
        "    A torn tent thrashes in the wind. Inside the flaps, a journal bound in",
        "    leather has frozen into a block. Whatever answers it holds, the ice keeps.",
    }},
    {14, "The North Wind Ridge", "NORTH OR WEST", {.north = 13, .west = 15}, 79, {
        "    The ridge rises steep and bare, and the north wind rushes over it so hard",
        "    that you climb bent double, half blind, feeling for each foothold. From the",
        "    crest, a pinprick of yellow shows low on the horizon, there one moment and",
        "    gone the next: a lit window, or a wish.",
    }},
    {15, "The Shepherd's Rock", "EAST OR SOUTH", {.east = 14, .south = 16}, 79, {
        "    Out of the snow rises a great boulder whose top curls over like the head of",
        "    a shepherd's crook. Runes cut deep in its face burn a faint, pale blue, and",
        "    the snow around its foot has melted back in a ring, warm to the touch.",
        "    Something, out there, is watching.",
    }},
    {16, "The Frozen Grove", "NORTH OR SOUTH", {.north = 15, .south = 17}, 79, {
        "    Every tree in this grove is sealed in clear ice, and nothing moves among",
        "    them; even the snow comes down without a sound. In their midst, a deer",
        "    stands caught in mid-stride with one forefoot raised, locked in ice to the",
        "    shoulder. Its antlers bristle with icicles, a second rack of tines.",
    }},
    {17, "The Storm's Heart", "NORTH OR WEST", {.north = 16, .west = 18}, 79, {
        "    The storm is at its worst in this place. Snow comes at you sideways, thick",
        "    as wool, and you cannot see your own outstretched arm. The wind shoves",
        "    and hauls at you with a will of its own, while at the edges of your sight,",
        "    shapes loom and are gone before you can turn.",
    }},
    {18, "The Winter Altar", "EAST OR SOUTH", {.east = 17, .south = 19}, 79, {
        "    A broad flat slab of stone sits in the clearing like a table, white with",
        "    frost. Offerings crowd its edge: stubs of candles, pinecones, holly, and a",
        "    bundle of Dried Herbs. The air over the slab hums, a pulse felt more in",
        "    your teeth than your ears.",
    }},
    {19, "The Christmas Star's Glimmer", "NORTH", {.north = 18}, 79, {
        "    A rent in the clouds lays bare a single star, brighter than all the rest.",
        "    Its light falls on a narrow path, swept clear of snow, that leads off north",
        "    between high banks, and the star rides just above it, as if to guide you",
        "    on your way.",
    }},
    {20, "The Hearth of Hope", "WEST OR SOUTH", {.south = 13, .west = 21}, 79, {
        "    A small cabin with one glowing window sits at the edge of the snowfield,",
        "    and smoke rises straight from its chimney. Behind the frosted panes you can",
        "    see a fire and a simple meal set out on the table, and a kindly voice you",
        "    almost know keeps calling you in. The way in is on the west side.",
    }},
    {21, "The Crystal Hall", "NORTH OR EAST", {.north = 22, .east = 20}, 79, {
        "    Through a low arch to the east glows the cabin's firelight. On this",
        "    side, a vast hall of ice runs on farther than any cabin could hold, lit by",
        "    crystal chandeliers and moonlit frosty panes.",
    }},
    {22, "The Snowflake Ballroom", "NORTH OR SOUTH", {.north = 23, .south = 21}, 79, {
        "    Snowflakes the size of coins hang, glowing, in the air of this round room,",
        "    turning slowly and never falling. Soft music plays from nowhere, and",
        "    statues of ice look on.",
    }},
    {23, "The Frozen Throne Room", "WEST OR SOUTH", {.south = 22, .west = 24}, 79, {
        "    At the end of a stately hall rises an ancient throne cut from ice,",
        "    empty, but so imperious that you lower your voice without meaning to.",
        "    Snow sifts down onto its seat.",
    }},
    {24, "The Icicle Corridor", "NORTH OR EAST", {.north = 25, .east = 23}, 79, {
        "    Rows of icicles, all as long as a man and clear enough to peer into, fringe",
        "    the vaulted roof. Water weeps from the frosted walls, and its drops ring",
        "    out, note by note.",
    }},
    {25, "The Starry Courtyard", "NORTH OR SOUTH", {.north = 26, .south = 24}, 79, {
        "    The palace opens here onto a wide courtyard that has no roof but the sky.",
        "    Auroras swirl across it in ribbons of green and rose, and in the middle a",
        "    silver fountain is frozen solid.",
    }},
    {26, "The Frostbite Armory", "NORTH OR SOUTH", {.north = 27, .south = 25}, 79, {
        "    Swords, axes and shields of shining ice are racked along both walls, while",
        "    between them, suits of armour in frosted steel are lined up, as if awaiting",
        "    orders.",
    }},
    {27, "The Velvet Lounge", "EAST, WEST, OR SOUTH", {.east = 28, .south = 26, .west = 55}, 79, {
        "    Couches of blue velvet sit on thick, soft rugs around a fireplace,",
        "    whose flames burn pale and cold to the touch, and still the room is warm.",
    }},
    {28, "The Ice Sculpture Gallery", "EAST, WEST, OR SOUTH", {.east = 29, .south = 31, .west = 27}, 79, {
        "    Life-size ice figures act out the winter legends: a girl hauling the sun up",
        "    on a rope. Past her wait the palace's crowned rulers; the last has no face.",
    }},
    {29, "The Polar Hall", "EAST OR WEST", {.east = 30, .west = 28}, 79, {
        "    Ice columns carved as roaring polar bears stand in two rows along the hall.",
        "    A cold draught creeps about your feet, and the bears' crystal eyes follow",
        "    you.",
    }},
    {30, "The Northern Light Observatory", "NORTH OR WEST", {.north = 41, .west = 29}, 79, {
        "    Here at the palace's summit, a dome of clear glass arches over your head.",
        "    Above it the northern lights ripple green and violet, while a telescope",
        "    points at the dark horizon.",
    }},
    {31, "The Frosted Library", "NORTH OR SOUTH", {.north = 28, .south = 32}, 79, {
        "    Vast shelves of books bound in silver and ice vanish into the gloom.",
        "    The air bites, yet each page you touch is warm. Above a desk a quill",
        "    floats, waiting to write your story.",
    }},
    {32, "The Gilded Ice Kitchen", "NORTH OR EAST", {.north = 31, .east = 33}, 79, {
        "    Counters of frosted glass glimmer with fittings of gold and silver. Through",
        "    this lavish kitchen floats the sweetly spiced smell of gingerbread",
        "    baking, but no oven burns.",
    }},
    {33, "The Arctic Aviary", "EAST OR WEST", {.east = 34, .west = 32}, 79, {
        "    Snow owls and white doves flit among icy boughs behind walls of glass.",
        "    The doves coo softly. A feather lands on your cuff and melts to a drop.",
    }},
    {34, "The Icebound Maze", "WEST OR SOUTH", {.south = 35, .west = 33}, 79, {
        "    These walls of ice mirror one another until one passage becomes twenty.",
        "    Snow falls indoors, and the freshest tracks in it are bootprints that",
        "    match yours.",
    }},
    {35, "The Enchanted Mirror Room", "NORTH, SOUTH, OR EAST", {.north = 34, .east = 36, .south = 37}, 79, {
        "    Tall mirrors in gilded frames line every wall, yet not one shows your face.",
        "    Each opens instead upon a far-off, enchanted land of snow.",
    }},
    {36, "The Glacier Throne Gallery", "WEST", {.west = 35}, 79, {
        "    Engraved thrones of ice and crystal from every age line the gallery,",
        "    all set with frozen jewels. At the end is a Door with no latch, dented",
        "    by many boots.",
    }},
    {37, "The Snowfall Chamber", "NORTH, SOUTH, OR WEST", {.north = 35, .south = 39, .west = 38}, 79, {
        "    Snow falls for ever from a ceiling lost in shadow, and vanishes at head",
        "    height, so the flagstones stay as dry as a hearth. A harp plays with no",
        "    harper.",
    }},
    {38, "The Aurora Vault", "EAST", {.east = 37}, 79, {
        "    Under the palace, a tame aurora plays over the display cases: a compass",
        "    that points at you, a bell ringing unstruck. The walls pulse, blue and",
        "    cold.",
    }},
    {39, "The Evergreen Solarium", "NORTH OR EAST", {.north = 37, .east = 40}, 79, {
        "    It is deep night, yet sunlight spills down through a roof of glass,",
        "    and snowy evergreens grow beneath it among white flowers. Yet no sun is",
        "    there.",
    }},
    {40, "The Hall of Frozen Legends", "WEST", {.west = 39}, 79, {
        "    Along the hall, heroes carved at full size grapple with winter's beasts: a",
        "    harpooner braced against a sea serpent, a girl throttling a frost giant.",
        "    Softly, they boast.",
    }},
    {41, "The Frozen River", "NORTH OR SOUTH", {.north = 42, .south = 30}, 79, {
        "    Between snow-dusted boulders, a broad river has frozen, hard and smooth.",
        "    Nothing stirs on it. Then, out of nowhere, a crack like a rifle shot runs",
        "    the whole length of the ice.",
    }},
    {42, "The Frostbitten CLearing", "NORTH OR SOUTH", {.north = 43, .south = 41}, 79, {
        "    Bare birches lean away from the wind across a wide sweep of snow. A hare's",
        "    tracks end in a fan of wing marks and one red spot.",
    }},
    {43, "The Silent Pines", "NORTH, SOUTH, OR WEST", {.north = 44, .south = 42, .west = 50}, 79, {
        "    These pines grow in ranks too straight to be chance, tall and loaded with",
        "    snow, as if a guard were drawn up. The only sound is your squeaking boots.",
    }},
    {44, "The Icicle Cavern", "NORTH OR SOUTH", {.north = 45, .south = 43}, 79, {
        "    A drift hides the cave's south mouth. Icicles jut down as sharp as fangs;",
        "    a dim blue gleam, seeping from the walls, shows wolf prints pointing north.",
    }},
    {45, "The Wind-Whipped Bluff", "WEST OR SOUTH", {.south = 44, .west = 46}, 79, {
        "    The wind roars up the face of the bluff, flinging snow in your eyes. Below,",
        "    the wilderness runs white to the sky, without a cabin or a thread of smoke.",
    }},
    {46, "The Frosted Meadow", "EAST OR WEST", {.east = 45, .west = 47}, 79, {
        "    Untouched snow fills an open meadow; your lantern sets it glittering so",
        "    hard your eyes ache. The tracks of a hare cross it in one hurried line.",
    }},
    {47, "The Snow-Covered Bridge", "EAST OR SOUTH", {.east = 46, .south = 48}, 79, {
        "    Worn timbers, sagging and groaning under their load of ice, bridge a narrow",
        "    gorge. Snow lies thick on them, and icicles dangle from both edges.",
    }},
    {48, "The Frozen Waterfall", "NORTH OR SOUTH", {.north = 47, .south = 49}, 79, {
        "    Frozen in mid-fall, a high waterfall gleams steel-grey under your lantern.",
        "    But the ice is not silent: deep beneath it, out of sight, the water still",
        "    trickles.",
    }},
    {49, "The Howling Hollow", "NORTH OR SOUTH", {.north = 48, .south = 51}, 79, {
        "    Twisted trees creak and groan in this dark hollow, and swirling snow blurs",
        "    your tracks, until you can no longer tell which way you came.",
    }},
    {50, "The Crystal Lake", "EAST", {.east = 43}, 79, {
        "    The lake lies frozen over, so smooth and clear that you can see into it.",
        "    Under the surface, odd lights glimmer and drift, as if the lake lived.",
    }},
    {51, "The Snow-Draped Ridge", "NORTH OR WEST", {.north = 49, .west = 52}, 79, {
        "    Loose snow shifts under your boots on this steep slope. Above you silvery",
        "    peaks shine bright, while beneath you the valley drowns in blue shadows.",
    }},
    {52, "The Evergreen Vallet", "EAST OR WEST", {.east = 51, .west = 53}, 79, {
        "    Snow-laden firs crowd this sheltered valley, and water drips from their",
        "    tips: the air is warmer. A red squirrel scolds you from a bough, and flees.",
    }},
    {53, "The Frozen Archway", "EAST OR SOUTH", {.east = 52, .south = 54}, 79, {
        "    Sheathed in ice, an old stone arch spans nothing but bare snow: a gate with",
        "    no wall, raised as a waymark. One carving on it is a lantern, the twin of",
        "    yours.",
    }},
    {54, "The Midnight Glade", "NORTH OR SOUTH", {.north = 53, .south = 55}, 79, {
        "    Moonlight silvers a clearing of flowers, each one rimed with frost.",
        "    In the stillness, bells you cannot see jingle faintly nearby, then fall",
        "    quiet.",
    }},
    {55, "The Snow-Laden Ravine", "NORTH OR EAST", {.north = 54, .east = 27}, 79, {
        "    The ravine narrows until both your elbows brush its walls of snow. Ahead,",
        "    a skid mark shows where a boot struck ice under the powder.",
    }},
    {56, "The Starlit Pass", "EAST OR NORTH", {.north = 57, .east = 11}, 79, {
        "    A winding pass climbs among high mountains under a canopy of stars. Far",
        "    ahead, where the trail bends north, a cluster of lights speaks of warm",
        "    fires.",
    }},
    {57, "The Salvation Cabin", "SOUTH", {.south = 56}, 79, {
        "    The cabin stands where the wilderness ends, and inside all is golden light.",
        "    A fire crackles in a low stone hearth, its smoke sweet with birch, and",
        "    a pot of cider steams beside it, smelling of clove and cinnamon. Holly",
        "    and red ribbon hang from the rafters, and in the corner a fir tree glows",
        "    with a hundred little candles. Around the table, kind faces have saved a",
        "    seat for you, and it is plain what the season truly means: giving, hoping",
        "    and holding together.",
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
    for (int i = 0; i < description.lineCount(); ++i) screen.printLine(description.lines[static_cast<std::size_t>(i)]);
    screen.printLine(std::string(static_cast<std::size_t>(description.barWidth), '_'));
}

}  // namespace world
