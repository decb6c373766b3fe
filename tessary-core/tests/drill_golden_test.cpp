// Fixed seeds give fixed texts: these pin the order of draws. The expected
// texts were worked out from the drawing rules, independently of this code.
#include <gtest/gtest.h>

#include "drill_test_support.h"

namespace tessary {
namespace {

// One drill pinned by its seed. The text shows what was drawn, and state_after catches a draw that
// was added or dropped without changing the text.
struct Golden {
    const char* unit;
    Step step;
    std::uint64_t seed;
    const char* text;
    std::uint64_t state_after;
};

// In the first row, 16 pattern items from "fff" to the second "ffj" are followed by 6 drawn
// groups, from "jjf" to "fj". Blend rows hold 14 groups and the checkpoint row holds 18. The digit
// groups of a blend may be a single key long, as in "4 444 444 44".
const Golden GOLDEN[] = {
    {"fj", Step::Meet, 1,
     "fff jjj fff jjj fjf jfj ffj jjf jjj fff jjj fff jfj fjf jjf ffj jjf jjfj ff jjff jffj fj",
     0x88ab8e8ffb4fdff8},
    {"fj", Step::Blend, 42, "jj jjffj fjf jffj fjffj jj ffjjf fjj fjjff ffj ffjjf jfj ffjfj jf",
     0x9f33dd1243622220},
    {"fj", Step::Checkpoint, 0x9E3779B97F4A7C15,
     "fjfj jfjj jfjf ffj jjfj jj ff jf jffjf jfjf jjfj jj ffj jjfj fjj jjfj fjj fjff",
     0x5e12b173fa2e3aa0},
    // d pairs with j: its mirror k is not known yet.
    {"d", Step::Meet, 42, "ddd jjj ddd jjj djd jdj ddj jjd dd ddj jddj ffd jdj djj",
     0xc440283ca2c3e7d4},
    // Digits pair with their finger's home key, which joins the groups.
    {"4", Step::Meet, 1, "444 fff 444 fff 4f4 f4f 44f ff4 44f 44 44f4 44f4 44 f4f",
     0x9187cc606419eaa3},
    {"7", Step::Meet, 42, "777 jjj 777 jjj 7j7 j7j 77j jj7 77 7j7 77j4 77j7 774 7j7",
     0x3a8665ab924c7b3f},
    {"4", Step::Blend, 42, "4 444 444 44 44 4 44 444 4444 4444 4444 4 444 444", 0x4f7196331b957bf4},
    {"7", Step::Blend, 1, "77 47 77 74 7 74 774 774 7747 7744 7747 774 7744 774",
     0xca7f2c586f4c44ec},
};

TEST(DrillGolden, GroupsAndPatterns) {
    // With no words to draw from, the drills below consist of patterns and key groups alone.
    Words none;
    Profile empty;
    // Unseen keys all weigh 1.5 under key_weight: the same proportions as flat weights.
    const std::function<double(char32_t)> weights[] = {
        flat_weight, [&](char32_t c) { return key_weight(empty, c); }};
    for (const auto& weight : weights) {
        for (const Golden& g : GOLDEN) {
            DrillContext ctx = drill_test::context_for(g.unit, none, weight);
            // A fresh generator for each drill, so that a row does not depend on the rows before
            // it.
            Rng rng{g.seed};
            EXPECT_EQ(drill::generate(g.step, ctx, rng), g.text)
                << g.unit << " " << step_id(g.step);
            EXPECT_EQ(rng.state, g.state_after) << g.unit << " " << step_id(g.step);
        }
    }
}

// Drills that draw words, over small hand-made word lists.
TEST(DrillGolden, WithASmallWordList) {
    // The position of a word in these lists decides which draw picks it, so reordering or adding
    // words changes the expected texts.
    const Words common{{"the", "and", "you", "that", "was", "for", "are", "with", "his", "they"}};
    // "kids" is not spelled by the pool of "a"; words with an a are its focus.
    const Words letters{
        {"as", "kids", "all", "sls", "ask", "dad", "jkl", "fall", "salad", "flask", "ddd"}};
    // Weights run from 1.0 to 2.0 in steps of 0.25, so that the letters really differ. The code of
    // 'a' is 97, and 97 % 5 = 2 gives 1.5, while 'd' is 100 and gives 1.0.
    const auto uneven = [](char32_t c) { return 1.0 + static_cast<double>(c % 5) * 0.25; };
    struct Case {
        const char* unit;
        Step step;
        // A reference, so the word lists must outlive the cases.
        const Words& words;
        std::function<double(char32_t)> weight;
        std::uint64_t seed;
        const char* text;
        std::uint64_t state_after;
    };
    // The "shift-left" rows show which capitals are known there: "You" and "His" can be
    // capitalised, but "that" and "was" stay in lower case because T and W come with the next
    // unit.
    const Case cases[] = {
        {"7", Step::Words, common, flat_weight, 3,
         "4774 that 74 7744 his 74 7747 was the 77 4774 with 7 77 7447 77 7747 774 7 47",
         0x69c6af7b8b430b64},
        // Words whose capital is not taught yet still draw their chance.
        {"shift-left", Step::Blend, common, flat_weight, 5,
         "You that was for and they with was they His they was", 0x6183a86c9a4429bd},
        {"shift-left", Step::Meet, common, flat_weight, 9,
         "Kkk Yyy Ppp Jjj Uuu Ooo Lll Mmm that His His and for are", 0x4ec5f736c0cdb3b2},
        {"exclaim-colon", Step::Words, common, flat_weight, 4,
         "For the: his was They for with they! are that: you they His you you the! The are: you "
         "was with are his that!",
         0xff8f3b2e418f1ff},
        {"apostrophe", Step::Blend, common, flat_weight, 8,
         "I'll and For aren't what's they They you're they'll with couldn't his",
         0x3c65b93ecfa0134},
        {"operators", Step::Blend, common, flat_weight, 6,
         "with == they for += 33 for && the 23 * 7 that == for his = 01 his += 7 was = 3",
         0x6a4cf4f82c0cb35d},
        {"a", Step::Words, letters, uneven, 9,
         "as dad ask all fall jkl as salad fall fall dad ask sls all", 0x3a1ed61ad36af264},
        {"slash", Step::Words, letters, flat_weight, 10,
         "dad kids ddd as and/flask fall/or ask dad/or fall/or fall sls jkl sls kids/or",
         0xb4202bfff9bb4252},
        {"common-words", Step::Words, common, flat_weight, 13,
         "was was are for with for with for you and the that for his they you you that for are "
         "the are for are with that with are",
         0x2dd86fa04d0deaf2},
    };
    for (const Case& c : cases) {
        DrillContext ctx = drill_test::context_for(c.unit, c.words, c.weight);
        Rng rng{c.seed};
        EXPECT_EQ(drill::generate(c.step, ctx, rng), c.text) << c.unit << " " << step_id(c.step);
        EXPECT_EQ(rng.state, c.state_after) << c.unit << " " << step_id(c.step);
    }
}

TEST(DrillGolden, SentencesAndPassages) {
    using drill::PASSAGES;
    using drill::SENTENCES;
    // Builds the expected text from positions in SENTENCES, joined by single spaces. Rewording a
    // sentence leaves these cases intact, but changing the order of the sentences does not.
    auto sentences = [](std::initializer_list<int> picks) {
        std::vector<std::string> items;
        for (int i : picks) {
            items.emplace_back(SENTENCES[i]);
        }
        std::string text;
        for (const std::string& s : items) {
            text += (text.empty() ? "" : " ") + s;
        }
        return text;
    };
    struct Case {
        const char* unit;
        Step step;
        std::uint64_t seed;
        // Owns its text, unlike the literals in the other tables, because it is put together at
        // run time.
        std::string text;
        std::uint64_t state_after;
    };
    // The words step takes two different sentences and the checkpoint four. A repeated pick is
    // drawn again, so it still moves the generator on and shows in state_after. Both passage steps
    // give a single passage.
    const Case cases[] = {
        {"sentences", Step::Words, 1234, sentences({6, 15}), 0x1349348001bcd5ab},
        // Seed 7 draws sentence 18 a second time before it finds 1.
        {"sentences", Step::Checkpoint, 7, sentences({2, 18, 14, 1}), 0x184370072837bc85},
        {"sentences", Step::Checkpoint, 74, sentences({16, 3, 7, 10}), 0xc1e251430687e336},
        {"passages", Step::Words, 12, std::string(PASSAGES[3]), 0x1800000f},
        {"passages", Step::Checkpoint, 10, std::string(PASSAGES[4]), 0x14000008},
    };
    Words none;
    for (const Case& c : cases) {
        DrillContext ctx = drill_test::context_for(c.unit, none);
        Rng rng{c.seed};
        EXPECT_EQ(drill::generate(c.step, ctx, rng), c.text) << c.unit << " " << c.seed;
        EXPECT_EQ(rng.state, c.state_after) << c.unit << " " << c.seed;
    }
}

} // namespace
} // namespace tessary
