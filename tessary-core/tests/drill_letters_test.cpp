// Drills of the letters and capitals units.
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "drill_test_support.h"

namespace tessary {
namespace {

using drill_test::context_for;
using drill_test::split;

// Words of six or more letters over the given letters, so that they cannot be
// mistaken for letter groups (two to five keys).
struct LongWords {
    // Keeps the generated strings alive for as long as the word list.
    std::vector<std::string> storage;
    Words words;

    // Writes n as a six-digit number in base letters.size(), lowest digit first. With "fj", 0
    // gives "ffffff", 1 gives "jfffff" and 2 gives "fjffff". Two letters make 2^6 = 64 different
    // words before they repeat, enough for the 60 that the largest case asks for.
    LongWords(std::string_view letters, std::size_t count) {
        for (std::size_t n = 0; storage.size() < count; ++n) {
            std::string word;
            for (std::size_t v = n, i = 0; i < 6; ++i, v /= letters.size()) {
                word.push_back(letters[v % letters.size()]);
            }
            storage.push_back(word);
        }
        // A second pass, made once storage has stopped growing. Growth moves the strings, and a
        // view of a short one would then dangle.
        for (const std::string& w : storage) {
            words.list.push_back(w);
        }
    }
};

struct Mix {
    int words = 0;
    int groups = 0;
    friend bool operator==(const Mix&, const Mix&) = default;
};

// Tells words from groups by length alone, which works because LongWords makes words of six
// letters and groups have at most five keys. A mark attached to a word makes it longer and leaves
// it a word.
Mix mix_of(const std::string& text) {
    Mix mix;
    for (const std::string& item : split(text)) {
        (item.size() >= 6 ? mix.words : mix.groups) += 1;
    }
    return mix;
}

TEST(LettersDrill, BlendAndCheckpointMixByPoolWords) {
    struct Case {
        const char* unit;
        std::string_view letters;
        std::size_t words;
        Step step;
        Mix mix;
    };
    // The cases sit on both sides of each limit. A blend has 14 items and needs 20 words before it
    // mixes 7 and 7. A checkpoint has 18 items: below 8 words it is all groups, from 8 to 59 it
    // takes 10 words and 8 groups, and from 60 on it takes 16 and 2.
    const Case cases[] = {
        // Every word holds a new key of "fj": focus is the word count.
        {"fj", "fj", 20, Step::Blend, {7, 7}},
        {"fj", "fj", 19, Step::Blend, {0, 14}},
        {"fj", "fj", 60, Step::Checkpoint, {16, 2}},
        {"fj", "fj", 59, Step::Checkpoint, {10, 8}},
        {"fj", "fj", 8, Step::Checkpoint, {10, 8}},
        {"fj", "fj", 7, Step::Checkpoint, {0, 18}},
        // No word holds a comma, but a new mark mixes once the pool spells 20 words.
        {"comma", "abcdeghi", 20, Step::Blend, {7, 7}},
        {"comma", "abcdeghi", 19, Step::Blend, {0, 14}},
        {"fj", "fj", 20, Step::Words, {14, 0}},
    };
    for (const Case& c : cases) {
        LongWords list(c.letters, c.words);
        DrillContext ctx = context_for(c.unit, list.words);
        // The seed may change which items appear and their order, but not how many there are of
        // each sort.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Rng rng{seed};
            std::string text = drill::generate(c.step, ctx, rng);
            EXPECT_EQ(mix_of(text), c.mix) << c.unit << " " << c.words << " " << text;
        }
    }
}

// With the embedded list: which branch the blend and the checkpoint take, and
// that the words are drawn before the groups.
TEST(LettersDrill, MixBranchesOfTheEmbeddedList) {
    const Words& words = drill_test::embedded_words();
    struct Case {
        const char* unit;
        Step step;
        std::size_t words; // 0: letter groups alone
        std::size_t groups;
        double boost;
    };
    const Case cases[] = {
        {"a", Step::Blend, 0, 14, 3.0},    // 11 pool words, few with an a
        {"e", Step::Blend, 7, 7, 3.0},     // 82 of 107 words hold an e
        {"comma", Step::Blend, 7, 7, 3.0}, // no word holds a comma
        {"slash", Step::Blend, 7, 7, 3.0},
        {"l", Step::Checkpoint, 0, 18, 2.0}, // no pool word yet
        {"a", Step::Checkpoint, 10, 8, 2.0}, // 8 to 59 pool words
        {"e", Step::Checkpoint, 16, 2, 2.0}, // 60 or more
    };
    for (const Case& c : cases) {
        DrillContext ctx = context_for(c.unit, words);
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Rng rng{seed};
            // Starts from the same seed as rng and replays the drill through its helpers. The
            // texts match only if generate makes the same draws in the same order.
            Rng manual{seed};
            std::string expected;
            if (c.words == 0) {
                expected = drill::letter_groups(ctx, manual, c.groups, c.boost);
            } else {
                // Words first, then groups, then the merge: all three draw from one generator, so
                // swapping two of these calls would hand them different numbers.
                std::string w = drill::real_words(ctx, manual, c.words);
                std::string g = drill::letter_groups(ctx, manual, c.groups, c.boost);
                expected = drill::shuffle_merge(manual, w, g);
            }
            EXPECT_EQ(drill::generate(c.step, ctx, rng), expected) << c.unit << " " << seed;
        }
    }
}

