// The US QWERTY key table with the finger of every key.
//
// Fingers: 0 left pinky .. 3 left index, 4 thumb (space bar), 5 right index .. 8 right pinky.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace tessary {

struct KeyCap {
    char32_t base;
    char32_t shifted;
    std::uint8_t finger;
};

namespace keyboard {

// Four rows, top first, left to right: 13, 13, 11 and 10 keys.
extern const std::array<std::span<const KeyCap>, 4> ROWS;

// Finger number to its display name ("left pinky" .. "right pinky").
std::string_view finger_name(std::uint8_t finger);

// (finger, shifted) of a character; none for characters not on the keyboard.
std::optional<std::pair<std::uint8_t, bool>> lookup(char32_t c);

// Printable label: the space is "␣", anything else the character itself (UTF-8).
std::string label(char32_t c);

// The key at the same place under the other hand (finger f <-> 8 - f).
std::optional<char32_t> mirror(char32_t c);

} // namespace keyboard
} // namespace tessary
