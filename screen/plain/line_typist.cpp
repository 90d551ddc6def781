// Input lines as the keys that type them.
#include "screen/plain/line_typist.h"

#include <algorithm>
#include <cstdint>

namespace screen::plain {

namespace {

bool typable(char byte) {
    auto code = static_cast<std::uint8_t>(byte);
    return code >= ' ' || code == '\b' || code == '\t' || code == '\n' || code == '\r' || code == 0x1B;
}

void tap(std::vector<KeyEvent>& keys, std::uint8_t character) {
    keys.push_back(characterKey(character, true));
    keys.push_back(characterKey(character, false));
}

}  // namespace

// Control bytes that no key types (NUL, say) are dropped as they come: an endless stream of
// them costs only its reading. CR, LF and CR LF each end one line, and are kept as one LF.
void LineTypist::take(std::string_view bytes) {
    for (char byte : bytes.substr(0, room())) {
        bool lineFeedOfCrLf = byte == '\n' && afterCarriageReturn_;
        afterCarriageReturn_ = byte == '\r';
        if (lineFeedOfCrLf || !typable(byte)) continue;
        held_.push_back(byte == '\r' ? '\n' : byte);
    }
}

bool LineTypist::typeFor(InputWait wait, std::vector<KeyEvent>& keys) {
    if (wait == InputWait::line) return typeAtPrompt(keys);
    if (!skipLine()) return false;
    tap(keys, enterKey);
    return true;
}

bool LineTypist::typeAtPrompt(std::vector<KeyEvent>& keys) {
    for (std::size_t typed = 0; typed < charactersAtOnce && !held_.empty();) {
        char byte = held_.front();
        held_.pop_front();
        if (byte == '\n') return endLine(keys);
        lineBegun_ = true;
        tap(keys, static_cast<std::uint8_t>(byte));
        ++typed;
    }
    if (!held_.empty() || !ended_ || !lineBegun_) return false;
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
