// Lines of input turned into the keys that type them, one wait for the player at a time: at
// the command prompt a line is typed key by key and ended with Enter; at a key wait a whole
// line, empty or not, is one Enter. The end of input ends a last line, and is a key at a key
// wait; at a prompt with no line left it types nothing (spent() says so). It holds a bounded
// part of the input, so that memory stays flat however long a line is.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "screen/front_end.h"
#include "screen/key_event.h"

namespace screen::plain {

class LineTypist {
public:
    // At most this many bytes wait in the typist; more is not asked for until they are typed.
    static constexpr std::size_t bytesHeld = 65536;
    // At most this many characters are typed for one pass of a wait, so that the prompt's
    // queue of keys never overflows.
    static constexpr std::size_t charactersAtOnce = 512;

    // Bytes read from the input; no more than room() of them.
    void take(std::string_view bytes);
    void endOfInput() { ended_ = true; }
    bool inputEnded() const { return ended_; }
    // The input has ended and every line of it has been typed.
    bool spent() const { return ended_ && held_.empty() && !lineBegun_; }
    std::size_t room() const { return bytesHeld - held_.size(); }

    // Appends keys for the wait, each pressed and released: the next part of the line at the
    // prompt, or the key for a key wait once its whole line is in. Returns true when that
    // ended the line (Enter was typed), false when it typed part of it or nothing.
    bool typeFor(InputWait wait, std::vector<KeyEvent>& keys);

private:
    bool typeAtPrompt(std::vector<KeyEvent>& keys);
    bool endLine(std::vector<KeyEvent>& keys);
    // Drops the bytes of the line at hand; true once its end (or the input's) was reached.
    bool skipLine();

    std::deque<char> held_;
    bool ended_ = false;
    bool lineBegun_ = false;  // part of the current line has been typed
    bool afterCarriageReturn_ = false;  // the last byte taken was CR, so an LF next ends nothing
};

}  // namespace screen::plain
