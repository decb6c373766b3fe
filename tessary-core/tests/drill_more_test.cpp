// Drills of the punctuation, digits, symbols and fluency units, and their tables.
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "drill_test_support.h"
#include "keyboard.h"

namespace tessary {
namespace {

using drill_test::context_for;
using drill_test::split;

// Tells whether word is among the first n list entries, which is how the tests bound how far down
// the list a drill may pick. n is clamped to the list size, so a short list is searched to its end
// and an empty one gives false.
bool in_first(const Words& words, std::size_t n, std::string_view word) {
    auto end = words.list.begin() + std::min(n, words.list.size());
    return std::find(words.list.begin(), end, word) != end;
}

TEST(DrillTables, SentencesContractionsAndPassages) {
    // Each length is tied to a table position, so a sentence that changes length needs its number
    // changed here. The 20 lengths add up to 944, and one space counted after each sentence gives
    // the 964 checked below.
    const std::size_t lengths[20] = {44, 40, 36, 37, 37, 38, 60, 42, 52, 16,
                                     76, 63, 32, 31, 58, 72, 58, 48, 49, 55};
    std::size_t total = 0;
    for (std::size_t i = 0; i < drill::SENTENCES.size(); ++i) {
        EXPECT_EQ(drill::SENTENCES[i].size(), lengths[i]) << i;
        total += drill::SENTENCES[i].size() + 1;
    }
    EXPECT_EQ(total, 964u);
    EXPECT_EQ(std::count(drill::SENTENCES[7].begin(), drill::SENTENCES[7].end(), '"'), 4);

    EXPECT_EQ(drill::CONTRACTIONS.front(), "don't");
    EXPECT_EQ(drill::CONTRACTIONS[22], "I'd");
    EXPECT_EQ(drill::CONTRACTIONS.back(), "o'clock");
    // In a phrase of the apostrophe unit the contraction is the only word that brings in the mark,
    // so an entry without one would leave the phrase without its new key.
    for (std::string_view c : drill::CONTRACTIONS) {
        EXPECT_EQ(std::count(c.begin(), c.end(), '\''), 1) << c;
    }

    struct Passage {
        std::string_view opening;
        std::size_t length;
        std::size_t words;
    };
    const Passage passages[] = {
        {"It is a truth universally acknowledged", 375, 70},
        {"The Nellie, a cruising yawl", 247, 51},
        {"Whether I shall turn out to be the hero", 246, 51},
        {"Alice was beginning to get very tired", 299, 57},
        {"Touch typing is the practice of typing without looking at the keys", 215, 40},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        std::string_view text = drill::PASSAGES[i];
        EXPECT_TRUE(text.starts_with(passages[i].opening)) << i;
        EXPECT_EQ(text.size(), passages[i].length) << i;
        // split returns an empty item between two adjacent spaces and after a trailing one: "a  b"
        // counts as 3. The expected counts therefore hold only for single-spaced text, which the
        // next check also demands.
        EXPECT_EQ(split(text).size(), passages[i].words) << i;
        EXPECT_EQ(text.find("  "), std::string_view::npos) << i;
    }
    // Every table text is typeable.
    std::vector<std::string_view> all(drill::SENTENCES.begin(), drill::SENTENCES.end());
    all.insert(all.end(), drill::PASSAGES.begin(), drill::PASSAGES.end());
    all.insert(all.end(), drill::CONTRACTIONS.begin(), drill::CONTRACTIONS.end());
    all.insert(all.end(), drill::TEMPLATES.begin(), drill::TEMPLATES.end());
    for (std::string_view text : all) {
        for (char c : text) {
            // Where char is signed, a byte above 127 would be negative and widen to a huge code
            // point; the cast keeps it in 0 to 255.
            EXPECT_TRUE(keyboard::lookup(static_cast<unsigned char>(c))) << text;
        }
    }
}

TEST(SymbolsDrill, TemplatesFitTheirUnits) {
    const Words none;
    struct Case {
        const char* unit;
        std::size_t first;
        std::size_t count;
    };
    // first and count cut the template table into consecutive blocks: 0-2, 3-7, 8-14, 15-21 and
    // 22-31. A template inserted into one block moves the start of every later block.
    const Case cases[] = {
        {"parens", 0, 3}, {"brackets", 3, 5}, {"operators", 8, 7},
        {"signs", 15, 7}, {"edges", 22, 10},
    };
    for (const Case& c : cases) {
        DrillContext ctx = context_for(c.unit, none);
        for (std::size_t t = 0; t < drill::TEMPLATES.size(); ++t) {
            bool mine = t >= c.first && t < c.first + c.count;
            // Each unit is tried against the whole table, so a template that fits too many units
            // fails just like one that fits none. Template 3, for example, must fit brackets and
            // be refused by the other four. The word list is empty, so fitting must not depend on
            // having words.
            EXPECT_EQ(drill::template_fits(ctx, drill::TEMPLATES[t]), mine)
                << c.unit << " " << drill::TEMPLATES[t];
        }
    }
    // Literal characters must all be known: "+=" needs "=" too.
    const Unit plus{"plus", "Plus", "+", "", UnitKind::Symbols};
    DrillContext ctx{plus, {U' ', U'+', U'1'}, {U'+'}, none, flat_weight};
    EXPECT_TRUE(drill::template_fits(ctx, "{d} + {d}"));
    EXPECT_FALSE(drill::template_fits(ctx, "{w} += {d}"));
    // This template has no literal character, so nothing in it would drill the new key "+".
    EXPECT_FALSE(drill::template_fits(ctx, "{w}{d}"));
}

// The items of a symbols drill over a hand-made pool, as one pattern.
TEST(SymbolsDrill, FilledTemplateShapes) {
    const Words& words = drill_test::embedded_words();
    const std::vector<char32_t> letters = drill::letters_of(curriculum::pool(6, 0));
    // Builds a pool of the space, the letters and just the given marks. Leaving out all other
    // marks limits which templates can fit, so the few shapes possible for each unit can be
    // written out in full.
    auto pool_with = [&](std::u32string extra) {
        std::vector<char32_t> pool = {U' '};
        pool.insert(pool.end(), letters.begin(), letters.end());
        pool.insert(pool.end(), extra.begin(), extra.end());
        return pool;
    };
    const Unit plus{"plus", "Plus", "+", "", UnitKind::Symbols};
    const Unit braces{"braces", "Braces", "{}", "", UnitKind::Symbols};
    const Unit square{"square", "Square", "[]", "", UnitKind::Symbols};
    // item is a regex fragment that gets repeated inside a larger pattern. One with alternatives
    // must bring its own parentheses, or its "|" would split the whole pattern instead of the
    // item.
    struct Case {
        DrillContext ctx;
        std::string item;
    };
    const Case cases[] = {
        // Numbers of one or two digits around " + ".
        {{plus, pool_with(U"0123456789+"), {U'+'}, words, flat_weight},
         "[0-9]{1,2} \\+ [0-9]{1,2}"},
        {{braces, pool_with(U"{}"), {U'{', U'}'}, words, flat_weight},
         "(\\{[a-z]+\\}|[a-z]+ \\{ [a-z]+ \\})"},
        // No digit known: the number is "1".
        {{square, pool_with(U"[],"), {U'[', U']'}, words, flat_weight},
         "(\\[1\\]|[a-z]+\\[1\\]|\\[[a-z]+, [a-z]+\\])"},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Rng rng{seed};
            std::string text = drill::generate(Step::Words, c.ctx, rng);
            // One item plus eleven more makes the twelve of a Words drill. They are counted by the
            // pattern and not by split because an item can contain spaces: "12 + 7" is one item
            // but three tokens.
            EXPECT_TRUE(std::regex_match(text, std::regex(c.item + "( " + c.item + "){11}")))
                << text;
            for (const std::string& token : split(text)) {
                std::smatch word;
                // Stripping everything but letters leaves the bare word: "[cat," becomes "cat".
                // Tokens such as "+" or "[1]" become empty and are skipped.
                std::string w = std::regex_replace(token, std::regex("[^a-z]"), "");
                if (!w.empty()) {
                    EXPECT_TRUE(in_first(words, 500, w)) << token;
                }
            }
        }
    }
    // Templates without spaces give one token per item.
    DrillContext parens = context_for("parens", words);
    // regex_match has to match the whole token, so these top-level alternatives need no
    // parentheses as long as the pattern is used on one item at a time.
    std::regex paren_item("\\([a-z]+\\)|[a-z]+\\([a-z]+\\)|[a-z]+\\(\\)");
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (auto [step, count] : {std::pair{Step::Blend, 8u}, std::pair{Step::Checkpoint, 12u}}) {
            Rng rng{seed};
            std::vector<std::string> items = split(drill::generate(step, parens, rng));
            EXPECT_EQ(items.size(), count);
            for (const std::string& item : items) {
                EXPECT_TRUE(std::regex_match(item, paren_item)) << item;
            }
        }
    }
}