TEST(LettersDrill, PartnerKeys) {
    const Words none;
    struct Case {
        const char* unit;
        char32_t key;
        char32_t partner;
    };
    // For "g" the mirror h is not known yet, so the partner is ';', the last right-hand key taught
    // so far. One unit later h finds its mirror g. For "z" the mirror '/' is still to come, and
    // the latest right-hand key is n. Digits take the home key of their own finger instead, so 4
    // goes with f.
    const Case cases[] = {
        {"fj", U'f', U'j'},
        {"fj", U'j', U'f'},
        {"d", U'd', U'j'},
        {"k", U'k', U'd'},
        {"semicolon", U';', U'a'},
        {"g", U'g', U';'},
        {"h", U'h', U'g'},
        {"4", U'4', U'f'},
        {"7", U'7', U'j'},
        {"6", U'6', U'j'},
        {"1", U'1', U'a'},
        // The mirror where it is known, else the last known key of the other hand.
        {"comma", U',', U'c'},
        {"period", U'.', U'x'},
        {"a", U'a', U'l'},
        {"z", U'z', U'n'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drill::partner_key(context_for(c.unit, none), c.key), c.partner) << c.unit;
    }
    // A key off the keyboard has no hand: the last other known key differs from it.
    const Unit odd{"odd", "Odd", "", "", UnitKind::Letters};
    // The second member holds the known keys and the third the new ones. The tab is new but not
    // among the known keys, and the answer is j because it comes last in them.
    DrillContext ctx{odd, {U' ', U'f', U'j'}, {U'\t'}, none, flat_weight};
    EXPECT_EQ(drill::partner_key(ctx, U'\t'), U'j');
    DrillContext alone{odd, {U' '}, {U'\t'}, none, flat_weight};
    EXPECT_EQ(drill::partner_key(alone, U'\t'), U' ');
    // Nothing else known: the home key of the finger.
    DrillContext lonely{odd, {U' ', U'r'}, {U'r'}, none, flat_weight};
    // Unlike the tab above, r has a finger, so its home key f is preferred to the space, which is
    // the only other known key.
    EXPECT_EQ(drill::partner_key(lonely, U'r'), U'f');
}

TEST(LettersDrill, MeetPatternsShape) {
    const Words none;
    struct Case {
        const char* unit;
        const char* patterns;
        std::string group_keys;
    };
    // A unit with one new key opens with 8 pattern items. "fj" has two and shows the set twice,
    // the second time with the keys swapped, which makes 16. Six drawn groups follow in both
    // cases.
    const Case cases[] = {
        {"fj", "fff jjj fff jjj fjf jfj ffj jjf jjj fff jjj fff jfj fjf jjf ffj", "fj"},
        {"semicolon", ";;; aaa ;;; aaa ;a; a;a ;;a aa;", "fjdksla"},
        {"g", "ggg ;;; ggg ;;; g;g ;g; gg; ;;g", "fjdkslag"},
        {"5", "555 fff 555 fff 5f5 f5f 55f ff5", "47385f"},
    };
    for (const Case& c : cases) {
        DrillContext ctx = context_for(c.unit, none);
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Rng rng{seed};
            std::vector<std::string> items = split(drill::generate(Step::Meet, ctx, rng));
            std::size_t patterns = split(c.patterns).size();
            // Must stop the test on a mismatch, since the loops below index items up to these
            // counts.
            ASSERT_EQ(items.size(), patterns + 6) << c.unit;
            std::string head;
            for (std::size_t i = 0; i < patterns; ++i) {
                head += (i ? " " : "") + items[i];
            }
            EXPECT_EQ(head, c.patterns);
            for (std::size_t i = patterns; i < items.size(); ++i) {
                const std::string& g = items[i];
                EXPECT_TRUE(g.size() >= 2 && g.size() <= 4) << g;
                EXPECT_EQ(g.find_first_not_of(c.group_keys), std::string::npos) << c.unit << g;
                // Together these two checks rule out three equal keys in a row. A group of four
                // can hold such a run at its start or at its end, so it needs both, while a group
                // of three needs just the first.
                EXPECT_FALSE(g.size() >= 3 && g[0] == g[1] && g[1] == g[2]) << g;
                EXPECT_FALSE(g.size() == 4 && g[1] == g[2] && g[2] == g[3]) << g;
            }
        }
    }
}

