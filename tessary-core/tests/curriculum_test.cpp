/*
 * Checks the typing course word for word against tables written out by hand, then checks the rules
 * that tie its parts together. The tests walk curriculum::STAGES, whose stages hold their units in
 * teaching order, and compare ids, titles, keys and intros. Others count the keys across the whole
 * course, match intros against the keyboard's finger names, and follow curriculum::pool as it
 * grows from unit to unit. The course is constant data that the tests just read, so they share no
 * changing state and can run in any order.
 */
#include "curriculum.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "keyboard.h"
#include "utf8.h"

namespace tessary {
namespace {

using enum UnitKind;

// Decodes to code points, because curriculum::pool returns char32_t values and the tests compare
// its result element by element.
std::vector<char32_t> chars(std::string_view s) {
    return utf8::decode(s);
}

// One expected unit. The stage and unit numbers are zero-based positions in STAGES, so moving a
// unit breaks its row even if its text stays the same. The order inside keys counts too, since
// pool hands the keys out in that order.
struct UnitRow {
    std::size_t stage;
    std::size_t unit;
    std::string_view id;
    std::string_view title;
    std::string_view keys;
    UnitKind kind;
};

// The whole course as it must read, row by row.
const UnitRow COURSE[] = {
    {0, 0, "fj", "F and J: home", "fj", Letters},
    {0, 1, "d", "D", "d", Letters},
    {0, 2, "k", "K", "k", Letters},
    {0, 3, "s", "S", "s", Letters},
    {0, 4, "l", "L", "l", Letters},
    {0, 5, "a", "A", "a", Letters},
    {0, 6, "semicolon", "Semicolon", ";", Letters},
    {0, 7, "g", "G", "g", Letters},
    {0, 8, "h", "H", "h", Letters},
    {1, 0, "e", "E", "e", Letters},
    {1, 1, "i", "I", "i", Letters},
    {1, 2, "r", "R", "r", Letters},
    {1, 3, "u", "U", "u", Letters},
    {1, 4, "t", "T", "t", Letters},
    {1, 5, "y", "Y", "y", Letters},
    {1, 6, "w", "W", "w", Letters},
    {1, 7, "o", "O", "o", Letters},
    {1, 8, "q", "Q", "q", Letters},
    {1, 9, "p", "P", "p", Letters},
    {2, 0, "v", "V", "v", Letters},
    {2, 1, "m", "M", "m", Letters},
    {2, 2, "c", "C", "c", Letters},
    {2, 3, "n", "N", "n", Letters},
    {2, 4, "x", "X", "x", Letters},
    {2, 5, "b", "B", "b", Letters},
    {2, 6, "z", "Z", "z", Letters},
    {2, 7, "comma", "Comma", ",", Letters},
    {2, 8, "period", "Period", ".", Letters},
    {2, 9, "slash", "Slash", "/", Letters},
    {3, 0, "shift-left", "Left shift", "YUIOPHJKLNM", Capitals},
    {3, 1, "shift-right", "Right shift", "QWERTASDFGZXCVB", Capitals},
    {3, 2, "apostrophe", "Apostrophe", "'", Punctuation},
    {3, 3, "question", "Question mark", "?", Punctuation},
    {3, 4, "quote", "Double quote", "\"", Punctuation},
    {3, 5, "exclaim-colon", "Exclamation and colon", "!:", Punctuation},
    {3, 6, "hyphen", "Hyphen", "-", Punctuation},
    {4, 0, "4", "4", "4", Digits},
    {4, 1, "7", "7", "7", Digits},
    {4, 2, "3", "3", "3", Digits},
    {4, 3, "8", "8", "8", Digits},
    {4, 4, "5", "5", "5", Digits},
    {4, 5, "6", "6", "6", Digits},
    {4, 6, "2", "2", "2", Digits},
    {4, 7, "9", "9", "9", Digits},
    {4, 8, "1", "1", "1", Digits},
    {4, 9, "0", "0", "0", Digits},
    {5, 0, "parens", "Parentheses", "()", Symbols},
    {5, 1, "brackets", "Brackets and braces", "[]{}", Symbols},
    {5, 2, "operators", "Operators", "=+*&", Symbols},
    {5, 3, "signs", "Signs", "@#$%^", Symbols},
    {5, 4, "edges", "The edges", "_<>\\|`~", Symbols},
    {6, 0, "common-words", "Common words", "", Fluency},
    {6, 1, "sentences", "Sentences", "", Fluency},
    {6, 2, "passages", "Passages", "", Fluency},
};

TEST(Curriculum, StagesReadAsTheCourse) {
    struct StageRow {
        std::string_view id, title, badge;
        std::size_t units;
    };
    const StageRow rows[] = {
        {"home", "Home Row", "Anchored", 9},
        {"top", "Top Row", "Skyline", 10},
        {"bottom", "Bottom Row", "Full Alphabet", 10},
        {"shift", "Capitals and Punctuation", "Wordsmith", 7},
        {"digits", "Numbers", "Numerate", 10},
        {"symbols", "Symbols", "Hacker", 5},
        {"fluency", "Fluency", "Fluent", 3},
    };
    // This has to stop the test on a mismatch, because the loop below indexes STAGES by the row
    // numbers of this table.
    ASSERT_EQ(curriculum::STAGES.size(), std::size(rows));
    for (std::size_t s = 0; s < std::size(rows); ++s) {
        SCOPED_TRACE(rows[s].id);
        const Stage& stage = curriculum::STAGES[s];
        EXPECT_EQ(stage.id, rows[s].id);
        EXPECT_EQ(stage.title, rows[s].title);
        EXPECT_EQ(stage.badge, rows[s].badge);
        EXPECT_EQ(stage.units.size(), rows[s].units);
    }
}

TEST(Curriculum, UnitsReadAsTheCourse) {
    std::size_t total = 0;
    for (const Stage& stage : curriculum::STAGES) {
        total += stage.units.size();
    }
    // The rows name different positions, so equal totals mean that no unit of the course is left
    // without a row. By stage the sum is 9 + 10 + 10 + 7 + 10 + 5 + 3 = 54.
    ASSERT_EQ(total, std::size(COURSE));
    ASSERT_EQ(total, 54u);
    for (const UnitRow& row : COURSE) {
        SCOPED_TRACE(row.id);
        ASSERT_LT(row.unit, curriculum::STAGES[row.stage].units.size());
        const Unit& unit = curriculum::STAGES[row.stage].units[row.unit];
        EXPECT_EQ(unit.id, row.id);
        EXPECT_EQ(unit.title, row.title);
        EXPECT_EQ(unit.keys, row.keys);
        EXPECT_EQ(unit.kind, row.kind);
    }
}

TEST(Curriculum, EveryPrintableCharacterButTheSpaceIsTaughtOnce) {
    std::map<char32_t, int> taught;
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            // Holds in both directions: a fluency unit must add no keys, and a unit of another
            // kind must add at least one.
            EXPECT_EQ(unit.keys.empty(), unit.kind == Fluency) << unit.id;
            for (char32_t c : chars(unit.keys)) {
                ++taught[c];
            }
        }
    }
    // The size is read before the loop below, because taught[c] inserts a zero for a missing
    // character and would hide the gap from this count.
    EXPECT_EQ(taught.size(), 94u);
    // The range runs from code 33 to code 126, which makes the 94 characters expected above. A
    // count of 0 is a key that is not taught, and 2 is a key taught twice.
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        // The cast prints the character's number, since C++20 deletes stream output of a char32_t
        // to a char stream.
        EXPECT_EQ(taught[c], 1) << "character " << static_cast<std::uint32_t>(c);
    }
    EXPECT_EQ(taught.count(U' '), 0u);
}