TEST(PunctuationDrill, PhraseShapesByMark) {
    const Words& words = drill_test::embedded_words();
    const Unit comma{"comma-test", "Comma", ",", "", UnitKind::Punctuation};
    const std::string first = "[A-Za-z][a-z]*";
    const std::string w = "[a-z]+";
    // Builds the pattern of one phrase, in which only the first word may start with a capital.
    // With n = 4 and sep ", " the separator comes before word index 2, giving two words, a comma,
    // then two words; with n = 2 it comes before the second word.
    auto phrase = [&](std::size_t n, const std::string& sep) {
        // n words, with sep between the two halves.
        std::string p = first;
        for (std::size_t i = 1; i < n; ++i) {
            p += (i == n / 2 ? sep : std::string(" ")) + w;
        }
        return p;
    };
    struct Case {
        const char* unit;
        std::function<std::string(std::size_t)> shape;
    };
    const Case cases[] = {
        {"question", [&](std::size_t n) { return phrase(n, " ") + "\\?"; }},
        {"quote", [&](std::size_t n) { return std::string("\"") + phrase(n, " ") + "\""; }},
        {"exclaim-colon",
         [&](std::size_t n) {
             // Either mark may appear in a phrase: "!" at its end or ":" between its halves. The
             // parentheses keep the choice inside one phrase when the shape is repeated.
             return std::string("(") + phrase(n, " ") + "!|" + phrase(n, ": ") + ")";
         }},
        {"hyphen", [&](std::size_t n) { return phrase(n, "-"); }},
        {"comma-test", [&](std::size_t n) { return phrase(n, ", "); }},
    };
    int capitalised = 0;
    int phrases = 0;
    for (const Case& c : cases) {
        // The comma context is assembled here, with the comma as its one new key, so its id is
        // never looked up in the curriculum. The other ids go through find_unit, which records a
        // failure for an unknown id.
        DrillContext ctx =
            std::string_view(c.unit) == "comma-test"
                ? DrillContext{comma, curriculum::pool(3, 6), {U','}, words, flat_weight}
                : context_for(c.unit, words);
        for (auto [step, n] : {std::pair{Step::Blend, 2u}, std::pair{Step::Words, 4u},
                               std::pair{Step::Checkpoint, 4u}}) {
            std::regex text_shape(c.shape(n) + "( " + c.shape(n) + "){5}");
            for (std::uint64_t seed = 1; seed <= 40; ++seed) {
                // The share of capitals is measured across seeds, so the generator states must be
                // well spread; plain consecutive seeds would start out correlated and could skew
                // it.
                Rng rng = drill_test::seeded(seed);
                std::string text = drill::generate(step, ctx, rng);
                EXPECT_TRUE(std::regex_match(text, text_shape))
                    << c.unit << " n " << n << ": " << text;
                // A hyphen joins two words into one item.
                std::vector<std::string> tokens =
                    split(std::regex_replace(text, std::regex("-"), " "));
                // Six phrases of n words give 12 tokens for Blend and 24 for the other steps. The
                // loop below relies on this, since it takes every n-th token as the start of a
                // phrase.
                EXPECT_EQ(tokens.size(), 6 * n);
                for (std::size_t i = 0; i < tokens.size(); i += n) {
                    // Removes marks attached to the word, such as an opening quote, so that t[0]
                    // is the letter whose case is counted. It is then lowered, because the list
                    // lookup is case-sensitive.
                    std::string t = std::regex_replace(tokens[i], std::regex("[^A-Za-z]"), "");
                    capitalised += std::isupper(static_cast<unsigned char>(t[0])) ? 1 : 0;
                    ++phrases;
                    t[0] = static_cast<char>(std::tolower(t[0]));
                    EXPECT_TRUE(in_first(words, 800, t)) << t;
                }
            }
        }
    }
    // 5 units, 3 steps, 40 seeds and 6 phrases make 3600 samples. For independent draws the
    // standard deviation at 0.6 is about 0.008, so the tolerance of 0.03 leaves room for chance
    // but still shows a changed rate.
    EXPECT_NEAR(capitalised / double(phrases), 0.6, 0.03);
}

