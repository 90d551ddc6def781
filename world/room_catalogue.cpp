// The room catalogue: the 57 description blocks, one entry per room, and their layout.
#include "world/room_catalogue.h"

namespace world {

// clang-format off
const std::array<RoomDescription, game::roomCount + 1> roomCatalogue = {{
    {"", 0, {}},
    // 1
    {"The Snowy Trailhead", 80, {}},
    // 2
    {"The Icebound Stream", 80, {}},
    // 3
    {"The Howling Glade", 80, {}},
    // 4
    {"The Fallen Pine", 80, {}},
    // 5
    {"The Silent Copse", 80, {}},
    // 6
    {"The Abandoned Cabin", 80, {}},
    // 7
    {"The Frostbitten Bridge", 80, {}},
    // 8
    {"The Hunter's Shrine", 80, {}},
    // 9
    {"The Whispering Pines", 80, {}},
    // 10
    {"The Frozen Lake", 80, {}},
    // 11
    {"The Star-Lit Clearing", 79, {}},
    // 12
    {"The Bear's Den", 79, {}},
    // 13
    {"The Forgotten Camp", 79, {}},
    // 14
    {"The North Wind Ridge", 79, {}},
    // 15
    {"The Shepherd's Rock", 79, {}},
    // 16
    {"The Frozen Grove", 79, {}},
    // 17
    {"The Storm's Heart", 79, {}},
    // 18
    {"The Winter Altar", 79, {}},
    // 19
    {"The Christmas Star's Glimmer", 79, {}},
    // 20
    {"The Hearth of Hope", 79, {}},
    // 21
    {"The Crystal Hall", 79, {}},
    // 22
    {"The Snowflake Ballroom", 79, {}},
    // 23
    {"The Frozen Throne Room", 79, {}},
    // 24
    {"The Icicle Corridor", 79, {}},
    // 25
    {"The Starry Courtyard", 79, {}},
    // 26
    {"The Frostbite Armory", 79, {}},
    // 27
    {"The Velvet Lounge", 79, {}},
    // 28
    {"The Ice Sculpture Gallery", 79, {}},
    // 29
    {"The Polar Hall", 79, {}},
    // 30
    {"The Northern Light Observatory", 79, {}},
    // 31
    {"The Frosted Library", 79, {}},
    // 32
    {"The Gilded Ice Kitchen", 79, {}},
    // 33
    {"The Arctic Aviary", 79, {}},
    // 34
    {"The Icebound Maze", 79, {}},
    // 35
    {"The Enchanted Mirror Room", 79, {}},
    // 36
    {"The Glacier Throne Gallery", 79, {}},
    // 37
    {"The Snowfall Chamber", 79, {}},
    // 38
    {"The Aurora Vault", 79, {}},
    // 39
    {"The Evergreen Solarium", 79, {}},
    // 40
    {"The Hall of Frozen Legends", 79, {}},
    // 41
    {"The Frozen River", 79, {}},
    // 42
    {"The Frostbitten CLearing", 79, {}},
    // 43
    {"The Silent Pines", 79, {}},
    // 44
    {"The Icicle Cavern", 79, {}},
    // 45
    {"The Wind-Whipped Bluff", 79, {}},
    // 46
    {"The Frosted Meadow", 79, {}},
    // 47
    {"The Snow-Covered Bridge", 79, {}},
    // 48
    {"The Frozen Waterfall", 79, {}},
    // 49
    {"The Howling Hollow", 79, {}},
    // 50
    {"The Crystal Lake", 79, {}},
    // 51
    {"The Snow-Draped Ridge", 79, {}},
    // 52
    {"The Evergreen Vallet", 79, {}},
    // 53
    {"The Frozen Archway", 79, {}},
    // 54
    {"The Midnight Glade", 79, {}},
    // 55
    {"The Snow-Laden Ravine", 79, {}},
    // 56
    {"The Starlit Pass", 79, {}},
    // 57
    {"The Salvation Cabin", 79, {}},
}};
// clang-format on

std::string titleBar(std::string_view title, int width) {
    std::string bar = "__";
    bar += title;
    if (static_cast<int>(bar.size()) < width) bar.append(static_cast<std::size_t>(width) - bar.size(), '_');
    return bar;
}

void describeRoom(screen::TextScreen& screen, int room) {
    if (room < 1 || room > game::roomCount) return;
    const RoomDescription& description = roomCatalogue[static_cast<std::size_t>(room)];
    screen.printLine(titleBar(description.title, description.barWidth));
    for (int i = 0; i < description.lineCount(); ++i) screen.printLine(description.lines[static_cast<std::size_t>(i)]);
    screen.printLine(std::string(static_cast<std::size_t>(description.barWidth), '_'));
}

}  // namespace world
