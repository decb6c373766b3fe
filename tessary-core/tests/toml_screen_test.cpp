/*
 * Tests the check that TOML text passes before the reader sees it. for_reader gives back the text
 * to read, or nothing when the text must be refused. The first test only asks whether a text gets
 * through, with cases for where strings, comments, headers and brackets begin and end; the second
 * compares the exact text handed on.
 */
#include "toml_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace tessary {
namespace {

// What the TOML reader is not given. TOML allows characters outside ASCII
// only in strings and comments, so the check must find where those end as
// the reader does; a table header's key must begin with a key character, and
// brackets must match.
TEST(TomlScreen, KeepsFromTheReaderWhatItMishandles) {
    // valid says only that the text goes on to the reader, not that it is good TOML: an unclosed
    // multi-line string and a lone "[" both pass, and rejecting them is left to the reader.
    struct Case {
        const char* name;
        std::string text;
        bool valid;
    };
    // Kept apart from the text around it because a hex escape in C++ takes in every hex digit that
    // follows: "\xBFa" would be read as one escape. The byte-order mark and no-break space cases
    // split their literals for the same reason.
    const std::string e = "\xC3\xA9"; // é
    // Many cases use é as a probe: it passes inside a string or comment and fails outside, so the
    // result shows where the check thinks a string ended. In "\\" the second backslash is the
    // escaped one, the quote closes the string and the é after it is refused; in "\" the quote is
    // escaped and the é is still inside.
    const Case cases[] = {
        {"ASCII", "allow_skipping = true\n", true},
        {"a bare key", "caf" + e + " = 1\n", false},
        {"after a value", "a = 1 " + e + "\n", false},
        {"a no-break space",
         "a =\xC2\xA0"
         "1\n",
         false},
        {"an ideographic space", "a\xE3\x80\x80= 1\n", false},
        {"a byte-order mark first",
         "\xEF\xBB\xBF"
         "a = 1\n",
         true},
        {"a byte-order mark later", "a = 1\n\xEF\xBB\xBF", false},
        {"a comment", "a = 1 # " + e + "\n", true},
        {"after a comment's lone CR", "a = 1 # x\r" + e + "\n", false},
        {"a basic string", "a = \"" + e + "\"\n", true},
        {"a quoted key", "\"" + e + "\" = 1\n", true},
        {"a literal string", "a = '" + e + "'\n", true},
        {"an escaped quote keeps it open", R"(a = "\" )" + e + "\"\n", true},
        {"an escaped backslash ends it", R"(a = "\\" )" + e + "\n", false},
        {"a literal string has no escapes", R"(a = '\' )" + e + "\n", false},
        {"a string cut by a line end", "a = \"x\n" + e + " = 1\n", false},
        {"an empty string", "a = \"\" " + e + "\n", false},
        {"a multi-line string", "a = \"\"\"\n" + e + R"( "" \""" )" + e + "\"\"\"\n", true},
        {"after a multi-line string", "a = '''" + e + "''' " + e + "\n", false},
        {"quotes closing a multi-line string", R"(a = """x""""" # )" + e + "\n", true},
        {"more quotes than close one", "a = '''x'''''' # " + e + "\n", false},
        {"an unclosed multi-line string", "a = '''" + e, true},
        {"table headers", "[window]\n [[a-b]]\n[ \"q\" . b ]\n['l']\n[]\n[", true},
        {"a header cut by a line break", "[\nwindow]\n", false},
        {"a header cut by a CR", "a = 1\r\n[\rwindow]\n", false},
        {"a header of a symbol", "[ !]\n", false},
        {"an array of tables of a comment", "[[#]]\n", false},
        {"nested arrays over lines", "a = [\n  [\n    1\n  ], {b = [\n]}\n]\n", true},
        {"a header after an array", "a = [[1],\n]\n[.]\n", false},
        {"brackets that do not match", "b = [ [1], }\n", false},
        {"a brace closing an array", "b = [}\n", false},
        {"a bracket closing an inline table", "b = { a = [1]]\n", false},
        {"a lone digit after a date", "a = 2000-01-01 0\n", false},
        {"a lone digit after any token", "a = 0-1---!-a= 0\n", false},
        {"digits after keys and dots", "a = 1\nb . 2 = 3\nc = [ 1, 2 ]\n", true},
        {"a date and a time", "a = 2000-01-01 00:00:00\nb = [1, 2 ]\n", true},
        {"a bracket in a string", "a = '['\n[=]\n", false},
        {"a quote inside a token", "a = 0'" + e + "'\n", false},
        {"a quote inside a number", "a = 1.'" + e + "'\n", false},
        {"a quote inside a number in an array", "a = [\n 0x\"" + e + "\"]\n", false},
        {"keys of digits", "1='" + e + "'\n2.'" + e + "' = 3\n", true},
        {"a quote after a string", "a = \"x\"\"" + e + "\"\n", false},
        {"quotes where keys and values begin",
         "a.'" + e + "' = [\"" + e + "\", '" + e + "',\n'" + e + "']\nb = { '" + e + "' = 1, \"" +
             e + "\" = 2 }\n[\"" + e + "\".'" + e + "']\n",
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toml_screen::for_reader(c.text).has_value(), c.valid) << c.name;
    }
}

// The reader is given ASCII alone: each character outside it, which can
// stand only in strings and comments by now, spelt as X and six hex digits.
TEST(TomlScreen, SpellsWhatIsOutsideAsciiInAscii) {
    // The leading byte-order mark is dropped, not spelt out. U+00E9 becomes X0000E9 and U+1F600
    // becomes X01F600, so each character takes seven ASCII ones whatever its length in UTF-8.
    EXPECT_EQ(toml_screen::for_reader("\xEF\xBB\xBF"
                                      "a = \"caf\xC3\xA9\" # \xF0\x9F\x98\x80\n"),
              "a = \"cafX0000E9\" # X01F600\n");
    // The backslash stays in front of the spelling. TOML has no \X escape, so a bad escape remains
    // bad for the reader instead of turning into a good one.
    EXPECT_EQ(toml_screen::for_reader("a = \"\\\xC3\xA9\"\n"), "a = \"\\X0000E9\"\n");
    EXPECT_EQ(toml_screen::for_reader("a = \"\xC3\"\n"), std::nullopt); // not UTF-8
}

} // namespace
} // namespace tessary