TEST(PunctuationDrill, ApostropheReplacesOneWordByAContraction) {
    const Words& words = drill_test::embedded_words();
    DrillContext ctx = context_for("apostrophe", words);
    const std::set<std::string_view> contractions(drill::CONTRACTIONS.begin(),
                                                  drill::CONTRACTIONS.end());
    std::set<std::size_t> positions;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (auto [step, n] : {std::pair{Step::Blend, 2u}, std::pair{Step::Words, 4u}}) {
            Rng rng = drill_test::seeded(seed);
            std::vector<std::string> tokens = split(drill::generate(step, ctx, rng));
            // This has to stop the test on a mismatch, because the loops below index tokens by
            // phrase: with n = 4, phrase 2 is tokens 8 to 11.
            ASSERT_EQ(tokens.size(), 6 * n);
            for (std::size_t p = 0; p < 6; ++p) {
                int found = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const std::string& t = tokens[p * n + i];
                    // The match is exact, so a contraction must appear as the table spells it. A
                    // capitalised "Don't" would not be found here and would then fail the
                    // letters-only pattern below.
                    if (contractions.count(t)) {
                        ++found;
                        positions.insert(i);
                    } else {
                        EXPECT_TRUE(
                            std::regex_match(t, std::regex(i ? "[a-z]+" : "[A-Za-z][a-z]*")))
                            << t;
                    }
                }
                EXPECT_EQ(found, 1);
            }
        }
    }
    // Over all seeds the contraction must have landed on each index from 0 to 3. Blend phrases
    // reach only 0 and 1, so 2 and 3 must come from the four-word phrases.
    EXPECT_EQ(positions.size(), 4u);
}

