/*
 * Splits a word list into lines and picks out the words that can be typed with a given set of
 * letters. The words are views, not copies, so the text given to from_text must outlive the Words
 * and whatever from_pool returns.
 */
#include "words.h"

#include <algorithm>
#include <array>

#include "utf8.h"

namespace tessary {

Words Words::load() {
    return from_text(words::WORD_LIST);
}

Words Words::from_text(std::string_view text) {
    Words words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line;
        if (end == std::string_view::npos) {
            // A last line without a line feed keeps any carriage return.
            line = text.substr(start);
            end = text.size();
        } else {
            line = text.substr(start, end - start);
            // The carriage return goes before the emptiness test, so a blank CRLF line is skipped
            // like a blank LF one.
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
        }
        if (!line.empty() && line.front() != '#') {
            words.list.push_back(line);
        }
        // After a last line without a line feed this is one past the size, which ends the loop.
        start = end + 1;
    }
    return words;
}

std::vector<std::string_view> Words::from_pool(const std::vector<char32_t>& letters) const {
    // One lookup per byte replaces a search of letters for each character of each word.
    std::array<bool, 128> ascii{};
    for (char32_t c : letters) {
        if (c < ascii.size()) {
            ascii[c] = true;
        }
    }
    const auto in_pool = [&](std::string_view word) {
        bool plain = true;
        for (char ch : word) {
            const auto b = static_cast<unsigned char>(ch);
            if (b >= 0x80) {
                plain = false;
                break;
            }
            if (!ascii[b]) {
                // A missing ASCII letter settles the matter at once, even when characters outside
                // ASCII would follow.
                return false;
            }
        }
        if (plain) {
            return true;
        }
        // The embedded list is ASCII; other texts are checked character by character.
        const std::vector<char32_t> chars = utf8::decode(word);
        return std::all_of(chars.begin(), chars.end(), [&](char32_t c) {
            return std::find(letters.begin(), letters.end(), c) != letters.end();
        });
    };
    std::vector<std::string_view> result;
    for (std::string_view word : list) {
        if (in_pool(word)) {
            result.push_back(word);
        }
    }
    return result;
}

} // namespace tessary