TEST(LettersDrill, RealWordsMarks) {
    const Words& words = drill_test::embedded_words();
    std::map<std::string, int> shapes;
    int total = 0;
    for (const char* id : {"comma", "slash"}) {
        DrillContext ctx = context_for(id, words);
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            Rng rng = drill_test::seeded(seed);
            for (const std::string& item : split(drill::generate(Step::Words, ctx, rng))) {
                std::string shape = "plain";
                if (item.back() == ',') {
                    shape = "comma";
                } else if (item.ends_with("/or")) {
                    shape = "or";
                } else if (item.starts_with("and/")) {
                    shape = "and";
                }
                // Counts the marks again, independently of the shape. An item such as "and/x/or"
                // is classed as "or" but has two slashes and fails here, and so does a "plain"
                // word with a stray mark.
                EXPECT_EQ(std::count(item.begin(), item.end(), '/') +
                              std::count(item.begin(), item.end(), ','),
                          shape == "plain" ? 0 : 1)
                    << item;
                ++shapes[std::string(id) + " " + shape];
                ++total;
            }
        }
    }
    // Each unit gives 300 drills of 14 words, 4200 in all.
    const double words_per_unit = 300 * 14;
    // About 35 percent of the words carry the new mark, and the slash splits that share evenly
    // between "/or" and "and/". For 4200 independent words the standard deviation is about 0.0074
    // at 0.35, so 0.025 allows a little over three of them.
    EXPECT_NEAR(shapes["comma comma"] / words_per_unit, 0.35, 0.025);
    EXPECT_NEAR(shapes["slash or"] / words_per_unit, 0.175, 0.02);
    EXPECT_NEAR(shapes["slash and"] / words_per_unit, 0.175, 0.02);
    EXPECT_EQ(total, 2 * words_per_unit);
}

TEST(CapitalsDrill, CapitalWordsLeanOnNewCapitals) {
    const Words& words = drill_test::embedded_words();
    DrillContext ctx = context_for("shift-right", words);
    // For words starting with a new capital, an earlier one, and (none here) an unknown one.
    std::map<std::string, std::pair<int, int>> counts;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Rng rng = drill_test::seeded(seed);
        for (const std::string& item : split(drill::capital_words(ctx, rng, 16, 0.5))) {
            // The capital this word would start with, whether or not it was capitalised, so that
            // plain words are counted in the right group too.
            char32_t capital = static_cast<unsigned char>(std::toupper(item[0]));
            bool is_new =
                std::find(ctx.new_keys.begin(), ctx.new_keys.end(), capital) != ctx.new_keys.end();
            // Bound by reference, so the increments reach the map.
            auto& [capitalised, seen] = counts[is_new ? "new" : "earlier"];
            capitalised += std::isupper(static_cast<unsigned char>(item[0])) ? 1 : 0;
            ++seen;
            EXPECT_EQ(item.substr(1).find_first_not_of("abcdefghijklmnopqrstuvwxyz"),
                      std::string::npos);
        }
    }
    // A word with a new capital is capitalised with the given chance of 0.5, and one with an
    // earlier capital with a quarter of it, 0.125. The conversion to double keeps the division
    // from being done in integers.
    EXPECT_NEAR(counts["new"].first / double(counts["new"].second), 0.5, 0.03);
    EXPECT_NEAR(counts["earlier"].first / double(counts["earlier"].second), 0.125, 0.03);
}

TEST(CapitalsDrill, WordCounts) {
    const Words& words = drill_test::embedded_words();
    for (const char* id : {"shift-left", "shift-right"}) {
        DrillContext ctx = context_for(id, words);
        for (auto [step, count] : {std::pair{Step::Blend, 12u}, std::pair{Step::Words, 16u},
                                   std::pair{Step::Checkpoint, 16u}}) {
            Rng rng{3};
            std::vector<std::string> items = split(drill::generate(step, ctx, rng));
            EXPECT_EQ(items.size(), count) << id;
            for (const std::string& item : items) {
                // At least two letters, where just the first may be a capital, with no marks or
                // digits.
                EXPECT_TRUE(std::regex_match(item, std::regex("[A-Za-z][a-z]+"))) << item;
            }
        }
    }
}

