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
        "    You stand where the trail begins, or where it began before the storm broke.",
        "    Half of it already lies buried under fresh drifts, and what remains fades",
        "    between pines bowed low under their burden of snow. The wind bites through",
        "    your furs and stings your eyes. A signpost leans beside the path, but ice",
        "    has sealed over its lettering and whatever it once promised is lost to you.",
        "    You set out all the same, on a path you can't trust.",
    }},
    {2, "The Icebound Stream", "NORTH OR SOUTH", {.north = 3, .south = 1}, 80, {
        "    A frozen stream crosses your way, and it creaks when you step onto it.",
        "    Fish bones lie scattered along the banks, picked clean, and a fishing rod",
        "    snapped in two rests where its owner dropped it and never came back. The",
        "    stream winds off into the white like an open road, tempting to follow, yet",
        "    every groan of the ice under your feet tells you that this road is full of",
        "    danger.",
    }},
    {3, "The Howling Glade", "NORTH OR SOUTH", {.north = 4, .south = 2}, 80, {
        "    The trees fall back, and you stand in a glade where the gale howls,",
        "    with nothing to tame its fury. Snow whirls around you in blinding sheets,",
        "    and far off, through the churning white, a dark shape stands motionless.",
        "    Perhaps it is a lonely tree. Perhaps not, and the longer you stare at it,",
        "    the more you sense it might be watching you back.",
    }},
    {4, "The Fallen Pine", "EAST, WEST, OR SOUTH", {.east = 5, .south = 3, .west = 12}, 80, {
        "    A giant pine lies uprooted across the trail, its roots reaching for the sky",
        "    in a frozen tangle. Deep gouges score the trunk, too broad for any blade,",
        "    and a tuft of coarse fur is caught in the split bark. You could wade around",
        "    it through the deep drifts, or step closer and take a better look at",
        "    whatever it was that came this way before you.",
    }},
    {5, "The Silent Copse", "NORTH OR WEST", {.north = 6, .west = 4}, 80, {
        "    Here the trees lean together overhead into a dense dome, and the storm is",
        "    shut out. In the sudden hush you can hear only your breath and the faint",
        "    creak of boughs. Small tracks wind across the snow to a hollow tree, and",
        "    deep inside its dark opening something catches the light of your lantern",
        "    and gleams back at you like a drop of gold.",
    }},
    {6, "The Abandoned Cabin", "NORTH OR SOUTH", {.north = 7, .south = 5}, 80, {
        "    A cabin crouches in the snow, its roof sagging beneath heavy drifts and",
        "    its door hanging crooked on a rusty hinge. Inside, a corroded lantern",
        "    sits on a rough table, and charred logs lie in the cold hearth. Yet no dust",
        "    has gathered anywhere, and snowy boot prints trail across the floorboards.",
        "    Someone was here, and not long ago. So where are they now?",
    }},
    {7, "The Frostbitten Bridge", "EAST OR SOUTH", {.east = 8, .south = 6}, 80, {
        "    A fragile bridge spans the gorge, its planks glazed with ice and its ropes",
        "    stiff with frost. Far below, a black river churns and roars over rocks.",
        "    Carved deep into the frozen railing and half filled with rime are the",
        "    words " "\x93" "Noel's Passage." "\x94" " The bridge sways and creaks at each step, but",
        "    standing still here is no safer.",
    }},
    {8, "The Hunter's Shrine", "EAST OR WEST", {.east = 9, .west = 7}, 80, {
        "    In a little clearing stands a shrine of old grey stone, worn smooth.",
        "    Reindeer and sprigs of holly are carved around its base, and on its ledge",
        "    someone has set offerings of red berries and pinecones. A faint warmth rises",
        "    from the stone, though no fire burns near. Who would build such a thing",
        "    out here, so far from any village?",
    }},
    {9, "The Whispering Pines", "NORTH OR WEST", {.north = 10, .west = 8}, 80, {
        "    The pines stand so close here that their branches knit together overhead,",
        "    and their needles murmur in the wind like voices whispering at the edges of",
        "    your hearing. Drops of blood, bright red against the snow, lead away between",
        "    the trunks, into the deeper gloom. Every instinct says to turn back, yet you",
        "    follow them.",
    }},
    {10, "The Frozen Lake", "NORTH OR SOUTH", {.north = 11, .south = 9}, 80, {
        "    The forest opens onto a frozen lake, its ice split into great plates.",
        "    At its centre, small and dark against the snow, stands a lonely hut. The",
        "    ice groans and shifts under your weight with each step you take, but",
        "    the hope of walls and a roof over your head keeps your feet moving.",
    }},
    {11, "The Star-Lit Clearing", "WEST OR SOUTH", {.south = 10, .west = 56}, 79, {
        "    The storm falls quiet for a while, and the clouds part above a small",
        "    clearing. Starlight pours onto a young fir hung with ornaments of ice",
        "    that glow like tiny lanterns in the dark. It is beautiful, but from far",
        "    away comes the howling of wolves, a grim warning that this is no place to",
        "    stay long.",
    }},
    {12, "The Bear's Den", "EAST OR WEST", {.east = 4, .west = 13}, 79, {
        "    A cave mouth yawns in the hillside, half buried in drifts. A heavy smell of",
        "    musk hangs about it, and from the darkness comes a low, rumbling growl.",
        "    Bones lie scattered by the entrance, and deep claw marks score the rock.",
        "    It offers shelter from the storm, but not without a price.",
    }},
    {13, "The Forgotten Camp", "NORTH, SOUTH, OR EAST", {.north = 20, .east = 12, .south = 14}, 79, {
        "    Someone camped here. The remains of a campfire lie in a ring of blackened",
        "    stones, and abandoned gear is strewn all around, half buried in snow. A",
        "    torn tent flaps in the wind, and beside the ashes lies a leather-bound",
        "    journal, frozen stiff. Perhaps its pages hold the answers you are seeking.",
    }},
    {14, "The North Wind Ridge", "NORTH OR WEST", {.north = 13, .west = 15}, 79, {
        "    The ridge climbs steeply, and the wind lashes you at every step until you",
        "    can barely see your own hands. At the top you stop, gasping for breath. Far",
        "    away, a small light flickers in the dark. It could be hope, or it could be",
        "    nothing more than a trick of the storm.",
    }},
    {15, "The Shepherd's Rock", "EAST OR SOUTH", {.east = 14, .south = 16}, 79, {
        "    A great boulder rises from the snow, its top curving over like a shepherd's",
        "    crook. Carved runes glow faintly on its face, and around its base, the snow",
        "    has melted in a ring that is strangely warm to the touch. You have the",
        "    uneasy sense that you are watched.",
    }},
    {16, "The Frozen Grove", "NORTH OR SOUTH", {.north = 15, .south = 17}, 79, {
        "    The trees here are sealed in ice, and a heavy silence lies between them.",
        "    Among them a deer stands locked in ice, caught in mid-stride, its head",
        "    raised as if listening. Long icicles hang from its antlers. Nothing stirs;",
        "    even the wind seems reluctant to break the stillness of this place.",
    }},
    {17, "The Storm's Heart", "NORTH OR WEST", {.north = 16, .west = 18}, 79, {
        "    The storm is at its fiercest here. The snow lashes your face until you can",
        "    barely see. The wind seems alive, shoving and clawing at you as though",
        "    it means you harm, and at the edges of your sight, dark shapes flicker and",
        "    melt into the snow whenever you turn to look.",
    }},
    {18, "The Winter Altar", "EAST OR SOUTH", {.east = 17, .south = 19}, 79, {
        "    At the centre of a clearing rests a broad stone slab, furred with frost.",
        "    Humble offerings ring it: candle stubs, pinecones and sprigs of holly. The",
        "    air around the slab hums with a hidden power you feel more than hear, a",
        "    deep pulse under the snow.",
    }},
    {19, "The Christmas Star's Glimmer", "NORTH", {.north = 18}, 79, {
        "    Overhead the clouds tear open, and a single star shines through them. Its",
        "    pale light falls across a narrow path, swept clean of snow, that winds away",
        "    between the drifts. The star seems to hover above it, as if it wished to",
        "    lead you on.",
    }},
    {20, "The Hearth of Hope", "WEST OR SOUTH", {.south = 13, .west = 21}, 79, {
        "    Ahead stands a small cabin, its windows aglow with warm light, and smoke",
        "    curling from the chimney. Through a frosted pane you can see a fire burning",
        "    and a simple meal set out on the table. Then a voice calls to you, gentle",
        "    and strangely familiar, inviting you to come inside and get warm.",
    }},
    {21, "The Crystal Hall", "NORTH OR EAST", {.north = 22, .east = 20}, 79, {
        "    A great hallway stretches before you, its floor a sheet of polished",
        "    ice. Crystal chandeliers glitter overhead, and moonlight streaming through",
        "    frosted panes traces patterns over the floor.",
    }},
    {22, "The Snowflake Ballroom", "NORTH OR SOUTH", {.north = 23, .south = 21}, 79, {
        "    In this circular room, glowing snowflakes turn slowly in the air but never",
        "    fall. Soft music drifts from nowhere, and all around the walls stand",
        "    tall sculptures of ice.",
    }},
    {23, "The Frozen Throne Room", "WEST OR SOUTH", {.south = 22, .west = 24}, 79, {
        "    This stately chamber ends in a throne carved from ice. An ancient,",
        "    regal power fills the air around it, and snow drifts slowly down from",
        "    the unseen ceiling high above.",
    }},
    {24, "The Icicle Corridor", "NORTH OR EAST", {.north = 25, .east = 23}, 79, {
        "    A vaulted passage stretches away, hung with long icicles as clear as glass.",
        "    The frosty walls echo with dripping water, and every drop rings out like",
        "    a tiny glass bell.",
    }},
    {25, "The Starry Courtyard", "NORTH OR SOUTH", {.north = 26, .south = 24}, 79, {
        "    You step into an open courtyard within the palace. Auroras swirl overhead",
        "    in ribbons of green and violet. At the heart of the court stands a silver",
        "    fountain that frost has stilled.",
    }},
    {26, "The Frostbite Armory", "NORTH OR SOUTH", {.north = 27, .south = 25}, 79, {
        "    Swords, spears and shields of gleaming ice line the walls of this chamber.",
        "    Suits of armour in frosted steel stand sentry among them, as if waiting for",
        "    orders.",
    }},
    {27, "The Velvet Lounge", "EAST, WEST, OR SOUTH", {.east = 28, .south = 26, .west = 55}, 79, {
        "    Blue velvet couches and soft rugs make this lounge cosy. A magical",
        "    fireplace burns with a cold blue flame, and yet somehow the room is warm.",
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
        "    Within glass walls, magical snow owls and doves flit among icy boughs.",
        "    It is cold here but calm, and their soft cooing drifts through the air.",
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
        "    Ornate thrones of ice and crystal line the room, each of a different",
        "    age. Their backs are finely engraved, and jewels lie frozen within the",
        "    sparkling ice.",
    }},
    {37, "The Snowfall Chamber", "NORTH, SOUTH, OR WEST", {.north = 35, .south = 39, .west = 38}, 79, {
        "    Snow falls endlessly from the high ceiling of this chamber, yet not one",
        "    flake ever lands; each fades to nothing in midair. An unseen harp plays",
        "    softly.",
    }},
    {38, "The Aurora Vault", "EAST", {.east = 37}, 79, {
        "    Deep below the palace lies a vault where bands of pale light swirl over",
        "    cases of magical relics, and on every side the walls throb with a cold",
        "    glow.",
    }},
    {39, "The Evergreen Solarium", "NORTH OR EAST", {.north = 37, .east = 40}, 79, {
        "    Light pours into this bright room, where snowy evergreens grow amid",
        "    snowflowers that sparkle with magic. Fresh, cold air smells of pine and",
        "    frost.",
    }},
    {40, "The Hall of Frozen Legends", "WEST", {.west = 39}, 79, {
        "    Life-size statues of winter heroes and mythical beasts line the long hall.",
        "    As you walk among them, they seem to murmur of their exploits, in voices",
        "    hushed as snowfall.",
    }},
    {41, "The Frozen River", "NORTH OR SOUTH", {.north = 42, .south = 30}, 79, {
        "    A broad river lies frozen to glass here between boulders dusted in snow.",
        "    The silence is deep and complete, until every so often a sharp crack runs",
        "    through the ice like a shot.",
    }},
    {42, "The Frostbitten CLearing", "NORTH OR SOUTH", {.north = 43, .south = 41}, 79, {
        "    Bare trees stand scattered across a broad expanse of snow, bowed by a wind",
        "    that howls endlessly. Tracks betray hidden animals.",
    }},
    {43, "The Silent Pines", "NORTH, SOUTH, OR WEST", {.north = 44, .south = 42, .west = 50}, 79, {
        "    Tall pines tower like sentries, their boughs heavy with snow. The silence",
        "    is so deep that nothing disturbs it save the crunch of your own footsteps.",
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
        "    An open field of untouched snow glitters in the sun, so bright it hurts",
        "    your eyes. From somewhere far away comes the thin, clear song of birds.",
    }},
    {47, "The Snow-Covered Bridge", "EAST OR SOUTH", {.east = 46, .south = 48}, 79, {
        "    A rickety wooden bridge spans a narrow gorge, its planks groaning under the",
        "    weight of ice. Icicles hang along its edges like a fringe of glass.",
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
        "    Before you stretches a vast frozen lake, its surface as smooth as glass.",
        "    Far below, strange lights glimmer and drift, as if the ice were alive.",
    }},
    {51, "The Snow-Draped Ridge", "NORTH OR WEST", {.north = 49, .west = 52}, 79, {
        "    Loose snow shifts under your boots on this steep slope. Above you silvery",
        "    peaks shine brightly, while far below a valley lies sunk in deep shadow.",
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
        "    In the deep stillness, invisible bells jingle faintly nearby, then fall",
        "    quiet.",
    }},
    {55, "The Snow-Laden Ravine", "NORTH OR EAST", {.north = 54, .east = 27}, 79, {
        "    High walls of snow close in on both sides of the narrow gorge. Fresh snow",
        "    hides treacherous ice, and every step you take is a gamble.",
    }},
    {56, "The Starlit Pass", "EAST OR NORTH", {.north = 57, .east = 11}, 79, {
        "    A winding pass climbs among high mountains under a canopy of stars. Far",
        "    ahead, faint lights glimmer in the dark, promising an end to this long",
        "    night.",
    }},
    {57, "The Salvation Cabin", "SOUTH", {.south = 56}, 79, {
        "    At the edge of the wilderness a cabin waits, smoke curling from its chimney",
        "    and golden light spilling from its windows. You step in from the cold.",
        "    A fire crackles in the wide stone hearth, and the air smells of spiced",
        "    cider. Holly and red ribbons deck the room, and a tree stands aglow with",
        "    candles. Kind faces turn to you in welcome, and at last you see what the",
        "    season truly means: being together, giving, and hoping. Your long journey",
        "    ends here, in warmth.",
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
