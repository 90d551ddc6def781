// Fuzzes the terminal's byte-to-key parser: it never reads past its input, takes everything
// once the escape timeout has passed, and finds the same keys whether the bytes arrive at once
// or in two reads.
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "screen/terminal/key_parser.h"

namespace {

using fuzzing::require;

bool same(const std::vector<screen::KeyEvent>& a, const std::vector<screen::KeyEvent>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].pressed != b[i].pressed || a[i].kind != b[i].kind || a[i].character != b[i].character ||
            a[i].scanCode != b[i].scanCode)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const bool utf8 = data[0] & 1;
    const std::size_t split = data[1] % (size - 1);
    const std::string bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    screen::ParsedKeys whole = screen::parseKeys(bytes, {utf8, true});
    require(whole.consumed == bytes.size());
    for (const screen::KeyEvent& key : whole.presses) require(key.pressed);

    screen::ParsedKeys first = screen::parseKeys(std::string_view(bytes).substr(0, split), {utf8, false});
    require(first.consumed <= split);
    std::string rest = bytes.substr(first.consumed);
    screen::ParsedKeys second = screen::parseKeys(rest, {utf8, true});
    require(second.consumed == rest.size());

    std::vector<screen::KeyEvent> inTwoReads = first.presses;
    inTwoReads.insert(inTwoReads.end(), second.presses.begin(), second.presses.end());
    require(same(inTwoReads, whole.presses));
    require(whole.repaintAsked == (first.repaintAsked || second.repaintAsked));
    return 0;
}