// Sets drop duplicates, so a repeated id leaves the set smaller than the number of items walked.
// Unit ids must differ across the whole course and not just within a stage, because unit_by_id
// searches all stages and returns the first match.
TEST(Curriculum, IdsAreUnique) {
    std::set<std::string_view> stage_ids;
    std::set<std::string_view> unit_ids;
    std::size_t units = 0;
    for (const Stage& stage : curriculum::STAGES) {
        stage_ids.insert(stage.id);
        for (const Unit& unit : stage.units) {
            unit_ids.insert(unit.id);
            ++units;
        }
    }
    EXPECT_EQ(stage_ids.size(), curriculum::STAGES.size());
    EXPECT_EQ(unit_ids.size(), units);
}

// Returns a reference into STAGES, not a copy. An unknown id throws, which GoogleTest reports as a
// failure of the calling test, so a mistyped id cannot pass unnoticed.
const Unit& unit_by_id(std::string_view id) {
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            if (unit.id == id) {
                return unit;
            }
        }
    }
    throw std::out_of_range(std::string(id));
}

TEST(Curriculum, QuotedIntrosAreExact) {
    const std::pair<std::string_view, std::string_view> quoted[] = {
        {"d", "Left middle finger, right where it already rests. Tap D without lifting anyone "
              "else, then settle back on the home row."},
        {"g", "It's time to move your fingers to get to new keys. We will start by reaching your "
              "left index finger inward for G, then slide it straight back to F. Out to G, then "
              "back home."},
        {"p", "Right pinky up to P, then back to the semicolon. That's the last key of the top "
              "row!"},
        {"shift-left",
         "Park your left pinky on left Shift and keep it there while the right hand types a "
         "capital. Then let go. Shift always lives on the hand that isn't typing the letter."},
        {"4", "Left index up two rows to 4, then back to F."},
        {"common-words",
         "The thousand words English leans on most, served in a jumble. Muscle memory loves "
         "repetition; this is that, with better company than asdf."},
    };
    for (const auto& [id, intro] : quoted) {
        EXPECT_EQ(unit_by_id(id).intro, intro) << id;
    }
}

