#include "wrap.h"

#include <algorithm>

namespace tessary::wrap {

std::vector<std::pair<std::size_t, std::size_t>> wrap_ranges(const std::vector<char32_t>& text,
                                                             std::size_t width) {
    const std::size_t w = std::max<std::size_t>(width, 1);
    const std::size_t n = text.size();
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    std::size_t line_start = 0;
    std::size_t word_start = 0;
    while (word_start < n) {
        // A word runs up to and including the first space; the last may have none.
        std::size_t word_end = word_start;
        while (word_end < n && text[word_end] != U' ') {
            ++word_end;
        }
        if (word_end < n) {
            ++word_end;
        }
        if (line_start < word_start && word_end - line_start > w) {
            lines.emplace_back(line_start, word_start);
            line_start = word_start;
        }
        // A word too long for a line of its own is cut into pieces of exactly w.
        while (word_end - line_start > w) {
            lines.emplace_back(line_start, line_start + w);
            line_start += w;
        }
        word_start = word_end;
    }
    lines.emplace_back(line_start, n);
    return lines;
}

} // namespace tessary::wrap