TEST(CapitalsDrill, MeetShowsEightCapitalsThenSixWords) {
    const Words& words = drill_test::embedded_words();
    DrillContext ctx = context_for("shift-left", words);
    std::set<std::string> firsts;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Rng rng{seed};
        std::vector<std::string> items = split(drill::generate(Step::Meet, ctx, rng));
        // Eight items of the form "Yyy" and then six words. The indexing below depends on this
        // count.
        ASSERT_EQ(items.size(), 14u);
        std::set<char> capitals;
        for (std::size_t i = 0; i < 8; ++i) {
            const std::string& item = items[i];
            ASSERT_EQ(item.size(), 3u);
            EXPECT_NE(std::string_view("YUIOPHJKLNM").find(item[0]), std::string::npos) << item;
            EXPECT_EQ(item[1], std::tolower(item[0]));
            EXPECT_EQ(item[2], item[1]);
            capitals.insert(item[0]);
        }
        // The unit teaches 11 capitals, and the 8 shown must all be different.
        EXPECT_EQ(capitals.size(), 8u);
        firsts.insert(items[0]);
        // With p 1.0 every word whose capital is new is capitalised, and words
        // whose capital is not taught yet never are.
        for (std::size_t i = 8; i < items.size(); ++i) {
            char first = items[i][0];
            char upper = static_cast<char>(std::toupper(first));
            bool is_new = std::string_view("YUIOPHJKLNM").find(upper) != std::string_view::npos;
            // Compares two yes-or-no answers, so it fails both when a new capital is missing and
            // when an untaught one appears.
            EXPECT_EQ(first == upper, is_new) << items[i];
        }
    }
    EXPECT_GT(firsts.size(), 5u); // the order is shuffled
}

// Three items have 3! = 6 orders, including those with b before a, so the items of one side need
// not keep their order. In 6000 runs each order is expected 1000 times, with a standard deviation
// of about 29, and the margin of 110 is close to four of those.
TEST(LettersDrill, ShuffleMergeOrdersEvenly) {
    std::map<std::string, int> orders;
    for (std::uint64_t seed = 1; seed <= 6000; ++seed) {
        Rng rng = drill_test::seeded(seed);
        ++orders[drill::shuffle_merge(rng, "a b", "c")];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, n] : orders) {
        EXPECT_NEAR(n, 1000, 110) << order;
    }
    Rng rng{1};
    // An empty side must add neither an item nor a stray space.
    EXPECT_EQ(drill::shuffle_merge(rng, "", "x"), "x");
}

TEST(LettersDrill, SmallHelpers) {
    // Both filters keep the order and the repeats, as the second 'a' shows. The capital Z and the
    // semicolon do not count as letters.
    std::vector<char32_t> mixed = {U' ', U'4', U'a', U';', U'Z', U'0', U'z', U'a', U'9'};
    EXPECT_EQ(drill::letters_of(mixed), (std::vector<char32_t>{U'a', U'z', U'a'}));
    EXPECT_EQ(drill::digits_of(mixed), (std::vector<char32_t>{U'4', U'0', U'9'}));
    EXPECT_EQ(drill::capitalise("word"), "Word");
    EXPECT_EQ(drill::capitalise("Word"), "Word");
    // Text that does not start with a letter, or is empty, comes back as it is.
    EXPECT_EQ(drill::capitalise("'s"), "'s");
    EXPECT_EQ(drill::capitalise(""), "");

    const Words none;
    auto keys = [&](const char* id) {
        // The keys here are ASCII, so a byte of the encoded text is one key and the sizes and
        // offsets below count keys.
        return utf8::encode(drill::group_keys(context_for(id, none)));
    };
    EXPECT_EQ(keys("fj"), "fj");
    std::string slash = keys("slash");
    EXPECT_EQ(slash.size(), 30u); // 26 letters and ; , . /
    std::string capitals = keys("shift-left");
    EXPECT_EQ(capitals, slash + "YUIOPHJKLNM");
    // Digits and symbols add their own keys only.
    EXPECT_EQ(keys("7"), slash + "7");
    // Y and Q stand for the two capital units, one from each. Neither capitals nor digits may
    // carry over into the groups of a symbols unit.
    EXPECT_EQ(keys("parens").find_first_of("0123456789YQ"), std::string::npos);
    // Skips the 30 keys that the slash unit already had, which leaves the unit's own.
    EXPECT_EQ(keys("parens").substr(30), "()");
}

} // namespace
} // namespace tessary