TEST(DigitsDrill, GroupsAndNumberItems) {
    const Words& words = drill_test::embedded_words();
    DrillContext first = context_for("4", words);
    bool long_run = false;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Rng rng{seed};
        std::vector<std::string> groups = split(drill::generate(Step::Blend, first, rng));
        ASSERT_EQ(groups.size(), 14u);
        for (const std::string& g : groups) {
            EXPECT_TRUE(std::regex_match(g, std::regex("4{1,4}"))) << g;
            // Collected over all seeds, since a single text may happen to hold only short groups.
            long_run = long_run || g.size() >= 3;
        }
    }
    EXPECT_TRUE(long_run); // a single candidate digit may repeat

    DrillContext three = context_for("3", words);
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        for (Step step : {Step::Words, Step::Checkpoint}) {
            Rng rng{seed};
            std::vector<std::string> tokens = split(drill::generate(step, three, rng));
            EXPECT_GE(tokens.size(), 12u);
            EXPECT_LE(tokens.size(), 24u);
            for (const std::string& t : tokens) {
                // A token is either a run of one to four of the digits 3, 4 and 7 or one of the
                // first 600 words, so any other digit fails the word lookup.
                if (!std::regex_match(t, std::regex("[347]{1,4}"))) {
                    EXPECT_TRUE(in_first(words, 600, t)) << t;
                }
            }
        }
    }
}

// The sentences of a text, in order, each found in the table.
std::vector<std::size_t> sentences_of(std::string_view text) {
    std::vector<std::size_t> found;
    while (!text.empty()) {
        std::size_t before = found.size();
        for (std::size_t i = 0; i < drill::SENTENCES.size(); ++i) {
            std::string_view s = drill::SENTENCES[i];
            // The character after the match must be a space or the end of the text, so a sentence
            // with extra characters stuck to it is not accepted.
            if (text.starts_with(s) && (text.size() == s.size() || text[s.size()] == ' ')) {
                found.push_back(i);
                // Drops the sentence and the space after it. The last sentence has no such space,
                // and removing more than the view holds is undefined, hence the min.
                text.remove_prefix(std::min(text.size(), s.size() + 1));
                break;
            }
        }
        // With no match the text does not shrink, so the loop would never end without this break.
        if (found.size() == before) {
            ADD_FAILURE() << "not a sentence: " << text;
            break;
        }
    }
    return found;
}

