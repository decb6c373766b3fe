// Which steps a unit has.
#include <gtest/gtest.h>

#include "drill_test_support.h"

namespace tessary {
namespace {

using S = Step;

TEST(DrillSteps, ByKindAndWords) {
    struct Case {
        UnitKind kind;
        bool has_words;
        std::vector<Step> steps;
    };
    const std::vector<Step> all = {S::Meet, S::Blend, S::Words, S::Checkpoint};
    // Missing words remove the Words step from Letters and Digits, while Capitals keep all four.
    // The value 9 names no listed kind and checks the fallback, which is the same pair of steps
    // that Fluency gets.
    const Case cases[] = {
        {UnitKind::Letters, true, all},
        {UnitKind::Letters, false, {S::Meet, S::Blend, S::Checkpoint}},
        {UnitKind::Capitals, true, all},
        {UnitKind::Capitals, false, all},
        {UnitKind::Punctuation, false, {S::Blend, S::Words, S::Checkpoint}},
        {UnitKind::Digits, true, all},
        {UnitKind::Digits, false, {S::Meet, S::Blend, S::Checkpoint}},
        {UnitKind::Symbols, true, {S::Blend, S::Words, S::Checkpoint}},
        {UnitKind::Fluency, false, {S::Words, S::Checkpoint}},
        {static_cast<UnitKind>(9), true, {S::Words, S::Checkpoint}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drill::steps(c.kind, c.has_words), c.steps)
            << static_cast<int>(c.kind) << " " << c.has_words;
    }
}

TEST(DrillSteps, LettersNeedEightPoolWords) {
    // Seven words spelled with f and j alone, one short of the threshold; adding "jjf" makes the
    // eighth.
    std::vector<std::string_view> spelled = {"ff", "jj", "fj", "jf", "fff", "jjj", "ffj"};
    Words seven{spelled};
    spelled.push_back("jjf");
    Words eight{spelled};
    // A word with an unknown letter does not count.
    Words seven_and_one{seven.list};
    // The list now has eight entries, but "a" and "d" are not in the pool of unit "fj", so only
    // seven count.
    seven_and_one.list.push_back("fad");

    EXPECT_FALSE(drill::has_words(drill_test::context_for("fj", seven)));
    EXPECT_FALSE(drill::has_words(drill_test::context_for("fj", seven_and_one)));
    EXPECT_TRUE(drill::has_words(drill_test::context_for("fj", eight)));
    // Other kinds never consult the words.
    Words none;
    // The result is true even with an empty list, so these units can be given a Words drill with
    // no words to draw on; the generators must cope with that.
    for (const char* id : {"shift-left", "apostrophe", "4", "parens", "common-words"}) {
        EXPECT_TRUE(drill::has_words(drill_test::context_for(id, none))) << id;
    }
}

TEST(DrillSteps, EveryUnitOfTheCourse) {
    const Words& words = drill_test::embedded_words();
    const std::vector<Step> all = {S::Meet, S::Blend, S::Words, S::Checkpoint};
    int units = 0;
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u, ++units) {
            const Unit& unit = curriculum::STAGES[s].units[u];
            std::vector<Step> expected;
            switch (unit.kind) {
            case UnitKind::Letters:
                // The first five units of stage 0 know so few letters that fewer than eight
                // embedded words can be typed with them, so they lose the Words step. A change to
                // the word list or to the order of units can move this boundary.
                expected =
                    s == 0 && u < 5 ? std::vector<Step>{S::Meet, S::Blend, S::Checkpoint} : all;
                break;
            case UnitKind::Capitals:
            case UnitKind::Digits:
                expected = all;
                break;
            case UnitKind::Punctuation:
            case UnitKind::Symbols:
                expected = {S::Blend, S::Words, S::Checkpoint};
                break;
            default:
                expected = {S::Words, S::Checkpoint};
            }
            EXPECT_EQ(drill::unit_steps(words, s, u), expected) << unit.id;
        }
    }
    // The count shows that the loops really visited the whole course, since empty tables would
    // otherwise pass unnoticed. Adding or removing a unit means changing it.
    EXPECT_EQ(units, 54);
}

} // namespace
} // namespace tessary
