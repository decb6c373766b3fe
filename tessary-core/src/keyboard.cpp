/*
 * Answers questions about single characters from fixed tables. lookup searches ROWS for the key
 * that types a character and tells whether shift is needed; its finger number can then be passed
 * to finger_name for display. mirror uses a separate list of pairs, so a key can be in ROWS and
 * still have no mirror. The functions only read constant data and keep no state between calls.
 */
#include "keyboard.h"

#include "utf8.h"

namespace tessary::keyboard {

namespace {

// Columns are the plain character, the shifted one and the finger. No row uses finger 4, which
// belongs to the space bar alone.
constexpr KeyCap NUMBER_ROW[] = {
    {U'`', U'~', 0}, {U'1', U'!', 0}, {U'2', U'@', 1}, {U'3', U'#', 2}, {U'4', U'$', 3},
    {U'5', U'%', 3}, {U'6', U'^', 5}, {U'7', U'&', 5}, {U'8', U'*', 6}, {U'9', U'(', 7},
    {U'0', U')', 8}, {U'-', U'_', 8}, {U'=', U'+', 8},
};

constexpr KeyCap TOP_ROW[] = {
    {U'q', U'Q', 0}, {U'w', U'W', 1}, {U'e', U'E', 2},  {U'r', U'R', 3}, {U't', U'T', 3},
    {U'y', U'Y', 5}, {U'u', U'U', 5}, {U'i', U'I', 6},  {U'o', U'O', 7}, {U'p', U'P', 8},
    {U'[', U'{', 8}, {U']', U'}', 8}, {U'\\', U'|', 8},
};

constexpr KeyCap HOME_ROW[] = {
    {U'a', U'A', 0}, {U's', U'S', 1}, {U'd', U'D', 2},  {U'f', U'F', 3},
    {U'g', U'G', 3}, {U'h', U'H', 5}, {U'j', U'J', 5},  {U'k', U'K', 6},
    {U'l', U'L', 7}, {U';', U':', 8}, {U'\'', U'"', 8},
};

constexpr KeyCap BOTTOM_ROW[] = {
    {U'z', U'Z', 0}, {U'x', U'X', 1}, {U'c', U'C', 2}, {U'v', U'V', 3}, {U'b', U'B', 3},
    {U'n', U'N', 5}, {U'm', U'M', 5}, {U',', U'<', 6}, {U'.', U'>', 7}, {U'/', U'?', 8},
};

// Indexed by finger number, so "thumb" must stay at index 4, the number lookup gives for a space.
constexpr std::string_view FINGER_NAMES[] = {
    "left pinky",         "left ring finger",    "left middle finger", "left index finger", "thumb",
    "right index finger", "right middle finger", "right ring finger",  "right pinky",
};

// Each pair works both ways: same row, finger f under one hand, 8 - f under the other.
constexpr std::pair<char32_t, char32_t> MIRRORS[] = {
    {U'q', U'p'}, {U'w', U'o'}, {U'e', U'i'}, {U'r', U'u'}, {U't', U'y'},
    {U'a', U';'}, {U's', U'l'}, {U'd', U'k'}, {U'f', U'j'}, {U'g', U'h'},
    {U'z', U'/'}, {U'x', U'.'}, {U'c', U','}, {U'v', U'm'}, {U'b', U'n'},
    {U'1', U'0'}, {U'2', U'9'}, {U'3', U'8'}, {U'4', U'7'}, {U'5', U'6'},
};

} // namespace

// constinit has the table filled at compile time, so start-up code in other source files can
// already use it.
constinit const std::array<std::span<const KeyCap>, 4> ROWS{NUMBER_ROW, TOP_ROW, HOME_ROW,
                                                            BOTTOM_ROW};

// A number above 8 gives an empty name instead of reading past the table.
std::string_view finger_name(std::uint8_t finger) {
    return finger < std::size(FINGER_NAMES) ? FINGER_NAMES[finger] : std::string_view{};
}

std::optional<std::pair<std::uint8_t, bool>> lookup(char32_t c) {
    // The space is in none of the rows and would otherwise be reported as not on the keyboard.
    if (c == U' ') {
        return std::pair<std::uint8_t, bool>{4, false};
    }
    // No character occurs twice in the rows, so the first match is the sole one: 'a' gives (0,
    // false) and 'A' gives (0, true).
    for (const auto& row : ROWS) {
        for (const KeyCap& key : row) {
            if (key.base == c) {
                return std::pair{key.finger, false};
            }
            if (key.shifted == c) {
                return std::pair{key.finger, true};
            }
        }
    }
    return std::nullopt;
}

std::string label(char32_t c) {
    if (c == U' ') {
        return "\u2423";
    }
    return utf8::encode(c);
}

// The pairs hold unshifted characters, so 'q' gives 'p' and 'p' gives 'q', but 'Q' gives none, as
// do '[' and '-'.
std::optional<char32_t> mirror(char32_t c) {
    for (const auto& [a, b] : MIRRORS) {
        if (c == a) {
            return b;
        }
        if (c == b) {
            return a;
        }
    }
    return std::nullopt;
}

} // namespace tessary::keyboard
