/*
 * Checks the embedded word list and the code that splits and filters it. The first test parses the
 * raw text by itself, so the counts it asserts do not depend on the parser that the later tests
 * exercise. Those split text into views with Words::load or Words::from_text and check which views
 * from_pool keeps, and in what order. Loaded views point into the embedded text, which is
 * confirmed by address; elsewhere strings() copies views so that they compare with plain strings.
 */
#include "words.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {
namespace {

std::vector<char32_t> letters(std::u32string_view text) {
    return {text.begin(), text.end()};
}

std::vector<std::string> strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

TEST(WordListText, HasTheEmbeddedShape) {
    const std::string_view text = words::WORD_LIST;
    ASSERT_EQ(text.size(), 44'592u);
    ASSERT_EQ(text.back(), '\n');

    std::vector<std::string_view> lines;
    // The assertion that the text ends in a line feed keeps this loop finite: a failed find would
    // give npos, and npos + 1 wraps to 0, starting over at the first line.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 6'002u);
    EXPECT_EQ(lines[0].substr(0, 1), "#");
    EXPECT_EQ(lines[1].substr(0, 1), "#");

    std::map<std::size_t, int> by_length;
    std::set<std::string_view> seen;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string_view word = lines[i];
        EXPECT_EQ(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string_view::npos)
            << "line " << i + 1 << ": " << word;
        EXPECT_TRUE(seen.insert(word).second) << "repeated: " << word;
        ++by_length[word.size()];
    }
    // The counts add up to 6,000, the 6,002 lines less the two that begin with "#". A word of any
    // other length would add a key and fail the comparison.
    const std::map<std::size_t, int> expected{{2, 24},   {3, 243}, {4, 782}, {5, 997}, {6, 1118},
                                              {7, 1082}, {8, 837}, {9, 573}, {10, 344}};
    EXPECT_EQ(by_length, expected);
}

TEST(WordsLoad, GivesTheWordsInOrderAsViewsOfTheText) {
    const Words words = Words::load();
    ASSERT_EQ(words.list.size(), 6'000u);
    const std::vector<std::string> head(words.list.begin(), words.list.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{"the", "and", "to", "of", "in", "that", "it", "was",
                                              "he", "you"}));
    const char* begin = words::WORD_LIST.data();
    const char* end = begin + words::WORD_LIST.size();
    for (std::string_view word : words.list) {
        ASSERT_FALSE(word.empty());
        ASSERT_NE(word.front(), '#');
        ASSERT_TRUE(word.data() >= begin && word.data() + word.size() <= end) << word;
    }
    // The last word stops one byte short of the end, at the final line feed, so that line feed
    // adds no empty word.
    EXPECT_EQ(words.list.back().data() + words.list.back().size() + 1, end);
}

TEST(WordsLoad, SplitsLinesAsWritten) {
    struct Case {
        std::string_view text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"\n\n\r\n", {}},
        {"# note\r\nab\r\ncd\n", {"ab", "cd"}},
        {"ab\r\n\r\n#cd\r\nef", {"ab", "ef"}},
        // Only a carriage return right before a line feed goes.
        {"ab\r", {"ab\r"}},
        {"a\rb\n", {"a\rb"}},
        {"ab\r\r\n", {"ab\r"}},
        // Lines are kept as they are, blanks included; "#" only counts first.
        {" ab \n\tcd\n #x\nx#\n", {" ab ", "\tcd", " #x", "x#"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strings(Words::from_text(c.text).list), c.words)
            << "text: \"" << std::string(c.text) << "\"";
    }
}

TEST(WordsFromPool, SpellsOnlyFromTheLetters) {
    const Words words = Words::load();
    EXPECT_TRUE(words.from_pool(letters(U"fj")).empty());
    EXPECT_TRUE(words.from_pool({}).empty());

    const std::vector<std::string> home_row{"as",    "all",  "ask", "fall",  "add", "sad",
                                            "falls", "asks", "dad", "salad", "lad"};
    // A letter may be used more than once: the pool has a single l and a single a, yet "fall" and
    // "salad" are expected. The words come in list order, not sorted.
    EXPECT_EQ(strings(words.from_pool(letters(U"asdfjkl"))), home_row);
    // Order and repeats of the letters do not matter.
    EXPECT_EQ(strings(words.from_pool(letters(U"lkjfdsaaaf"))), home_row);
    // Upper case is another character.
    EXPECT_TRUE(words.from_pool(letters(U"ASDFJKL")).empty());

    // These ten letters are the home row pool with g, h and e added.
    const auto unit_e = words.from_pool(letters(U"fjdkslaghe"));
    EXPECT_EQ(unit_e.size(), 99u);

    const auto all = words.from_pool(letters(U"abcdefghijklmnopqrstuvwxyz"));
    ASSERT_EQ(all.size(), words.list.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(all[i].data(), words.list[i].data()); // the same views, in list order
    }
}

TEST(WordsFromPool, ComparesWholeCharactersOfOtherTexts) {
    // The text holds UTF-8 bytes and the pool holds code points, so the two must be compared as
    // decoded characters.
    const Words words = Words::from_text("caf\u00e9\ncafe\nfee\n");
    EXPECT_EQ(strings(words.from_pool(letters(U"cafe"))),
              (std::vector<std::string>{"cafe", "fee"}));
    // With no plain e in the pool, neither "cafe" nor "fee" can be spelled.
    EXPECT_EQ(strings(words.from_pool(letters(U"caf\u00e9"))),
              (std::vector<std::string>{"caf\u00e9"}));
    // The code points of the bytes of U+00E9 (C3 A9) do not spell it.
    EXPECT_TRUE(words.from_pool(letters(U"caf\u00c3\u00a9")).empty());
}

} // namespace
} // namespace tessary