TEST(FluencyDrill, SentencesWordsAndPassages) {
    const Words& words = drill_test::embedded_words();
    DrillContext sentences = context_for("sentences", words);
    DrillContext common = context_for("common-words", words);
    DrillContext passages = context_for("passages", words);
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        for (auto [step, target, count] :
             {std::tuple{Step::Words, 110u, 28u}, std::tuple{Step::Checkpoint, 165u, 42u}}) {
            Rng rng{seed};
            std::vector<std::size_t> picked = sentences_of(drill::generate(step, sentences, rng));
            // picked.back() below is undefined on an empty vector, so the test must stop here.
            ASSERT_FALSE(picked.empty());
            std::size_t total = 0;
            for (std::size_t i : picked) {
                total += drill::SENTENCES[i].size() + 1;
            }
            EXPECT_GE(total, target);
            // Together with the line above, this requires picking to stop at the first sentence
            // that reaches the target. With lengths 44, 40 and 36 the running totals are 45, 86
            // and 123, so a target of 110 is met by the third and not before.
            EXPECT_LT(total - drill::SENTENCES[picked.back()].size() - 1, target);
            EXPECT_EQ(std::set<std::size_t>(picked.begin(), picked.end()).size(), picked.size());

            std::vector<std::string> items = split(drill::generate(step, common, rng));
            EXPECT_EQ(items.size(), count);
            for (const std::string& item : items) {
                EXPECT_TRUE(in_first(words, 1000, item)) << item;
            }

            std::string passage = drill::generate(step, passages, rng);
            EXPECT_NE(std::find(drill::PASSAGES.begin(), drill::PASSAGES.end(), passage),
                      drill::PASSAGES.end());
        }
    }
}

// Preconditions the course always keeps; broken, they must still end cleanly.
TEST(DrillGuards, BrokenPreconditionsEndCleanly) {
    const Words none;
    const Words& words = drill_test::embedded_words();
    DrillContext sentences = context_for("sentences", words);
    Rng rng{3};
    // An unreachable target takes every sentence once.
    std::string all = drill::fluency_text(sentences, rng, "sentences", 100.0);
    // One less than the 964 of the table test, because the joined text has no space after its last
    // sentence.
    EXPECT_EQ(all.size(), 963u);
    EXPECT_EQ(sentences_of(all).size(), 20u);
    EXPECT_EQ(drill::fluency_text(sentences, rng, "sentences", 0.0), "");
    EXPECT_EQ(drill::fluency_text(sentences, rng, "common-words", -1.0), "");
    EXPECT_EQ(drill::fluency_text(context_for("common-words", none), rng, "common-words", 1.0), "");

    // No word from the pool: letter groups stand in.
    for (const char* id : {"apostrophe", "shift-left"}) {
        DrillContext ctx = context_for(id, none);
        for (Step step : {Step::Meet, Step::Blend, Step::Words}) {
            std::string text = drill::generate(step, ctx, rng);
            EXPECT_FALSE(text.empty()) << id;
            // A missing word pasted in as an empty string would show up as two spaces in a row.
            EXPECT_EQ(text.find("  "), std::string::npos) << text;
        }
    }
    // No word list at all: items without words.
    std::string numbers = drill::generate(Step::Words, context_for("0", none), rng);
    EXPECT_TRUE(std::regex_match(numbers, std::regex("[0-9]+( [0-9]+)*"))) << numbers;
    std::string symbols = drill::generate(Step::Words, context_for("parens", none), rng);
    EXPECT_TRUE(std::regex_match(symbols, std::regex("[()]+( [()]+)*"))) << symbols;

    // No new key for the phrases, no template that fits, no group key.
    const Unit bare{"bare", "Bare", "", "", UnitKind::Punctuation};
    DrillContext no_marks{bare, curriculum::pool(3, 6), {}, words, flat_weight};
    // Without a mark to place, the phrases still come out as six of four plain words.
    EXPECT_EQ(split(drill::punctuation_phrases(no_marks, rng, 4)).size(), 24u);
    EXPECT_EQ(drill::symbol_drill(no_marks, rng, 8), "");
    DrillContext space_only{bare, {U' '}, {}, words, flat_weight};
    EXPECT_EQ(drill::letter_groups(space_only, rng, 14, 2.0), "");
    Rng before = rng;
    EXPECT_EQ(drill::weighted_index(rng, {}), 0u);
    // An empty weight list must not use up a draw, or every later pick from the same generator
    // would change. The 0 returned is then not a valid index into the list.
    EXPECT_EQ(rng.state, before.state);
}

TEST(DrillDispatch, CellsOffTheStepListsGiveLetterGroups) {
    const Words& words = drill_test::embedded_words();
    for (auto [id, step] :
         {std::pair{"apostrophe", Step::Meet}, std::pair{"parens", Step::Meet},
          std::pair{"common-words", Step::Meet}, std::pair{"passages", Step::Blend}}) {
        DrillContext ctx = context_for(id, words);
        Rng rng{5};
        Rng manual{5};
        // Both generators start from the same state, so the texts agree only if generate hands
        // over to letter_groups with these arguments and no draw of its own that alters the
        // result.
        EXPECT_EQ(drill::generate(step, ctx, rng), drill::letter_groups(ctx, manual, 14, 2.0))
            << id;
    }
}

} // namespace
} // namespace tessary
