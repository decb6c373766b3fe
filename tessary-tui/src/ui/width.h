// Width of text in terminal cells.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessary::ui {

// Cells a character takes: 0 for control characters and combining marks,
// 2 for East Asian wide and fullwidth characters and the emoji blocks, 1 for
// everything else (this includes every character the program draws itself:
// box lines, arrows, stars, blocks).
int char_width(char32_t c);

// Sum of char_width over the UTF-8 text.
std::size_t text_width(std::string_view utf8);

} // namespace tessary::ui
