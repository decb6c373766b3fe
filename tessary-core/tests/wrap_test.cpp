#include "wrap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "utf8.h"

namespace tessary {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

TEST(Wrap, Examples) {
    struct Case {
        std::string_view text;
        std::size_t width;
        Ranges lines;
    };
    const Case cases[] = {
        {"", 5, {{0, 0}}},
        {"", 0, {{0, 0}}},
        {"abc", 0, {{0, 1}, {1, 2}, {2, 3}}}, // width 0 acts as width 1
        {"a b", 0, {{0, 1}, {1, 2}, {2, 3}}},
        {"the cat", 20, {{0, 7}}},
        {"the cat sat", 11, {{0, 11}}},
        {"the cat sat", 8, {{0, 8}, {8, 11}}}, // the first line keeps its space
        {"abcdefghijklmnopqrst", 8, {{0, 8}, {8, 16}, {16, 20}}},
        {"abcdefgh abc", 8, {{0, 8}, {8, 12}}},        // the second line begins with the space
        {"hello world", 5, {{0, 5}, {5, 6}, {6, 11}}}, // the space is a line by itself
        {"abc defg", 3, {{0, 3}, {3, 4}, {4, 7}, {7, 8}}},
        {"ab cd", 3, {{0, 3}, {3, 5}}},
        {"a  b", 2, {{0, 2}, {2, 4}}}, // an extra space is a word of its own
        {"ab ", 2, {{0, 2}, {2, 3}}},
        {"ab cd ef", 5, {{0, 3}, {3, 8}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrap::wrap_ranges(utf8::decode(c.text), c.width), c.lines)
            << '"' << c.text << "\" at width " << c.width;
    }
}

TEST(Wrap, CountsCharactersNotBytes) {
    // "é" is two bytes but one character.
    EXPECT_EQ(wrap::wrap_ranges(utf8::decode("\xC3\xA9\xC3\xA9\xC3\xA9 ab"), 4),
              (Ranges{{0, 4}, {4, 6}}));
}

// Bounds of the word (a run up to and including its space) that holds position i.
std::pair<std::size_t, std::size_t> word_around(const std::vector<char32_t>& text, std::size_t i) {
    std::size_t start = i;
    while (start > 0 && text[start - 1] != U' ') {
        --start;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] != U' ') {
        ++end;
    }
    return {start, std::min(end + 1, text.size())};
}

// Over many random texts: every character in exactly one line, lines within the width,
// and each break as late as the words allow.
TEST(Wrap, GuaranteesHoldOverRandomTexts) {
    std::mt19937 rng(12345);
    const char32_t alphabet[] = {U'a', U'b', U'c', U' '};
    for (int round = 0; round < 5000; ++round) {
        std::vector<char32_t> text(rng() % 60);
        for (char32_t& c : text) {
            c = alphabet[rng() % std::size(alphabet)];
        }
        const std::size_t width = rng() % 14;
        const std::size_t w = std::max<std::size_t>(width, 1);
        const Ranges lines = wrap::wrap_ranges(text, width);
        SCOPED_TRACE(utf8::encode(text) + " at width " + std::to_string(width));

        ASSERT_FALSE(lines.empty());
        ASSERT_EQ(lines.front().first, 0u);
        ASSERT_EQ(lines.back().second, text.size());
        if (text.empty()) {
            ASSERT_EQ(lines, (Ranges{{0, 0}}));
            continue;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto [start, end] = lines[i];
            ASSERT_LT(start, end);
            ASSERT_LE(end - start, w);
            if (i + 1 == lines.size()) {
                continue;
            }
            ASSERT_EQ(lines[i + 1].first, end);
            if (text[end - 1] != U' ') {
                // Cut inside a word: only a word too long for any line is cut, into full
                // lines, and such a line holds nothing of the words before it.
                const auto [word_start, word_end] = word_around(text, end - 1);
                ASSERT_EQ(end - start, w);
                ASSERT_GE(start, word_start);
                ASSERT_GT(word_end - word_start, w);
            } else {
                // Broken before a word: that word, with its space, did not fit on this line.
                ASSERT_GT(word_around(text, end).second - start, w);
            }
        }
    }
}

} // namespace
} // namespace tessary
