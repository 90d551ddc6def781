// Input lines as the keys that type them.
#include "screen/plain/line_typist.h"

#include <algorithm>
#include <cstdint>

namespace screen::plain {

namespace {

void tap(std::vector<KeyEvent>& keys, std::uint8_t character) {
    keys.push_back(characterKey(character, true));
    keys.push_back(characterKey(character, false));
}

}  // namespace

void LineTypist::take(std::string_view bytes) {
    bytes = bytes.substr(0, room());
    held_.insert(held_.end(), bytes.begin(), bytes.end());
}

bool LineTypist::typeFor(InputWait wait, std::vector<KeyEvent>& keys) {
    if (wait == InputWait::line) return typeAtPrompt(keys);
    if (!skipLine()) return false;
    tap(keys, enterKey);
    return true;
}

bool LineTypist::typeAtPrompt(std::vector<KeyEvent>& keys) {
    if (!lineBegun_) echo_.clear();
    for (std::size_t typed = 0; typed < charactersAtOnce && !held_.empty();) {
        char byte = held_.front();
        held_.pop_front();
        if (byte == '\n') return endLine(keys);
        lineBegun_ = true;
        // A carriage return types nothing: CR LF ends a line as LF does.
        if (byte == '\r') continue;
        tap(keys, static_cast<std::uint8_t>(byte));
        if (echo_.size() < echoKept && byte >= ' ' && byte < 0x7F) echo_ += byte;
        ++typed;
    }
    if (!held_.empty() || !ended_) return false;
    if (!lineBegun_) {
        for (char letter : quitCommand) tap(keys, static_cast<std::uint8_t>(letter));
        echo_ = quitCommand;
    }
    return endLine(keys);
}

bool LineTypist::endLine(std::vector<KeyEvent>& keys) {
    tap(keys, enterKey);
    lineBegun_ = false;
    return true;
}

bool LineTypist::skipLine() {
    auto end = std::find(held_.begin(), held_.end(), '\n');
    bool whole = end != held_.end();
    held_.erase(held_.begin(), whole ? end + 1 : held_.end());
    return whole || ended_;
}

}  // namespace screen::plain
