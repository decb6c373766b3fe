/*
 * Tests the conversion between UTF-8 bytes and code points in both directions, and the check for
 * well-formed text. Every valid character must survive the round trip unchanged. Bad input never
 * stops a conversion: encode and decode put U+FFFD in its place, and only valid reports that the
 * bytes were malformed.
 */
#include "utf8.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tessary {
namespace {

constexpr char32_t FFFD = 0xFFFD;

TEST(Utf8, EncodeDecodeRoundTripAtEveryLengthBoundary) {
    struct Case {
        char32_t c;
        std::string bytes;
    };
    // Covers the first and last code point of each length: one byte up to 0x7F, two up to 0x7FF,
    // three up to 0xFFFF and four up to 0x10FFFF. 0xD7FF and 0xE000 are the neighbours of the
    // surrogate range. NUL is built by count because a "\0" literal would give an empty string.
    const Case cases[] = {
        {0x00, std::string(1, '\0')},
        {U'a', "a"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {U'é', "\xC3\xA9"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x2423, "\xE2\x90\xA3"},
        {0xD7FF, "\xED\x9F\xBF"},
        {0xE000, "\xEE\x80\x80"},
        {0xFFFD, "\xEF\xBF\xBD"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x1F600, "\xF0\x9F\x98\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<std::uint32_t>(c.c));
        EXPECT_EQ(utf8::encode(c.c), c.bytes);
        EXPECT_EQ(utf8::decode(c.bytes), std::vector<char32_t>{c.c});
        EXPECT_TRUE(utf8::valid(c.bytes));
    }
}

TEST(Utf8, TextRoundTrip) {
    const std::string text = "a \xE2\x90\xA3 caf\xC3\xA9 \xF0\x9F\x98\x80!";
    const std::vector<char32_t> chars = utf8::decode(text);
    EXPECT_EQ(chars, (std::vector<char32_t>{U'a', U' ', 0x2423, U' ', U'c', U'a', U'f', U'é', U' ',
                                            0x1F600, U'!'}));
    EXPECT_EQ(utf8::encode(chars), text);
    EXPECT_TRUE(utf8::decode("").empty());
    EXPECT_EQ(utf8::encode(std::vector<char32_t>{}), "");
}

// Surrogates and values above 0x10FFFF have no UTF-8 form, so encode writes the three bytes of
// U+FFFD for them.
TEST(Utf8, ValuesOutsideUnicodeEncodeAsReplacement) {
    for (char32_t c :
         {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, char32_t{0xFFFFFFFF}}) {
        EXPECT_EQ(utf8::encode(c), "\xEF\xBF\xBD") << static_cast<std::uint32_t>(c);
    }
}

// Each byte that does not start a well-formed sequence becomes one U+FFFD; decoding resumes
// at the next byte, so the text around it survives.
TEST(Utf8, MalformedInputDecodesToReplacements) {
    struct Case {
        std::string_view what;
        std::string bytes;
        std::vector<char32_t> chars;
    };
    // A sequence cut short is not merged into one replacement: E2 90 at the end gives two. In E2
    // C3 A9 only the E2 is lost, because decoding resumes at C3 and finds a whole é.
    const Case cases[] = {
        {"lone continuation", "a\x80z", {U'a', FFFD, U'z'}},
        {"invalid byte",
         "a\xFF"
         "b",
         {U'a', FFFD, U'b'}},
        {"overlong two-byte", "\xC0\x80", {FFFD, FFFD}},
        {"overlong three-byte", "\xE0\x80\x80", {FFFD, FFFD, FFFD}},
        {"overlong four-byte", "\xF0\x80\x80\x80", {FFFD, FFFD, FFFD, FFFD}},
        {"surrogate", "\xED\xA0\x80", {FFFD, FFFD, FFFD}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {FFFD, FFFD, FFFD, FFFD}},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", {FFFD, FFFD, FFFD, FFFD, FFFD}},
        {"truncated at end", "ab\xE2\x90", {U'a', U'b', FFFD, FFFD}},
        {"lead then ASCII", "\xC3(", {FFFD, U'('}},
        {"lead then new lead", "\xE2\xC3\xA9", {FFFD, U'é'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(utf8::decode(c.bytes), c.chars);
        // valid cannot be replaced by a search for U+FFFD in the decoded text, since a properly
        // encoded U+FFFD is itself valid, as the first test shows.
        EXPECT_FALSE(utf8::valid(c.bytes));
    }
    EXPECT_TRUE(utf8::valid(""));
}

} // namespace
} // namespace tessary
