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
        "    Past the trees lies a bare glade, and the gale sweeps it unchecked,",
        "    tearing the snow up in blinding sheets. Now and then the sheets thin, and",
        "    a dark shape shows on the far side, upright and still. It may be a tree.",
        "    It may not be. Stare at it long enough and it seems to stare back at you;",
        "    then another flurry rolls across, and it is gone.",
    }},
    {4, "The Fallen Pine", "EAST, WEST, OR SOUTH", {.east = 5, .south = 3, .west = 12}, 80, {
        "    Across the trail lies a huge uprooted pine, its roots grasping the air in a",
        "    frozen knot. Claws broader than a man's hand have gouged the trunk, and a",
        "    tuft of coarse brown fur clings to the torn bark above shoulder height. The",
        "    drifts on both sides lie low enough to wade round. Whatever made the",
        "    marks stood on its hind legs, taller than you.",
    }},
    {5, "The Silent Copse", "NORTH OR WEST", {.north = 6, .west = 4}, 80, {
        "    Spruce boughs close overhead so thickly that the storm cannot get in, and",
        "    under them the air is still. You hear your own breath, and nothing else.",
        "    The snow is marked with small tracks, a hare's or a fox's, that trail to",
        "    the foot of a hollow birch. Something inside it shines, a glint of gold,",
        "    but it lies well below the reach of an arm.",
    }},
    {6, "The Abandoned Cabin", "NORTH OR SOUTH", {.north = 7, .south = 5}, 80, {
        "    Its roof sagging under the drifts, a log cabin huddles low in the snow,",
        "    its crooked door hanging open on a single hinge. Inside stand a table",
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
        "    Among the pines stands a pillar of old grey stone, weathered smooth.",
        "    Reindeer race in a ring around it, carved between sprigs of holly, and on",
        "    a ledge at its top lie frozen rowanberries and pinecones, left as gifts. The",
        "    stone gives off a faint warmth, though no fire has ever burned near it.",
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
        "    musk hangs about it. From the dark inside comes a slow, rumbling growl.",
        "    Gnawed bones litter the snow by the entrance, and claws have scarred the",
        "    rock. The cave would keep off the storm, but not the bear.",
    }},
    {13, "The Forgotten Camp", "NORTH, SOUTH, OR EAST", {.north = 20, .east = 12, .south = 14}, 79, {
        "    Blackened stones ring the ashes of an old campfire, and strewn all around",
        "    lies abandoned gear, a pack, a pot, a snowshoe, half sunk in the drift.",
        "    A torn tent thrashes in the wind; in its mouth lies a journal bound in",
        "    leather and frozen into a block. Whatever answers it holds, the ice keeps.",
    }},
    {14, "The North Wind Ridge", "NORTH OR WEST", {.north = 13, .west = 15}, 79, {
        "    The ridge rises steep and bare, and the north wind rushes over it so hard",
        "    that you climb bent double, half blind, feeling for each foothold. From the",
        "    crest, a pinprick of yellow shows low on the horizon, there one moment and",
        "    gone the next: a lit window, or a wish.",
    }},
    {15, "The Shepherd's Rock", "EAST OR SOUTH", {.east = 14, .south = 16}, 79, {
        "    Out of the snow rises a great boulder whose top curls over like the head of",
        "    a shepherd's crook. Runes cut into its face give off a faint blue glow, and",
        "    the snow around its foot has melted back in a ring, warm to the touch.",
        "    Something, somewhere, is watching.",
    }},
    {16, "The Frozen Grove", "NORTH OR SOUTH", {.north = 15, .south = 17}, 79, {
        "    Every tree in this grove is sealed in clear ice, and nothing moves among",
        "    them; even the snow comes down without a sound. In their midst, a deer",
        "    stands caught in mid-stride with one forefoot raised, locked in ice to the",
        "    shoulder. Icicles hang from its antlers like a second set of tines.",
    }},
    {17, "The Storm's Heart", "NORTH OR WEST", {.north = 16, .west = 18}, 79, {
        "    The storm is at its worst in this place. Snow comes at you sideways, thick",
        "    as wool, and you cannot see your own outstretched arm. The wind shoves",
        "    and hauls at you with a will of its own, while at the edges of your sight,",
        "    shapes loom and are gone before you can turn.",
    }},
    {18, "The Winter Altar", "EAST OR SOUTH", {.east = 17, .south = 19}, 79, {
        "    A broad flat slab of stone lies in the clearing like a table, white with",
        "    frost. Offerings crowd its edge: stubs of candles, pinecones, holly, and a",
        "    bundle of Dried Herbs. The air over the slab hums, a pulse felt more in",
        "    your teeth than your ears.",
    }},
    {19, "The Christmas Star's Glimmer", "NORTH", {.north = 18}, 79, {
        "    A rent in the clouds lets through a single star, brighter than any other.",
        "    Its light falls on a narrow path, swept bare of snow, winding off among the",
        "    drifts, and the star hangs right above it, as though it meant to see you",
        "    on your way.",
    }},
    {20, "The Hearth of Hope", "WEST OR SOUTH", {.south = 13, .west = 21}, 79, {
        "    At the edge of the snowfield stands a small cabin with a glowing window,",
        "    and smoke rises straight from its chimney. Through the frosted pane you can",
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
        "    empty, yet so imperious that you lower your voice without meaning to.",
        "    Snow sifts down onto its seat.",
    }},
    {24, "The Icicle Corridor", "NORTH OR EAST", {.north = 25, .east = 23}, 79, {
        "    Icicles as long as a man hang from the vaulted roof of this corridor, clear",
        "    enough to see through. Water drips somewhere along the frosty walls, and",
        "    every drop echoes.",
    }},
    {25, "The Starry Courtyard", "NORTH OR SOUTH", {.north = 26, .south = 24}, 79, {
        "    The palace opens here onto a wide courtyard that has no roof but the sky.",
        "    Auroras swirl across it in ribbons of green and rose, and in the middle a",
        "    silver fountain stands icebound.",
    }},
    {26, "The Frostbite Armory", "NORTH OR SOUTH", {.north = 27, .south = 25}, 79, {
        "    Swords, axes and shields of shining ice hang in rows along every wall, and",
        "    between them suits of armour in frosted steel keep guard, as if waiting for",
        "    orders.",
    }},
    {27, "The Velvet Lounge", "EAST, WEST, OR SOUTH", {.east = 28, .south = 26, .west = 55}, 79, {
        "    Couches of blue velvet sit on thick, soft rugs around a fireplace,",
        "    whose flames burn pale and cold to the touch, and still the room is warm.",
    }},
    {28, "The Ice Sculpture Gallery", "EAST, WEST, OR SOUTH", {.east = 29, .south = 31, .west = 27}, 79, {
        "    Life-size figures of ice crowd this gallery, and together they tell the old",
        "    legends of winter and the tale of the kings and queens who once ruled here.",
    }},
    {29, "The Polar Hall", "EAST OR WEST", {.east = 30, .west = 28}, 79, {
        "    Ice columns carved as roaring polar bears stand in two rows along the hall.",
        "    A cold draught creeps about your feet, and the bears' crystal eyes follow",
        "    you.",
    }},
    {30, "The Northern Light Observatory", "NORTH OR WEST", {.north = 41, .west = 29}, 79, {
        "    Here at the palace's summit, a dome of clear glass arches over your head.",
        "    Through it the northern lights ripple green and violet, and a telescope",
        "    keeps watch on the horizon.",
    }},
    {31, "The Frosted Library", "NORTH OR SOUTH", {.north = 28, .south = 32}, 79, {
        "    Vast shelves of books bound in silver and ice vanish into the gloom.",
        "    The air bites, yet each page you touch is warm. Above a desk a quill",
        "    floats, waiting to write your story.",
    }},
    {32, "The Gilded Ice Kitchen", "NORTH OR EAST", {.north = 31, .east = 33}, 79, {
        "    Counters of frosted glass glimmer with fittings of gold and silver. Through",
        "    this lavish kitchen drifts the sweetly spiced smell of gingerbread",
        "    baking somewhere close by.",
    }},
    {33, "The Arctic Aviary", "EAST OR WEST", {.east = 34, .west = 32}, 79, {
        "    Within walls of glass, snow owls and white doves fly among icy boughs.",
        "    The air is cold and calm; the doves coo softly and the owls keep watch.",
    }},
    {34, "The Icebound Maze", "WEST OR SOUTH", {.south = 35, .west = 33}, 79, {
        "    The walls of this ice maze mirror one another, turning one passage into",
        "    a dozen. Snow falls within, and the tracks left in it may help you or",
        "    deceive you.",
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
        "    Snow falls without end from a ceiling lost in shadow, yet not one flake",
        "    reaches the ground; each melts to nothing at head height. A harp plays,",
        "    unseen.",
    }},
    {38, "The Aurora Vault", "EAST", {.east = 37}, 79, {
        "    Below the palace lies a low vault where bands of pale light play across",
        "    glass cases of magic relics. On every side the walls pulse with a cold",
        "    glow.",
    }},
    {39, "The Evergreen Solarium", "NORTH OR EAST", {.north = 37, .east = 40}, 79, {
        "    Sunlight fills the room through a roof of glass, and under it snowy",
        "    evergreens grow amid sparkling snowflowers. Their scent is all pine and",
        "    frost.",
    }},
    {40, "The Hall of Frozen Legends", "WEST", {.west = 39}, 79, {
        "    Statues of winter heroes and mythical beasts, each carved full size, stand",
        "    along the length of this hall, and if you listen, they seem to murmur of",
        "    their bygone deeds.",
    }},
    {41, "The Frozen River", "NORTH OR SOUTH", {.north = 42, .south = 30}, 79, {
        "    Between snow-dusted boulders a broad river lies frozen, hard and smooth.",
        "    Nothing stirs on it. Then, every so often, a crack like a rifle shot runs",
        "    the whole length of the ice.",
    }},
    {42, "The Frostbitten CLearing", "NORTH OR SOUTH", {.north = 43, .south = 41}, 79, {
        "    Bare trees stand scattered across a broad sweep of snow, bent by a howling",
        "    wind. Tracks cross it, but their makers lie hidden.",
    }},
    {43, "The Silent Pines", "NORTH, SOUTH, OR WEST", {.north = 44, .south = 42, .west = 50}, 79, {
        "    Tall pines tower like sentries, their boughs heavy with snow. The silence",
        "    is so complete that nothing breaks it except the crunch of your own steps.",
    }},
    {44, "The Icicle Cavern", "NORTH OR SOUTH", {.north = 45, .south = 43}, 79, {
        "    Icicles hang like daggers from the roof of this hidden cave. A faint glow",
        "    seeps from the walls, just enough to show animal prints leading further in.",
    }},
    {45, "The Wind-Whipped Bluff", "WEST OR SOUTH", {.south = 44, .west = 46}, 79, {
        "    You stand on a high bluff above a wilderness that stretches on without end.",
        "    The wind roars past, thick with snow; the view is as lonely as it is grand.",
    }},
    {46, "The Frosted Meadow", "EAST OR WEST", {.east = 45, .west = 47}, 79, {
        "    Untouched snow covers an open meadow and glitters in the sun, so bright",
        "    that your eyes ache. From somewhere comes the thin, high song of birds.",
    }},
    {47, "The Snow-Covered Bridge", "EAST OR SOUTH", {.east = 46, .south = 48}, 79, {
        "    Worn timbers, sagging and groaning under their load of ice, bridge a narrow",
        "    gorge. Snow lies thick on them, and icicles dangle from both edges.",
    }},
    {48, "The Frozen Waterfall", "NORTH OR SOUTH", {.north = 47, .south = 49}, 79, {
        "    Frozen in mid-fall, a tall waterfall shimmers in the pale winter sunlight.",
        "    Yet the ice is not silent, for somewhere deep beneath it, the water still",
        "    trickles.",
    }},
    {49, "The Howling Hollow", "NORTH OR SOUTH", {.north = 48, .south = 51}, 79, {
        "    Twisted trees creak and groan in this dark hollow, and swirling snow blurs",
        "    every trail, until you can no longer tell which way you came.",
    }},
    {50, "The Crystal Lake", "EAST", {.east = 43}, 79, {
        "    The lake lies frozen over, so smooth and clear that you can see into it.",
        "    Under the surface, odd lights glimmer and drift, as if the lake lived.",
    }},
    {51, "The Snow-Draped Ridge", "NORTH OR WEST", {.north = 49, .west = 52}, 79, {
        "    Loose snow shifts under your boots on this steep slope. Above you silvery",
        "    peaks shine bright, while down below a valley lies sunk in blue shadows.",
    }},
    {52, "The Evergreen Vallet", "EAST OR WEST", {.east = 51, .west = 53}, 79, {
        "    Snowy evergreens crowd this secluded valley, and the air feels a little",
        "    warmer than anywhere else. Small creatures rustle and stir in the thickets.",
    }},
    {53, "The Frozen Archway", "EAST OR SOUTH", {.east = 52, .south = 54}, 79, {
        "    Encased in ice, an ancient stone arch stands alone in the wilderness like a",
        "    marker for travellers. Its carved symbols hint at old stories lost to the",
        "    years.",
    }},
    {54, "The Midnight Glade", "NORTH OR SOUTH", {.north = 53, .south = 55}, 79, {
        "    Moonlight silvers a clearing of flowers, each one rimed with frost.",
        "    In the stillness, bells you cannot see jingle faintly nearby, then fall",
        "    quiet.",
    }},
    {55, "The Snow-Laden Ravine", "NORTH OR EAST", {.north = 54, .east = 27}, 79, {
        "    High walls of snow close in on both sides of the narrow gorge. Fresh snow",
        "    hides treacherous ice, and every step you take is a gamble.",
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
