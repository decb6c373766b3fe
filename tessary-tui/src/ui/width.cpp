/*
 * Measures text in terminal cells. text_width decodes one code point at a time and adds up what
 * char_width says, which settles low code points by comparison and looks up the rest in two range
 * tables. Each code point counts by itself, so emoji joined by U+200D add up to the width of all
 * their parts.
 */
#include "width.h"

#include "utf8.h"

namespace tessary::ui {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Both ends of a range are included. Ranges must stay in ascending order, or in() stops before
// reaching a misplaced one.
constexpr Range ZERO_WIDTH[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x2064},
    {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF},
};

constexpr Range WIDE[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

// The ranges are in order, so the search ends at the first range past c.
template <std::size_t N> bool in(const Range (&ranges)[N], char32_t c) {
    for (const Range& r : ranges) {
        if (c < r.first) {
            return false;
        }
        if (c <= r.last) {
            return true;
        }
    }
    return false;
}

} // namespace

int char_width(char32_t c) {
    if (c < 0x300) { // before the first range: most of what is drawn
        return c < 0x20 || (c >= 0x7F && c < 0xA0) ? 0 : 1;
    }
    if (in(ZERO_WIDTH, c)) {
        return 0;
    }
    return in(WIDE, c) ? 2 : 1;
}

std::size_t text_width(std::string_view utf8) {
    std::size_t w = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        i = utf8::next(utf8, i, c);
        w += static_cast<std::size_t>(char_width(c));
    }
    return w;
}

} // namespace tessary::ui
