// Code page 437: the Unicode character each screen byte shows as.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace screen {

// 0x00 shows as a blank; 0x01-0x1F and 0x7F as the classic graphic symbols.
extern const std::array<char16_t, 256> cp437ToUnicode;

// Appends the UTF-8 encoding of a character of the Basic Multilingual Plane.
void appendUtf8(std::string& out, char16_t character);

}  // namespace screen
