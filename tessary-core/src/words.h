// The embedded list of 6,000 common English words, most frequent first.
#pragma once

#include <string_view>
#include <vector>

namespace tessary {

namespace words {
// The embedded text: two "#" comment lines, then one word per line.
extern const std::string_view WORD_LIST;
} // namespace words

struct Words {
    std::vector<std::string_view> list; // views into words::WORD_LIST

    static Words load();
    // Splits any text into words the way load splits the embedded one.
    static Words from_text(std::string_view text);

    // The words, in list order, all of whose characters are among `letters`.
    std::vector<std::string_view> from_pool(const std::vector<char32_t>& letters) const;
};

} // namespace tessary
