/*
 * Holds the whole typing course as constant tables and works out which characters a learner has
 * met by a given point. STAGES ties each stage to one of the unit arrays, and position is meaning:
 * stages and units are addressed by index, and pool walks them from the start, so the order of
 * rows is the order of teaching. Unit ids and step ids also end up in profile records, so renaming
 * one leaves earlier records under the old name.
 */
#include "curriculum.h"

#include "utf8.h"

namespace tessary {

namespace {

using enum UnitKind;

// Each row gives an id, a title, the characters taught, the guidance shown and the kind of unit.
// The eight resting keys come first and the inward reaches to G and H last, with the hands taking
// turns after the opening pair. The stage adds ten characters over nine units, because only the
// first row teaches two.
constexpr Unit HOME_UNITS[] = {
    {"fj", "F and J: home", "fj",
     "Rest your left index finger on F and your right index finger on J, and feel for the little "
     "bumps. The other fingers settle beside them along the home row, and a thumb hovers over the "
     "space bar. Press F and J where they rest, and keep coming back to those bumps.",
     Letters},
    {"d", "D", "d",
     "Left middle finger, right where it already rests. Tap D without lifting anyone else, then "
     "settle back on the home row.",
     Letters},
    {"k", "K", "k",
     "Right middle finger, resting on K already. Press it in place and let it settle straight back "
     "onto the home row.",
     Letters},
    {"s", "S", "s",
     "Left ring finger, sitting on S. Tap it without moving your hand, then rest back on the home "
     "row.",
     Letters},
    {"l", "L", "l",
     "Right ring finger, right where it rests on L. Press it in place and keep the rest of your "
     "hand anchored on the home row.",
     Letters},
    {"a", "A", "a",
     "Left pinky, at the outer end of the home row. Press A without leaning your hand, then let "
     "the pinky rest back in place.",
     Letters},
    {"semicolon", "Semicolon", ";",
     "Right pinky, at home on the semicolon. Press it in place while J, K and L stay covered, "
     "then rest again.",
     Letters},
    {"g", "G", "g",
     "It's time to move your fingers to get to new keys. We will start by reaching your left "
     "index finger inward for G, then slide it straight back to F. Out to G, then back home.",
     Letters},
    {"h", "H", "h",
     "The same move on the other side: reach your right index finger inward for H, then slide it "
     "straight back to J. Out to H, then back home.",
     Letters},
};

// One letter a row, left and right hand in turn. With the nine letters of the home row these ten
// make 19, and the remaining seven wait for the next stage.
constexpr Unit TOP_UNITS[] = {
    {"e", "E", "e", "Left middle finger up to E, then back down to D.", Letters},
    {"i", "I", "i", "Right middle finger up to I, then back down to K.", Letters},
    {"r", "R", "r",
     "Left index finger up to R, just above and a touch to the left of F, then back to F.",
     Letters},
    {"u", "U", "u",
     "Right index finger up to U, just above and a touch to the left of J, then back to J.",
     Letters},
    {"t", "T", "t", "Left index finger up and inward to T, a longer reach than R, then back to F.",
     Letters},
    {"y", "Y", "y", "Right index finger up and inward to Y, a longer reach than U, then back to J.",
     Letters},
    {"w", "W", "w", "Left ring finger up to W, then back to S.", Letters},
    {"o", "O", "o", "Right ring finger up to O, then back to L.", Letters},
    {"q", "Q", "q",
     "Left pinky up to Q, then back to A. Keep the other fingers resting on the home row while it "
     "travels.",
     Letters},
    {"p", "P", "p",
     "Right pinky up to P, then back to the semicolon. That's the last key of the top row!",
     Letters},
};

// Seven letters complete the lower-case alphabet, then three punctuation marks follow. Rows are
// found by position: tutor_bench.cpp starts at stage 2, unit 3 and expects "n" there, so inserting
// or moving a row above it changes what that benchmark measures.
constexpr Unit BOTTOM_UNITS[] = {
    {"v", "V", "v",
     "Left index finger down to V, just below and a touch right of F, then back to F.", Letters},
    {"m", "M", "m",
     "Right index finger down to M, just below and a touch right of J, then back to J.", Letters},
    {"c", "C", "c", "Left middle finger down to C, then back up to D.", Letters},
    {"n", "N", "n",
     "Right index finger down and inward to N, then back to J. Curl the finger rather than "
     "moving the whole hand.",
     Letters},
    {"x", "X", "x", "Left ring finger down to X, then back up to S.", Letters},
    {"b", "B", "b",
     "Left index finger down and inward to B, the longest stretch of the bottom row, then back "
     "to F. Let the rest of the hand stay home.",
     Letters},
    {"z", "Z", "z", "Left pinky down to Z, then back up to A.", Letters},
    {"comma", "Comma", ",", "Right middle finger down to the comma, then back up to K.", Letters},
    {"period", "Period", ".", "Right ring finger down to the period, then back up to L.", Letters},
    {"slash", "Slash", "/",
     "Right pinky down to the slash, then back up to the semicolon. That completes the alphabet "
     "and the bottom row!",
     Letters},
};

// The first two ids name the Shift key being held, not the hand that types: shift-left lists the
// 11 capitals of the right hand, shift-right the 15 of the left. Together they cover the 26
// capitals once each, which matters because pool does not remove duplicates. The third field holds
// typed characters rather than physical keys, so "?" is taught apart from "/" although both come
// from one key.
constexpr Unit SHIFT_UNITS[] = {
    {"shift-left", "Left shift", "YUIOPHJKLNM",
     "Park your left pinky on left Shift and keep it there while the right hand types a capital. "
     "Then let go. Shift always lives on the hand that isn't typing the letter.",
     Capitals},
    {"shift-right", "Right shift", "QWERTASDFGZXCVB",
     "Now the mirror image: hold right Shift with your right pinky while the left hand types a "
     "capital, then let go. Every letter on the left half of the keyboard takes the right Shift.",
     Capitals},
    {"apostrophe", "Apostrophe", "'",
     "Right pinky reaches one key to the right of the semicolon for the apostrophe, then slides "
     "back to the semicolon.",
     Punctuation},
    {"question", "Question mark", "?",
     "The question mark is Shift with the slash key. Hold left Shift with your left pinky, reach "
     "your right pinky down to the slash, then bring both pinkies home.",
     Punctuation},
    {"quote", "Double quote", "\"",
     "The double quote is Shift with the apostrophe key. Hold left Shift with your left pinky, "
     "reach your right pinky one key to the right of the semicolon, then bring it back.",
     Punctuation},
    {"exclaim-colon", "Exclamation and colon", "!:",
     "For the exclamation mark, hold right Shift with your right pinky and reach your left pinky "
     "up two rows to the 1 key, then back to A. For the colon, hold left Shift with your left "
     "pinky and press the semicolon key with your right pinky, right where it rests.",
     Punctuation},
    {"hyphen", "Hyphen", "-",
     "Right pinky up two rows and a little to the right, one key past 0, for the hyphen, then "
     "back to the semicolon.",
     Punctuation},
};

// Ordered by finger, from the index fingers out to the little fingers, so a row's index is not its
// digit: unit 0 teaches 4 and unit 9 teaches 0.
constexpr Unit DIGIT_UNITS[] = {
    {"4", "4", "4", "Left index up two rows to 4, then back to F.", Digits},
    {"7", "7", "7", "Right index up two rows to 7, then back to J.", Digits},
    {"3", "3", "3", "Left middle finger up two rows to 3, then back to D.", Digits},
    {"8", "8", "8", "Right middle finger up two rows to 8, then back to K.", Digits},
    {"5", "5", "5", "Left index up two rows and a little inward to 5, then back to F.", Digits},
    {"6", "6", "6",
     "Right index, not the left: reach it up two rows and inward to 6, past 7, then back to J. "
     "It is a long stretch, so let the finger travel and the hand stay put.",
     Digits},
    {"2", "2", "2", "Left ring finger up two rows to 2, then back to S.", Digits},
    {"9", "9", "9", "Right ring finger up two rows to 9, then back to L.", Digits},
    {"1", "1", "1", "Left pinky up two rows to 1, then back to A.", Digits},
    {"0", "0", "0", "Right pinky up two rows to 0, then back to the semicolon. That's every digit!",
     Digits},
};

// One unit can teach several characters, and each counts as an entry of its own in the pool. The
// last row's "\\" is an escape for a single backslash, so that row teaches seven. These 22
// characters bring the pool to 95, which is every printable ASCII character including the space,
// each once. Keep it so when moving a character between units.
constexpr Unit SYMBOL_UNITS[] = {
    {"parens", "Parentheses", "()",
     "Both parentheses are on the right hand, so your left pinky holds left Shift. The right "
     "ring finger reaches up two rows to 9 for the opening one and the right pinky up to 0 for "
     "the closing one; then both go back to L and the semicolon.",
     Symbols},
    {"brackets", "Brackets and braces", "[]{}",
     "Your right pinky reaches up to the row of P and out to the right: one key past P for the "
     "opening bracket, two for the closing one. Hold left Shift with your left pinky on the same "
     "keys for the braces. Bring the right pinky back to the semicolon after each.",
     Symbols},
    {"operators", "Operators", "=+*&",
     "All four sit on the right hand, so your left pinky holds left Shift where one is needed. "
     "The right pinky climbs two rows and out past the hyphen for the equals sign, with Shift for "
     "the plus. The asterisk is Shift with 8 on the right middle finger, and the ampersand Shift "
     "with 7 on the right index; each finger returns to its home key.",
     Symbols},
    {"signs", "Signs", "@#$%^",
     "These sit above the digits 2 to 6. For @, #, $ and %, hold right Shift with your right "
     "pinky while your left ring, middle and index fingers reach up two rows to 2, 3, 4 and 5. "
     "The ^ is Shift with 6 on the right index finger, so your left pinky holds Shift for it. "
     "Every finger returns to its home key.",
     Symbols},
    {"edges", "The edges", "_<>\\|`~",
     "Your right pinky stretches up and out past the brackets for the backslash; with left Shift "
     "held by your left pinky it types the vertical bar there and the underscore on the hyphen "
     "key. The < and > are left Shift with the comma and the period, on your right middle and "
     "ring fingers. Your left pinky reaches up two rows and out past 1 for the backtick, with "
     "right Shift for the tilde, and every finger then goes back home.",
     Symbols},
};

// The empty third field means these units add nothing to the pool. That is why pool(6, 0), as
// drill_bench.cpp calls it, already gives the full character set although it names only the first
// unit here.
constexpr Unit FLUENCY_UNITS[] = {
    {"common-words", "Common words", "",
     "The thousand words English leans on most, served in a jumble. Muscle memory loves "
     "repetition; this is that, with better company than asdf.",
     Fluency},
    {"sentences", "Sentences", "",
     "Whole sentences with capitals, punctuation and the odd number, some of them pangrams that "
     "use every letter. Type each one through to its final mark and keep your rhythm across the "
     "spaces.",
     Fluency},
    {"passages", "Passages", "",
     "Full paragraphs of prose, from classic books and a few lines about touch typing itself. "
     "Find a steady pace you could keep up for minutes, and let accuracy lead the way.",
     Fluency},
};

} // namespace

// Identifiers for stored data: they are passed to Profile::record along with the unit id, so keep
// them unchanged even if the displayed wording changes. The view points at a string literal and
// stays valid for the whole run.
std::string_view step_id(Step step) {
    // Without a default label, compilers that check enum switches can warn when a new Step has no
    // case here.
    switch (step) {
    case Step::Meet:
        return "meet";
    case Step::Blend:
        return "blend";
    case Step::Words:
        return "words";
    case Step::Checkpoint:
        return "checkpoint";
    }
    // Reached only by a value that is none of the four steps, such as a bad cast from an integer;
    // it gives an empty text instead of running off the end of the function.
    return "";
}

// Wording for the reader, kept apart from step_id, so it can be changed without touching the ids
// in profile records. A new Step needs a case here, in step_id and in step_hint.
std::string_view step_name(Step step) {
    switch (step) {
    case Step::Meet:
        return "Meet the key";
    case Step::Blend:
        return "Blend";
    case Step::Words:
        return "Real words";
    case Step::Checkpoint:
        return "Checkpoint";
    }
    return "";
}

std::string_view step_hint(Step step) {
    switch (step) {
    case Step::Meet:
        return "Find the rhythm. Return home after every press.";
    case Step::Blend:
        return "Mixed with everything you know so far.";
    case Step::Words:
        return "Now it starts to feel like typing.";
    case Step::Checkpoint:
        return "Pass this to unlock the next key.";
    }
    return "";
}

namespace curriculum {

// Constant-initialised, so it is usable from any other static initialiser.
constinit const std::array<Stage, 7> STAGES{{
    {"home", "Home Row",
     "Welcome to Tessary! You are about to begin a journey learning to type. Let's get started! "
     "Find the F and J keys on the keyboard. Notice that these two keys have a little bump on "
     "them. These bumps help you find these keys without looking.",
     "Anchored", HOME_UNITS},
    {"top", "Top Row",
     "The next ten letters live just above home. We will be reaching up to find these keys. "
     "Remember to always bring your fingers back home after clicking a new key.",
     "Skyline", TOP_UNITS},
    {"bottom", "Bottom Row",
     "Here we go below! This set of letters will complete the alphabet. When you finish this "
     "stage, you will be able to type any word!",
     "Full Alphabet", BOTTOM_UNITS},
    {"shift", "Capitals and Punctuation",
     "The shift key opens up a lot of fun new characters. Shift is a team sport: one hand holds "
     "it down while the other hand types a character. Using shift, you will make uppercase "
     "letters and new punctuation.",
     "Wordsmith", SHIFT_UNITS},
    {"digits", "Numbers",
     "Now we learn to type numbers. Once you learn these, you might just be better at typing "
     "than your friends! From the home row, you'll just be reaching two rows up instead of one. "
     "Digits one at a time, then home again.",
     "Numerate", DIGIT_UNITS},
    {"symbols", "Symbols",
     "Brackets, operators, and the odd corners of the keyboard. These keys will make code and "
     "email feel natural.",
     "Hacker", SYMBOL_UNITS},
    {"fluency", "Fluency",
     "No new keys. Just real words, real sentences, and a rhythm you can settle into.", "Fluent",
     FLUENCY_UNITS},
}};

// Gathers every character taught from the start of the course up to and including the given unit,
// both indexes counted from 0. The result is in teaching order, not sorted. For example, pool(0,
// 1) gives space, f, j, d, and pool(1, 0) gives the space, the ten home row characters and e, 12
// in all.
std::vector<char32_t> pool(std::size_t stage, std::size_t unit) {
    // No unit lists the space among its keys, so it has to be put in here or it would be missing
    // from the pool.
    std::vector<char32_t> out{U' '};
    // Indexes past the end stop at the last unit of the stage, or of the course.
    std::size_t stages = stage < STAGES.size() ? stage + 1 : STAGES.size();
    // The bound adds 1 to stage only once stage is known to be in range, so even the largest
    // std::size_t cannot wrap round to 0 and leave the pool with just the space.
    for (std::size_t s = 0; s < stages; ++s) {
        const auto& units = STAGES[s].units;
        // Stages before the requested one count in full, and the requested one up to its unit. For
        // pool(2, 3) that is 9 and 10 units, then 4 (v, m, c, n), giving 1 + 10 + 10 + 4 = 25
        // characters. A stage past the end makes s < stage true throughout, so pool(7, 0) is the
        // whole course whatever the unit. Testing unit against the size first also keeps unit + 1
        // from wrapping.
        std::size_t count = s < stage || unit >= units.size() ? units.size() : unit + 1;
        for (std::size_t u = 0; u < count; ++u) {
            // Keys are UTF-8 text, so they are decoded to whole characters rather than copied byte
            // by byte; "()" gives two entries and an empty string none.
            std::vector<char32_t> keys = utf8::decode(units[u].keys);
            out.insert(out.end(), keys.begin(), keys.end());
        }
    }
    return out;
}

} // namespace curriculum
} // namespace tessary