TEST(Curriculum, StageIntrosAreExact) {
    const std::string_view intros[] = {
        "Welcome to Tessary! You are about to begin a journey learning to type. Let's get "
        "started! Find the F and J keys on the keyboard. Notice that these two keys have a little "
        "bump on them. These bumps help you find these keys without looking.",
        "The next ten letters live just above home. We will be reaching up to find these keys. "
        "Remember to always bring your fingers back home after clicking a new key.",
        "Here we go below! This set of letters will complete the alphabet. When you finish this "
        "stage, you will be able to type any word!",
        "The shift key opens up a lot of fun new characters. Shift is a team sport: one hand "
        "holds it down while the other hand types a character. Using shift, you will make "
        "uppercase letters and new punctuation.",
        "Now we learn to type numbers. Once you learn these, you might just be better at typing "
        "than your friends! From the home row, you'll just be reaching two rows up instead of "
        "one. Digits one at a time, then home again.",
        "Brackets, operators, and the odd corners of the keyboard. These keys will make code and "
        "email feel natural.",
        "No new keys. Just real words, real sentences, and a rhythm you can settle into.",
    };
    // The loop runs to the number of stages, so intros needs one entry per stage, in course order.
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        EXPECT_EQ(curriculum::STAGES[s].intro, intros[s]) << curriculum::STAGES[s].id;
    }
}

// Counts an end mark only when a space or the end of the text follows it. "Up to 4. Then home!"
// gives 2, "3.5" gives 0, and a closing "..." gives 1, because its first two dots are followed by
// another dot.
std::size_t sentence_count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool end = text[i] == '.' || text[i] == '!' || text[i] == '?';
        if (end && (i + 1 == text.size() || text[i + 1] == ' ')) {
            ++n;
        }
    }
    return n;
}

TEST(Curriculum, UnitIntrosAreShortCleanGuidance) {
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            SCOPED_TRACE(unit.id);
            // Stops here on an empty intro, because front() and back() below are undefined on an
            // empty view.
            ASSERT_FALSE(unit.intro.empty());
            EXPECT_TRUE(utf8::valid(unit.intro));
            EXPECT_NE(unit.intro.front(), ' ');
            EXPECT_NE(std::string_view(".!?").find(unit.intro.back()), std::string_view::npos);
            // Long texts like these are joined from adjacent literals, where a space at both sides
            // of a seam would leave a double space.
            EXPECT_EQ(unit.intro.find("  "), std::string_view::npos);
            std::size_t sentences = sentence_count(unit.intro);
            EXPECT_GE(sentences, 1u);
            EXPECT_LE(sentences, 4u);
        }
    }
}

// The first finger an intro names must be the one that presses the unit's key.
TEST(Curriculum, SingleKeyIntrosNameTheRightFinger) {
    // The pattern is lower case, so the intro is lowered before the search. The parts are a hand
    // and a finger, as in "left middle".
    const std::regex finger_phrase("(left|right) (pinky|ring|middle|index)");
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            // Units that teach several keys, such as "fj", are skipped because one finger phrase
            // cannot answer for all their keys. The size is in bytes, so a size of 1 also makes
            // keys[0] the whole character.
            if (unit.keys.size() != 1 || (unit.kind != Letters && unit.kind != Digits)) {
                continue;
            }
            SCOPED_TRACE(unit.id);
            std::string intro(unit.intro);
            for (char& ch : intro) {
                // tolower is undefined for negative values other than EOF, which a plain char can
                // hold, hence the step through unsigned char.
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            }
            // The match keeps iterators into intro, so intro has to be a named string that
            // outlives m.
            std::smatch m;
            // regex_search reports the leftmost match, which is what makes this the first finger
            // named. For D, "Left middle finger, right where..." gives "left middle".
            ASSERT_TRUE(std::regex_search(intro, m, finger_phrase));
            auto key = keyboard::lookup(static_cast<char32_t>(unit.keys[0]));
            ASSERT_TRUE(key);
            // A prefix is enough, so the keyboard's name for the finger may go on after the hand
            // and finger words.
            EXPECT_TRUE(keyboard::finger_name(key->first).starts_with(m.str()))
                << keyboard::finger_name(key->first) << " vs " << m.str();
        }
    }
}

