// Reads a fuzzer's bytes as a stream of small choices, with zeros once they run out; and the
// one way a fuzz target says that something it found is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzzing {

// A broken rule ends the run where the fuzzer sees it, with the input that broke it.
inline void require(bool condition) {
    if (!condition) std::abort();
}

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool done() const { return position_ >= size_; }
    std::uint8_t byte() { return done() ? 0 : data_[position_++]; }
    std::string text(std::size_t maxLength) {
        std::size_t length = byte() % (maxLength + 1);
        std::string result;
        while (result.size() < length && !done()) result += static_cast<char>(byte());
        return result;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace fuzzing
