// The ways out in words.
#include "screen/words.h"

namespace screen {

// Gathers the open ways first, since the joining word depends on how many there are.
std::string waysInWords(WaysOut ways) {
    std::vector<std::string> open;
    if (ways.north) open.emplace_back("north");
    if (ways.east) open.emplace_back("east");
    if (ways.south) open.emplace_back("south");
    if (ways.west) open.emplace_back("west");
    std::string text;
    for (std::size_t i = 0; i < open.size(); ++i) {
        // With three ways, i = 1 adds a comma and i = 2, the last, adds "and".
        if (i > 0) text += i + 1 == open.size() ? " and " : ", ";
        text += open[i];
    }
    return text;
}

}  // namespace screen
