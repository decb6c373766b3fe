/*
 * Checks the keyboard table and the functions that read it: lookup from character to finger and
 * shift state, finger names, key labels, and the mirror key on the other hand. The table is tested
 * twice, once by counting its characters and once against a literal copy of the layout, so that
 * the lookup tests can take its contents as given. Later tests then go both ways, from the table
 * through lookup and from a fixed list of characters to the expected answers. Mirror is checked by
 * example and by the properties that hold across all of ASCII.
 */
#include "keyboard.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace tessary {
namespace {

using Key = std::optional<std::pair<std::uint8_t, bool>>;

// The pair converts to a filled optional, so a result can be compared directly with what lookup
// returns, and std::nullopt stands for a character without a key.
Key key(std::uint8_t finger, bool shifted) {
    return std::pair{finger, shifted};
}

// Row of the key carrying c, or -1.
int row_of(char32_t c) {
    for (std::size_t r = 0; r < keyboard::ROWS.size(); ++r) {
        for (const KeyCap& k : keyboard::ROWS[r]) {
            if (k.base == c || k.shifted == c) {
                return static_cast<int>(r);
            }
        }
    }
    // The space ends here too: it has a finger but no place in ROWS.
    return -1;
}

TEST(Keyboard, RowsHoldEveryPrintableCharacterButTheSpaceOnce) {
    // The widths add up to 47 keys, and two characters on each make 94, the number of code points
    // from '!' (0x21) to '~' (0x7E).
    const std::size_t widths[] = {13, 13, 11, 10};
    std::map<char32_t, int> seen;
    for (std::size_t r = 0; r < keyboard::ROWS.size(); ++r) {
        EXPECT_EQ(keyboard::ROWS[r].size(), widths[r]) << "row " << r;
        for (const KeyCap& k : keyboard::ROWS[r]) {
            ++seen[k.base];
            ++seen[k.shifted];
            EXPECT_LE(k.finger, 8);
            // Finger 4 is the thumb, which types only the space, and the space is not in ROWS.
            EXPECT_NE(k.finger, 4);
        }
    }
    // Taken before the loop below, because seen[c] inserts a zero for a missing character and
    // would change the size. Together with the loop it also rules out characters beyond the ASCII
    // range.
    EXPECT_EQ(seen.size(), 94u);
    for (char32_t c = U'!'; c <= U'~'; ++c) {
        EXPECT_EQ(seen[c], 1) << "character " << static_cast<std::uint32_t>(c);
    }
}

// The whole table as it must read, row by row: unshifted characters, shifted
// characters and fingers, key by key from the left.
TEST(Keyboard, RowsReadAsTheUsLayout) {
    struct Row {
        std::u32string_view base, shifted;
        std::string_view fingers;
    };
    const Row rows[] = {
        {U"`1234567890-=", U"~!@#$%^&*()_+", "0012335567888"},
        {U"qwertyuiop[]\\", U"QWERTYUIOP{}|", "0123355678888"},
        {U"asdfghjkl;'", U"ASDFGHJKL:\"", "01233556788"},
        {U"zxcvbnm,./", U"ZXCVBNM<>?", "0123355678"},
    };
    // A fatal check, as is the one on the row length, because the loops index both tables with the
    // same numbers.
    ASSERT_EQ(keyboard::ROWS.size(), std::size(rows));
    for (std::size_t r = 0; r < std::size(rows); ++r) {
        const auto& keys = keyboard::ROWS[r];
        ASSERT_EQ(keys.size(), rows[r].base.size()) << "row " << r;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << r << ", key " << i);
            EXPECT_EQ(keys[i].base, rows[r].base[i]);
            EXPECT_EQ(keys[i].shifted, rows[r].shifted[i]);
            // Fingers are written as digits, so '5' - '0' gives finger 5.
            EXPECT_EQ(keys[i].finger, rows[r].fingers[i] - '0');
        }
    }
}

TEST(Keyboard, EveryKeyMapsBackThroughLookup) {
    for (const auto& row : keyboard::ROWS) {
        for (const KeyCap& k : row) {
            EXPECT_EQ(keyboard::lookup(k.base), key(k.finger, false));
            EXPECT_EQ(keyboard::lookup(k.shifted), key(k.finger, true));
        }
    }
}

