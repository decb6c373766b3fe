// Breaking a drill text into display lines.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace tessary::wrap {

// Ranges [start, end) of character positions, one per display line; every
// character (spaces included) belongs to exactly one line, no line is longer
// than max(width, 1), and an empty text gives the single range (0, 0).
std::vector<std::pair<std::size_t, std::size_t>> wrap_ranges(const std::vector<char32_t>& text,
                                                             std::size_t width);

} // namespace tessary::wrap