TEST(Curriculum, StepTexts) {
    struct Row {
        Step step;
        std::string_view id, name, hint;
    };
    const Row rows[] = {
        {Step::Meet, "meet", "Meet the key", "Find the rhythm. Return home after every press."},
        {Step::Blend, "blend", "Blend", "Mixed with everything you know so far."},
        {Step::Words, "words", "Real words", "Now it starts to feel like typing."},
        {Step::Checkpoint, "checkpoint", "Checkpoint", "Pass this to unlock the next key."},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(step_id(row.step), row.id);
        EXPECT_EQ(step_name(row.step), row.name);
        EXPECT_EQ(step_hint(row.step), row.hint);
    }
}

// The space comes first, then the keys in teaching order. Stage 0 ends with 1 + 10 = 11
// characters, the next two stages add ten each to reach 31, and the 11 capitals of "shift-left"
// make 42.
TEST(CurriculumPool, KnownCases) {
    EXPECT_EQ(curriculum::pool(0, 0), chars(" fj"));
    EXPECT_EQ(curriculum::pool(0, 1), chars(" fjd"));
    EXPECT_EQ(curriculum::pool(0, 8), chars(" fjdksla;gh"));
    EXPECT_EQ(curriculum::pool(2, 9), chars(" fjdksla;gheirutywoqpvmcnxbz,./"));
    EXPECT_EQ(curriculum::pool(2, 9).size(), 31u);
    EXPECT_EQ(curriculum::pool(3, 0), chars(" fjdksla;gheirutywoqpvmcnxbz,./YUIOPHJKLNM"));
    EXPECT_EQ(curriculum::pool(3, 0).size(), 42u);
}

// 95 is the space plus the 94 taught characters, and the set shows that none repeats. Fluency
// units bring no keys, so their pools equal that of unit (5, 4), the last one that does.
TEST(CurriculumPool, FluencyUnitsKnowEveryKey) {
    const std::vector<char32_t> full = curriculum::pool(6, 0);
    ASSERT_EQ(full.size(), 95u);
    EXPECT_EQ(full.front(), U' ');
    EXPECT_EQ(std::set<char32_t>(full.begin(), full.end()).size(), 95u);
    EXPECT_EQ(curriculum::pool(6, 1), full);
    EXPECT_EQ(curriculum::pool(6, 2), full);
    EXPECT_EQ(curriculum::pool(5, 4), full);
}

// Each unit's pool is the previous unit's pool followed by its own keys.
TEST(CurriculumPool, GrowsByEachUnitsKeysInOrder) {
    // Starts with the space, which no unit teaches, and is carried across stages without a reset.
    // Comparing at each unit shows where the order first goes wrong.
    std::vector<char32_t> expected{U' '};
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            for (char32_t c : chars(curriculum::STAGES[s].units[u].keys)) {
                expected.push_back(c);
            }
            EXPECT_EQ(curriculum::pool(s, u), expected) << s << "," << u;
        }
    }
}

// A unit index past its stage stops at that stage's last unit and does not run on into the next:
// stage 0 has units 0 to 8, so (0, 9) equals (0, 8). A stage index past the end gives the whole
// course, whatever the unit index is.
TEST(CurriculumPool, IndexesPastTheEndStopAtTheLastUnit) {
    // The largest size_t, for which adding one wraps around to 0. A bound computed as index + 1
    // would therefore give an empty range here.
    const std::size_t huge = static_cast<std::size_t>(-1);
    EXPECT_EQ(curriculum::pool(0, 9), curriculum::pool(0, 8));
    EXPECT_EQ(curriculum::pool(1, huge), curriculum::pool(1, 9));
    EXPECT_EQ(curriculum::pool(7, 0), curriculum::pool(6, 2));
    EXPECT_EQ(curriculum::pool(huge, huge), curriculum::pool(6, 2));
}

} // namespace
} // namespace tessary