TEST(Keyboard, Lookup) {
    // Besides ordinary keys this covers the space, control characters, DEL, letters outside ASCII,
    // and the look-alikes of a space: the visible space sign 0x2423 and the no-break space 0xA0.
    const std::pair<char32_t, Key> cases[] = {
        {U'a', key(0, false)},  {U'A', key(0, true)},  {U'6', key(5, false)},
        {U'^', key(5, true)},   {U'5', key(3, false)}, {U' ', key(4, false)},
        {U'`', key(0, false)},  {U'~', key(0, true)},  {U'\\', key(8, false)},
        {U'|', key(8, true)},   {U'"', key(8, true)},  {U'/', key(8, false)},
        {U'\t', std::nullopt},  {U'\n', std::nullopt}, {U'\0', std::nullopt},
        {0x7F, std::nullopt},   {U'é', std::nullopt},  {U'ß', std::nullopt},
        {0x2423, std::nullopt}, {0xA0, std::nullopt},  {0x1F600, std::nullopt},
    };
    for (const auto& [c, expected] : cases) {
        EXPECT_EQ(keyboard::lookup(c), expected) << "character " << static_cast<std::uint32_t>(c);
    }
}

TEST(Keyboard, FingerNames) {
    const std::string_view names[] = {
        "left pinky",  "left ring finger",   "left middle finger",  "left index finger",
        "thumb",       "right index finger", "right middle finger", "right ring finger",
        "right pinky",
    };
    for (std::uint8_t f = 0; f < std::size(names); ++f) {
        EXPECT_EQ(keyboard::finger_name(f), names[f]);
    }
    // One past the last finger gives an empty name rather than a failure.
    EXPECT_EQ(keyboard::finger_name(9), "");
}

TEST(Keyboard, Label) {
    // The bytes are the UTF-8 form of U+2423, a visible sign for the space. It is for display
    // only, since lookup finds no key for that character.
    EXPECT_EQ(keyboard::label(U' '), "\xE2\x90\xA3");
    EXPECT_EQ(keyboard::label(U'a'), "a");
    EXPECT_EQ(keyboard::label(U'"'), "\"");
    EXPECT_EQ(keyboard::label(U'\\'), "\\");
    EXPECT_EQ(keyboard::label(U'é'), "\xC3\xA9");
}

TEST(Keyboard, Mirror) {
    // Pairs lie at equal distances from the middle of their row: 'q' and 'p' are the outermost of
    // ten, 't' and 'y' the innermost. Shifted characters, the space and the keys outside those ten
    // columns have no mirror.
    const std::pair<char32_t, std::optional<char32_t>> cases[] = {
        {U'5', U'6'},          {U'6', U'5'},         {U'q', U'p'},          {U'p', U'q'},
        {U'a', U';'},          {U';', U'a'},         {U'g', U'h'},          {U'z', U'/'},
        {U'c', U','},          {U'1', U'0'},         {U'w', U'o'},          {U'e', U'i'},
        {U'r', U'u'},          {U't', U'y'},         {U's', U'l'},          {U'd', U'k'},
        {U'f', U'j'},          {U'x', U'.'},         {U'v', U'm'},          {U'b', U'n'},
        {U'2', U'9'},          {U'3', U'8'},         {U'4', U'7'},          {U'y', U't'},
        {U'Q', std::nullopt},  {U'-', std::nullopt}, {U' ', std::nullopt},  {U'`', std::nullopt},
        {U'=', std::nullopt},  {U'[', std::nullopt}, {U']', std::nullopt},  {U'\\', std::nullopt},
        {U'\'', std::nullopt}, {U'%', std::nullopt}, {U'\t', std::nullopt}, {U'é', std::nullopt},
    };
    for (const auto& [c, expected] : cases) {
        EXPECT_EQ(keyboard::mirror(c), expected) << "character " << static_cast<std::uint32_t>(c);
    }
}

// Mirrored keys pair up: same row, unshifted, fingers f and 8 - f.
TEST(Keyboard, MirrorIsAnInvolutionAcrossTheHands) {
    std::size_t mirrored = 0;
    for (char32_t c = 0; c < 0x80; ++c) {
        std::optional<char32_t> m = keyboard::mirror(c);
        if (!m) {
            continue;
        }
        ++mirrored;
        SCOPED_TRACE(static_cast<std::uint32_t>(c));
        EXPECT_NE(*m, c);
        EXPECT_EQ(keyboard::mirror(*m), c);
        auto a = keyboard::lookup(c);
        auto b = keyboard::lookup(*m);
        // Stops here when either character has no key, since the lines below read through both
        // optionals.
        ASSERT_TRUE(a && b);
        EXPECT_FALSE(a->second || b->second);
        EXPECT_EQ(a->first + b->first, 8);
        EXPECT_EQ(row_of(c), row_of(*m));
    }
    // Four rows of five pairs give 40 characters. Without this count, a mirror that found nothing
    // would pass the loop.
    EXPECT_EQ(mirrored, 40u);
}

} // namespace
} // namespace tessary
