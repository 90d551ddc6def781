// The room catalogue: every room's number, title, exits and prose in one table, and the
// layout of a room's description block.
#include "world/room_catalogue.h"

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
        "    two, its reel still choked with frozen line. The stream wanders off into",
        "    the white, easy to follow, but in places the ice has turned grey and thin,",
        "    and from below it comes the sound of black water, moving fast and cold and",
        "    unseen.",
    }},
    {3, "The Howling Glade", "NORTH OR SOUTH", {.north = 4, .south = 2}, 80, {
        "    The spruce fall back from a wide, bare glade, and the gale owns it,",
        "    driving the snow across the ground in low, hissing streams that run round",
        "    your shins. Across the glade, a shape stands on what might be four legs:",
        "    a trapper's cache raised up on poles, or a spruce split by lightning. The",
        "    snow thickens, and when it thins, nothing stands.",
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
        "    Its roof sagging under the drifts, a log cabin huddles low in the snow,",
        "    its crooked door hanging open from a single hinge. Inside are a table",
        "    and a cold hearth of charred logs. On the table, a storm lamp has rusted to",
        "    a brown lump fused to the wood, its glass long gone. Yet there is no dust,",
        "    and in a tin mug by the lamp, cold tea has not yet frozen.",
    }},
    {7, "The Frostbitten Bridge", "EAST OR SOUTH", {.east = 8, .south = 6}, 80, {
        "    A long bridge of thin planks hangs over the gorge on ropes, with a rail of",
        "    split poles lashed along one side, and every plank glazed with ice. Far",
        "    below, a black river churns white among boulders, loud over the wind.",
        "    Someone has cut " "\x93" "Noel's Passage." "\x94" " into the rail. The bridge swings at",
        "    every step; staying is no safer.",
    }},
    {8, "The Hunter's Shrine", "EAST OR WEST", {.east = 9, .west = 7}, 80, {
        "    A pillar of old grey stone rises out of the pines, weathered smooth.",
        "    Reindeer race in a ring around it, carved nose to tail, and on a ledge up",
        "    near the top, hunters have left a caribou's antler, a buckled tin cup, and a",
        "    twist of tobacco. Press a palm to the stone: it is as warm as a horse's",
        "    flank, yet hoarfrost furs the cup.",
    }},
    {9, "The Whispering Pines", "NORTH OR WEST", {.north = 10, .west = 8}, 80, {
        "    The pines crowd so close here that you must turn sideways between trunks.",
        "    Every needle stirs, and the forest mutters in a hundred little voices, none",
        "    loud enough to catch, though once you could swear that one called your name.",
        "    Fresh drops of blood lead in deeper. Every sense says go back, and still you",
        "    follow them.",
    }},
    {10, "The Frozen Lake", "NORTH OR SOUTH", {.north = 11, .south = 9}, 80, {
        "    The trees end at a lake whose ice has buckled into plates. Out at its",
        "    centre sits a fishing shack; every chink in its boards glows a dull red:",
        "    a stove, and someone feeding it. The shore path hugs the rim, on ice",
        "    that groans beneath each step, but the red glow draws you along it.",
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
        "    leather has frozen into a block. Whatever answers it holds, the ice keeps.",
    }},
    {14, "The North Wind Ridge", "NORTH OR WEST", {.north = 13, .west = 15}, 79, {
        "    The ridge rises steep and bare, and the north wind rushes over it so hard",
        "    that you climb bent double, half blind, feeling for each foothold. From the",
        "    crest, a pinprick of yellow shows low on the horizon, there one moment and",
        "    gone the next, never twice in one spot.",
    }},
    {15, "The Shepherd's Rock", "EAST OR SOUTH", {.east = 14, .south = 16}, 79, {
        "    A great boulder rises out of the snow, its top hooked over into the head of",
        "    a shepherd's crook. Runes cut deep in its face burn a faint blue, and round",
        "    its foot the snow stops short of a ring of warm moss. You are watched;",
        "    turn, and the eyes are behind you.",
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
        "    In the middle of a clearing lies a broad slab of granite, waist-high and",
        "    level, white with frost. Offerings crowd its rim: candle stubs, pinecones,",
        "    holly, a bundle of Dried Herbs. The air over the slab hums with a pulse",
        "    you feel rather than hear.",
    }},
    {19, "The Christmas Star's Glimmer", "NORTH", {.north = 18}, 79, {
        "    Clouds part on one patch of sky, and in it burns a single star, so bright",
        "    that the snow shines back. Under it, a narrow path runs north between banks",
        "    taller than you, swept to the lichen, and however far you walk, the star",
        "    is overhead.",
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
        "    Snowflakes as big as coins hang in the air of this circular ballroom, each",
        "    turning on its tip, glowing faintly. Ice couples line the walls, and",
        "    a waltz plays for them.",
    }},
    {23, "The Frozen Throne Room", "WEST OR SOUTH", {.south = 22, .west = 24}, 79, {
        "    A throne of ice fills the end of this chamber, its seat as high as",
        "    your chest. Before it the floor is worn into two hollows by kneeling.",
        "    Snow drifts into no one's lap.",
    }},
    {24, "The Icicle Corridor", "NORTH OR EAST", {.north = 25, .east = 23}, 79, {
        "    Icicles as long as a man fringe the vault of this corridor, clear as glass,",
        "    and every tip lets fall a drop. The frosty walls give back each one till",
        "    the passage ticks.",
    }},
    {25, "The Starry Courtyard", "NORTH OR SOUTH", {.north = 26, .south = 24}, 79, {
        "    The roof gives out, and over the courtyard the storm holds off in a ring,",
        "    round green aurora curtains swirling amid stars you cannot name. A silver",
        "    fountain is frozen in mid-spurt.",
    }},
    {26, "The Frostbite Armory", "NORTH OR SOUTH", {.north = 27, .south = 25}, 79, {
        "    Swords, pikes and shields of ice gleam along the racks. Steel armour keeps",
        "    guard in pairs, every helm packed with snow. Near a whetstone lie fresh ice",
        "    shards.",
    }},
    {27, "The Velvet Lounge", "EAST, WEST, OR SOUTH", {.east = 28, .south = 26, .west = 55}, 79, {
        "    Blue velvet couches face a grate of cold blue flame; felt slippers",
        "    in your size wait by the fender. From a door to the west comes a draught.",
    }},
    {28, "The Ice Sculpture Gallery", "EAST, WEST, OR SOUTH", {.east = 29, .south = 31, .west = 27}, 79, {
        "    Life-size figures of ice crowd this gallery. A girl hauls the sun up on her",
        "    rope; a queen follows, a fox asleep in her crown. One last block is unhewn.",
    }},
    {29, "The Polar Hall", "EAST OR WEST", {.east = 30, .west = 28}, 79, {
        "    Polar bears carved from the ice columns rear up in two rows along the hall,",
        "    their crystal eyes turning as you go by; their cold breath stinks of seal",
        "    fat.",
    }},
    {30, "The Northern Light Observatory", "NORTH OR WEST", {.north = 41, .west = 29}, 79, {
        "    A glass dome caps the palace here, high over the storm, whose clouds roll",
        "    below in great swells beneath the northern lights. By the north door, a",
        "    telescope eyes the horizon.",
    }},
    {31, "The Frosted Library", "NORTH OR SOUTH", {.north = 28, .south = 32}, 79, {
        "    Shelves of books bound in ice climb out of sight, and every page you",
        "    turn is as warm as a new loaf. On the desk a quill floats in the air",
        "    above your name, written in wet ink.",
    }},
    {32, "The Gilded Ice Kitchen", "NORTH OR EAST", {.north = 31, .east = 33}, 79, {
        "    Gold ladles and cake moulds hang over counters of clouded glass, and a tray",
        "    of gingerbread men cools on the board, spiced and fresh, though no",
        "    oven burns. One is bitten.",
    }},
    {33, "The Arctic Aviary", "EAST OR WEST", {.east = 34, .west = 32}, 79, {
        "    Behind glass walls, snow owls and ring doves glide among boughs of ice",
        "    on silent wings. The doves coo softly; one broods four eggs that clink.",
    }},
    {34, "The Icebound Maze", "WEST OR SOUTH", {.south = 35, .west = 33}, 79, {
        "    These walls of ice mirror one another until one passage becomes twenty.",
        "    Snow falls indoors, and the freshest tracks in it are bootprints that",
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
        "    hand above your hat. Flakes strike the strings of an ice harp, and each",
        "    chimes.",
    }},
    {38, "The Aurora Vault", "EAST", {.east = 37}, 79, {
        "    Sunk in the bedrock, this vault keeps a tame aurora playing on cases of",
        "    relics: a compass pointing at you, a bell ringing unstruck. Cold walls",
        "    glow.",
    }},
    {39, "The Evergreen Solarium", "NORTH OR EAST", {.north = 37, .east = 40}, 79, {
        "    Under a glass roof, black with night, snowy spruces stand as bright",
        "    as noon, yet there is no lamp, and no tree casts a shadow. It smells of",
        "    resin.",
    }},
    {40, "The Hall of Frozen Legends", "WEST", {.west = 39}, 79, {
        "    Down this hall stand statues of ice, heroes and beasts alike: a harpooner,",
        "    a sea serpent, a woman holding up her lamp. Pass close to them, and they",
        "    murmur their deeds.",
    }},
    {41, "The Frozen River", "NORTH OR SOUTH", {.north = 42, .south = 30}, 79, {
        "    A broad river has frozen between the boulders; a sled road runs over it,",
        "    marked by spruce boughs, stuck upright in the snow every fifty paces. The",
        "    last three are snapped flat.",
    }},
    {42, "The Frostbitten CLearing", "NORTH OR SOUTH", {.north = 43, .south = 41}, 79, {
        "    Bare birches lean away from the wind across a wide sweep of snow. A hare's",
        "    tracks end in a fan of wing marks and one red spot.",
    }},
    {43, "The Silent Pines", "NORTH, SOUTH, OR WEST", {.north = 44, .south = 42, .west = 50}, 79, {
        "    These pines grow in ranks too straight to be chance, each one capped with",
        "    snow, like sentries at attention. In the hush, only your own steps crunch.",
    }},
    {44, "The Icicle Cavern", "NORTH OR SOUTH", {.north = 45, .south = 43}, 79, {
        "    Icicles grow both down and up across this cave's mouth, sharp as daggers.",
        "    Your lantern wakes a blue glow in the walls, and a marten's prints lead in.",
    }},
    {45, "The Wind-Whipped Bluff", "WEST OR SOUTH", {.south = 44, .west = 46}, 79, {
        "    A surveyor's cairn caps the bluff, its tin flag rattling on a bent rod. The",
        "    gale drives snow over the lip; in the lulls, the dark below holds no light.",
    }},
    {46, "The Frosted Meadow", "EAST OR WEST", {.east = 45, .west = 47}, 79, {
        "    Deep snow lies smooth on the meadow, glittering in your lantern's small",
        "    circle. Old fence posts jut up in a crooked row; far off, an owl calls.",
    }},
    {47, "The Snow-Covered Bridge", "EAST OR SOUTH", {.east = 46, .south = 48}, 79, {
        "    An old wooden trestle carries the tramway over a narrow gorge, and its ties",
        "    groan under ice. An icicle drops off its edge; no sound comes back.",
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
        "    This lake froze without a ripple, black and clear as window glass. Below",
        "    lies a sunken sled, and slow, green lights drift above it, one by one.",
    }},
    {51, "The Snow-Draped Ridge", "NORTH OR WEST", {.north = 49, .west = 52}, 79, {
        "    Loose snow slithers away underfoot on this steep slope and the whole slab",
        "    drops an inch, whump. The moon picks out the peaks; the valley is black.",
    }},
    {52, "The Evergreen Vallet", "EAST OR WEST", {.east = 51, .west = 53}, 79, {
        "    Firs crowd this sheltered valley; the wind cannot get down and the cold",
        "    is softer here. At your feet something small tunnels along under the crust.",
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
        "    Your way on is south.",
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
