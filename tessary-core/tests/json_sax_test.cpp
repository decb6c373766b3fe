/*
 * Checks the parser json_sax::parse in two ways: against tables of texts with known results, and
 * against nlohmann's parser on random texts. A text's result is its event log from the oracle
 * header, or none when it is refused, so one comparison covers both the verdict and the events.
 * The random texts come from one seeded generator class, which builds values and profiles and then
 * damages copies of them. Whole profiles go through profile_json::read and the oracle's reading of
 * the same text, and are compared in written form. Both random tests end by counting accepted and
 * refused texts, since agreement on one kind alone would prove little.
 */
#include "json_sax.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "json_oracle.h"
#include "profile_json.h"
#include "utf8.h"

namespace tessary {
namespace {

using namespace std::literals;
using namespace json_oracle;

// PrintToString quotes a std::string and escapes its control bytes, so a failing text that holds a
// NUL or a line break can still be read in the test output.
std::string shown(std::string_view text) {
    return ::testing::PrintToString(std::string(text));
}

// ---- The grammar ---------------------------------------------------------------

TEST(JsonSax, Grammar) {
    struct Case {
        std::string_view text;
        std::optional<std::string_view> events; // none: refused
    };
    constexpr auto REFUSED = std::nullopt;
    // Sign and size choose the kind of an integer token: without a sign it is u, with a minus it
    // is i, and one that does not fit in 64 bits becomes f. So -0 gives i:0, while
    // 18446744073709551616, one past the largest unsigned value, gives f. A number too large for a
    // double is refused (1e400), but one too small becomes zero and keeps its sign (1e-400 gives
    // f:0).
    const Case cases[] = {
        // White space and structure.
        {" \t\r\n[ 1 , {\"a\" : [] } ]\n", "[ u:1 { k:a [ ] } ]"},
        {"{}", "{ }"},
        {"[[],{}]", "[ [ ] { } ]"},
        {"{\"a\":1,\"a\":2}", "{ k:a u:1 k:a u:2 }"},
        {"[true,false,null]", "[ t f n ]"},
        {"", REFUSED},
        {"  ", REFUSED},
        {"[1,]", REFUSED},
        {"[,1]", REFUSED},
        {"[1 2]", REFUSED},
        {"{\"a\":1,}", REFUSED},
        {"{\"a\"}", REFUSED},
        {"{\"a\" 1}", REFUSED},
        {"{1:2}", REFUSED},
        {"{'a':1}", REFUSED},
        {"[1]]", REFUSED},
        {"{}}", REFUSED},
        {"[", REFUSED},
        {"{\"a\":", REFUSED},
        {"1 2", REFUSED},
        {"\f1", REFUSED},
        {"1\v", REFUSED},
        {"/*c*/1", REFUSED},
        {"tru", REFUSED},
        {"truex", REFUSED},
        {"True", REFUSED},
        {"nul", REFUSED},
        // Numbers and their kinds.
        {"0", "u:0"},
        {"-0", "i:0"},
        {"-0.0", "f:-0"},
        {"12", "u:12"},
        {"-12", "i:-12"},
        {"1.5", "f:1.5"},
        {"-1.5e+10", "f:-1.5e+10"},
        {"1E2", "f:100"},
        {"2e-1", "f:0.2"},
        {"0.1e1", "f:1"},
        {"18446744073709551615", "u:18446744073709551615"},
        {"18446744073709551616", "f:18446744073709551616"},
        {"-9223372036854775808", "i:-9223372036854775808"},
        {"-9223372036854775809", "f:-9223372036854775808"},
        {"1e400", REFUSED},
        {"-1e400", REFUSED},
        {"1.7976931348623159e308", REFUSED},
        {"1.7976931348623157e308", "f:1.7976931348623157e+308"},
        {"1e-400", "f:0"},
        {"-0.000001e-999999999999999999999", "f:-0"},
        {"5e-324", "f:5e-324"},
        {"2.4703282292062328e-324", "f:5e-324"},
        {"0.30000000000000004441", "f:0.30000000000000004"},
        {"01", REFUSED},
        {"-01", REFUSED},
        {"00", REFUSED},
        {"+1", REFUSED},
        {".5", REFUSED},
        {"1.", REFUSED},
        {"1.e5", REFUSED},
        {"1e", REFUSED},
        {"1e+", REFUSED},
        {"-", REFUSED},
        {"--1", REFUSED},
        {"0x1", REFUSED},
        {"NaN", REFUSED},
        {"Infinity", REFUSED},
        {"-Infinity", REFUSED},
        // Strings.
        {R"("\"\\\/\b\f\n\r\t")", "s:\"\\/\b\f\n\r\t"},
        {R"("\u00e9\u20AC\uD83D\uDE00")", "s:\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {R"("\u0000")", "s:\0"sv},
        {"\"caf\xC3\xA9 \xF0\x9F\x98\x80\"", "s:caf\xC3\xA9 \xF0\x9F\x98\x80"},
        {R"("\uDBFF\uDFFF")", "s:\xF4\x8F\xBF\xBF"},
        {R"("\uD800")", REFUSED},
        {R"("\uD800x")", REFUSED},
        {R"("\uD800\u0041")", REFUSED},
        {R"("\uD800\uD800")", REFUSED},
        {R"("\uDC00")", REFUSED},
        {R"("\uDC00\uD800")", REFUSED},
        {R"("\u12")", REFUSED},
        {R"("\u12G4")", REFUSED},
        {R"("\x")", REFUSED},
        {R"("\'")", REFUSED},
        {"\"a\x01z\"", REFUSED},
        {"\"a\tz\"", REFUSED},
        {"\"a\nz\"", REFUSED},
        {"\"abc", REFUSED},
        {"\"abc\\", REFUSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text));
        // The conversion from string_view to string has to be explicit. A row without events stays
        // empty and so equals the result of a refused text.
        std::optional<std::string> want(c.events);
        EXPECT_EQ(ours(c.text), want);
        // The table holds what the oracle does too.
        EXPECT_EQ(theirs(c.text), want);
    }
}

// nlohmann takes a NUL byte for the end of the text, so that a profile
// followed by one and then anything at all loaded. It is trailing text.
TEST(JsonSax, NulAfterTheValueIsTrailingText) {
    // The sv suffix keeps the NUL inside the length. As a plain C string the text would end after
    // the 1 and be accepted.
    EXPECT_FALSE(ours("1\0"sv));
    EXPECT_FALSE(profile_json::read(profile_json::write(Profile{}) + "\0{\"junk"s));
}

TEST(JsonSax, NestingIsBounded) {
    // nested(2) is "[[]]": the depth counts the arrays that are open at once.
    auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(ours(nested(json_sax::MAX_DEPTH)));
    EXPECT_FALSE(ours(nested(json_sax::MAX_DEPTH + 1)));
    // Objects and arrays count towards the same limit: one object around MAX_DEPTH arrays is one
    // level too many.
    EXPECT_FALSE(ours("{\"a\":" + nested(json_sax::MAX_DEPTH) + "}"));
    // Far past the limit: refused, not a stack overflow.
    EXPECT_FALSE(ours(std::string(1'000'000, '[')));
}

TEST(JsonSax, ARefusedEventEndsTheParse) {
    Recorder r;
    // Events are numbered from 0, so number 2 is the inner "[". The recorder writes an event down
    // before refusing it, which is why that bracket still ends the log; a parser that went on
    // would add u:2.
    r.refuse_at = 2;
    EXPECT_FALSE(json_sax::parse("[1,[2],3]", r));
    EXPECT_EQ(r.log, "[ u:1 [");
}

// ---- Random texts, checked against the oracle ----------------------------------

std::vector<std::string> split(std::string_view list, char separator) {
    std::vector<std::string> out;
    // The loop ends only at the last piece, so even an empty list gives one piece, and two
    // separators in a row give an empty piece between them.
    for (std::size_t at = 0;;) {
        std::size_t stop = list.find(separator, at);
        // For the last piece stop is npos, and the oversized length is cut by substr at the end of
        // the list.
        out.emplace_back(list.substr(at, stop - at));
        if (stop == std::string_view::npos) {
            return out;
        }
        at = stop + 1;
    }
}

// Appends the parts from left to right. The arguments themselves are evaluated before the call, in
// an order the language leaves open, so several arguments that draw random numbers need not draw
// them in written order.
template <class... Parts> void append(std::string& s, const Parts&... parts) {
    ((s += parts), ...);
}

// Each random choice draws from the one generator, so a text depends on the seed and on the calls
// made before it. Adding or moving a draw changes the texts that follow.
class Texts {
  public:
    explicit Texts(std::uint64_t seed) : rng_(seed) {}

    // Gives 0 to n - 1. n must not be 0, since the remainder by zero is undefined; callers with a
    // list or string that may be empty check it first.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    // A braced list at the call is a temporary array, so the returned reference ends with the full
    // expression. Callers have to copy the value at once.
    template <class T, std::size_t N> const T& pick(const T (&list)[N]) { return list[below(N)]; }
    const std::string& pick(const std::vector<std::string>& list) {
        return list[below(list.size())];
    }

    std::string space() {
        // The repeated empty entries are weights: three draws in eight give no space.
        static const char* const SPACE[] = {"", "", "", " ", "\n  ", "\t", "\r\n", " \n"};
        return pick(SPACE);
    }

    // A number token, nearly always well-formed; `odd` asks for the ones that test limits.
    std::string number(bool odd) {
        // Some of these are malformed on purpose, such as 01, 1. and +1. The space that ends a
        // line of the literal is the separator between its last token and the first of the next
        // line.
        static const std::vector<std::string> ODD = split(
            "1e400 -1e400 1e-400 -1e-400 -0 -0.0 0 2.0 30 1E2 -1 01 1. .5 +1 1e - 5e-324 0.1e-9 "
            "1e+2 4294967295 4294967296 18446744073709551615 18446744073709551616 "
            "-9223372036854775808 -9223372036854775809 1.7976931348623157e308 "
            "1.7976931348623159e308 123456789012345678901234567890.5",
            ' ');
        if (odd) {
            return pick(ODD);
        }
        std::string s = chance(0.2) ? "-" : "";
        // A first part drawn from 1 upwards avoids a leading zero, which JSON forbids. It has up
        // to 10 digits and up to 11 more follow, so the longest has 21, beyond the 20 of the
        // largest 64-bit value; integers that turn into floats therefore occur here too.
        s += chance(0.2) ? "0" : std::to_string(1 + below(1'000'000'000)) + digits(below(12));
        if (chance(0.5)) {
            // At least one digit, as JSON requires one after the point.
            append(s, ".", digits(1 + below(17)));
        }
        if (chance(0.2)) {
            // The exponent reaches 329, past the end of the double range near 1.8e308, so an
            // ordinary number can also be one that is refused.
            append(s, pick({"e", "E", "e+", "e-", "E-"}), std::to_string(below(330)));
        }
        return s;
    }

    // A string token, quotes included; nearly always well-formed.
    std::string string_token(bool odd) {
        // Each piece is complete in itself, with surrogate pairs kept together, so any sequence of
        // them is a well-formed string.
        static const std::vector<std::string> PIECES = split(
            "a|Z| |unit-3|\xC3\xA9|\xE2\x82\xAC|\xF0\x9F\x98\x80|\\\"|\\\\|\\/|\\n|\\t|\\b|\\f|"
            "\\r|\\u00e9|\\u0000|\\u001F|\\uD83D\\uDE00|\\uDBFF\\uDFFF|\\u20ac|/",
            '|');
        static const char* const BROKEN[] = {"\\uD800", "\\uDC00", "\\uD83Dx", "\\x",
                                             "\\u12",   "\x01",    "\t",       "\\"};
        std::string s = "\"";
        for (std::size_t n = below(5); n > 0; --n) {
            s += pick(PIECES);
        }
        if (odd) {
            // The broken piece comes last, directly before the closing quote. After a lone
            // backslash that quote is escaped, and the string runs on into the text that follows.
            s += pick(BROKEN);
        }
        return s + "\"";
    }

    // Any JSON value, nearly always well-formed.
    std::string value(int depth) {
        // Below depth 4 only scalars are drawn, which bounds the recursion: value(0) nests at most
        // four containers and value(3) at most one.
        std::size_t kind = below(depth > 3 ? 5 : 7);
        std::string s;
        switch (kind) {
        case 0:
            return pick({"true", "false", "null"});
        case 1:
        case 2:
            return number(chance(0.1));
        case 3:
        case 4:
            return string_token(chance(0.05));
        case 5:
            append(s, "[", space());
            for (std::size_t n = below(4); n > 0; --n) {
                // n counts down to 1, so the last element is the one without a comma.
                append(s, value(depth + 1), space(), n > 1 ? "," : "", space());
            }
            return s + "]";
        default:
            append(s, "{", space());
            for (std::size_t n = below(4); n > 0; --n) {
                append(s, string_token(false), space(), ":", space(), value(depth + 1), space(),
                       n > 1 ? "," : "", space());
            }
            return s + "}";
        }
    }

    // A profile in any of the forms the reader takes: members in any order,
    // records as objects or arrays, extra members, numbers in every spelling;
    // now and then a value that the reader refuses.
    std::string profile() {
        std::vector<std::string> records;
        for (std::size_t n = below(4); n > 0; --n) {
            // The order of this list matters: record may write the values alone as an array, where
            // only the position tells which is which.
            records.push_back(record({{"unit", text()},
                                      {"step", text()},
                                      {"wpm", real()},
                                      {"raw_wpm", real()},
                                      {"accuracy", real()},
                                      {"errors", whole(32)},
                                      {"chars", whole(64)},
                                      {"secs", real()},
                                      {"passed", flag()},
                                      {"timestamp", whole(64)}}));
        }
        std::vector<Member> keys;
        for (std::size_t n = below(4); n > 0; --n) {
            keys.push_back({string_token(false), record({{"hits", whole(32)},
                                                         {"errors", whole(32)},
                                                         {"latency_ms", real()},
                                                         {"samples", whole(32)}})});
        }
        std::vector<std::string> units;
        for (std::size_t n = below(3); n > 0; --n) {
            units.push_back(text());
        }
        std::vector<std::string> badges;
        for (std::size_t n = below(3); n > 0; --n) {
            badges.push_back(record({{"stage", text()}, {"timestamp", whole(64)}}));
        }
        // Built by hand because these names are tokens that already have their quotes, whereas
        // record adds quotes itself. Names are drawn independently, so one may occur twice.
        std::string key_object = "{";
        for (std::size_t i = 0; i < keys.size(); ++i) {
            append(key_object, i > 0 ? "," : "", space(), keys[i].name, ":", space(),
                   keys[i].value);
        }
        append(key_object, space(), "}");
        // The top level is a record as well, so it too may be shuffled, gain an extra member or be
        // written as an array.
        return record({{"sessions", array(records)},
                       {"keys", key_object},
                       {"completed_units", array(units)},
                       {"badges", array(badges)}});
    }

    // A few random changes: bytes flipped, deleted or doubled, a line
    // repeated (a member given twice), a number respelled.
    std::string mutate(std::string s) {
        // One or two changes. An erase may empty the string, and the loop stops then because there
        // is no position left to draw.
        for (std::size_t n = 1 + below(2); n > 0 && !s.empty(); --n) {
            std::size_t at = below(s.size());
            // Draws 4 and 5 both go to the default, so respelling a number is twice as likely as
            // each other change.
            switch (below(6)) {
            case 0:
                // The byte 0xC3 opens a two-byte UTF-8 sequence and can leave the text invalid.
                // The test of random values skips such a text; the profile test gives it to both
                // readers.
                s[at] = pick({'"', '\\', ',', ':', '[', ']', '{', '}', '0', '-', 'e', '.', ' ',
                              '\x01', static_cast<char>(0xC3)});
                break;
            case 1:
                s.erase(at, 1 + below(3));
                break;
            case 2:
                s.insert(at, s.substr(at, 1 + below(8)));
                break;
            case 3: {
                // Copies the line break together with the line after it: in "a\nb\nc" with at = 2,
                // line is 1 and stop is 3, so "\nb" is repeated and gives "a\nb\nb\nc". The first
                // line has no break before it and is doubled in place; the last has none after it
                // and stays as it is.
                std::size_t line = s.rfind('\n', at);
                line = line == std::string::npos ? 0 : line;
                std::size_t stop = s.find('\n', line + 1);
                if (stop != std::string::npos) {
                    s.insert(line, s.substr(line, stop - line));
                }
                break;
            }
            default:
                respell_number(s);
            }
        }
        return s;
    }

  private:
    // The name is a bare word for record, which quotes it, but a quoted token in the list of keys.
    struct Member {
        std::string name;
        std::string value;
    };

    std::string digits(std::size_t n) {
        std::string s;
        for (; n > 0; --n) {
            s += static_cast<char>('0' + below(10));
        }
        return s;
    }

    // A fault here is a value of another type. A session record draws ten values, so about one
    // record in ten holds a fault (1 - 0.99^10 = 0.096).
    std::string text() { return chance(FAULT) ? pick({"1", "null", "[]"}) : string_token(false); }
    std::string flag() { return chance(FAULT) ? "1" : pick({"true", "false"}); }

    std::string real() {
        if (chance(FAULT)) {
            return pick({"1e400", "\"1\"", "null", "true"});
        }
        return number(chance(0.03));
    }

    std::string whole(int bits) {
        if (chance(FAULT)) {
            // 4294967296 is one past the 32-bit range but fits in 64 bits, so it is out of range
            // only for the narrower fields.
            return pick({"-1", "2.0", "1e2", "-0", "4294967296", "18446744073709551616", "\"7\""});
        }
        std::uint64_t v = rng_();
        if (bits == 32) {
            v &= 0xFFFFFFFFu;
        }
        // Half of the values are cut to below 1000; the others spread over the full width and so
        // come near its upper end.
        return std::to_string(chance(0.5) ? v % 1000 : v);
    }

    // An object with the members in some order and perhaps extra ones, or
    // now and then the array of the values in declared order.
    std::string record(std::vector<Member> members) {
        if (chance(0.15)) {
            std::vector<std::string> values;
            for (const Member& m : members) {
                values.push_back(m.value);
            }
            // The array is then one value short. The list has to be non-empty here and for the
            // draw of a position further down; each caller passes at least two members.
            if (chance(FAULT)) {
                values.pop_back();
            }
            return array(values);
        }
        // A shuffle that skips about seven steps in ten, so that many members keep their declared
        // place.
        for (std::size_t i = members.size(); i > 1; --i) {
            if (chance(0.3)) {
                std::swap(members[i - 1], members[below(i)]);
            }
        }
        if (chance(0.2)) {
            // The position drawn is that of an existing member, so the extra one is never last.
            members.insert(members.begin() + static_cast<std::ptrdiff_t>(below(members.size())),
                           {"extra", value(3)});
        }
        std::string s = "{";
        for (std::size_t i = 0; i < members.size(); ++i) {
            append(s, i > 0 ? "," : "", space(), "\"", members[i].name, "\":", space(),
                   members[i].value);
        }
        append(s, space(), "}");
        return s;
    }

    std::string array(const std::vector<std::string>& values) {
        std::string s = "[";
        for (std::size_t i = 0; i < values.size(); ++i) {
            append(s, i > 0 ? "," : "", space(), values[i]);
        }
        append(s, space(), "]");
        return s;
    }

    // Replaces one number token (outside strings) by an odd spelling.
    void respell_number(std::string& s) {
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        bool in_string = false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (in_string) {
                // Skips the escaped byte, so that \" does not end the string and digits behind it
                // are not taken for a number.
                if (c == '\\') {
                    ++i;
                } else if (c == '"') {
                    in_string = false;
                }
            } else if (c == '"') {
                in_string = true;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                std::size_t j = i;
                // Takes the longest run of number characters, so "-1.5e+10" is one span. A span
                // starts only at a minus or a digit, which keeps the e of true and false out.
                while (j < s.size() &&
                       std::string_view("+-.eE0123456789").find(s[j]) != std::string_view::npos) {
                    ++j;
                }
                spans.emplace_back(i, j);
                // The loop's own increment then moves to j. The first character always matches, so
                // j is greater than i and the scan advances.
                i = j - 1;
            }
        }
        if (!spans.empty()) {
            auto [begin, end] = spans[below(spans.size())];
            // The new spelling may be malformed or out of range, so this change can turn an
            // accepted text into a refused one. A text without numbers is left alone.
            s.replace(begin, end - begin, number(true));
        }
    }

    // How often a profile's value is one that the reader refuses.
    static constexpr double FAULT = 0.01;

    std::mt19937_64 rng_;
};

TEST(JsonSax, AgreesWithTheOracleOnRandomValues) {
    Texts texts(20240611);
    int accepted = 0;
    int refused = 0;
    for (int n = 0; n < 4000; ++n) {
        std::string text = texts.space() + texts.value(0) + texts.space();
        for (const std::string& t : {text, texts.mutate(text)}) {
            // Outside these limits the two parsers need not agree, so such a text counts on
            // neither side.
            if (!parseable(t)) {
                continue;
            }
            std::optional<std::string> got = ours(t);
            ASSERT_EQ(got, theirs(t)) << shown(t);
            ++(got ? accepted : refused);
        }
    }
    // Both outcomes are well represented, so the agreement says something.
    EXPECT_GT(accepted, 2000);
    // Out of at most 8000 texts: 4000 as generated and one damaged copy of each.
    EXPECT_GT(refused, 1000);
}

TEST(JsonSax, ProfilesReadAsTheOracleReadsThem) {
    Texts texts(7);
    int loaded = 0;
    int refused = 0;
    // A failed ASSERT leaves only this lambda. The test goes on with the next text, and the failed
    // one is not counted.
    auto check = [&](const std::string& t) {
        std::optional<Profile> got = profile_json::read(t);
        std::optional<Profile> want = reference_read(t);
        ASSERT_EQ(got.has_value(), want.has_value()) << shown(t);
        if (got) {
            // The written form tells every field apart, -0.0 from 0.0 included.
            ASSERT_EQ(profile_json::write(*got), profile_json::write(*want)) << shown(t);
        }
        ++(got ? loaded : refused);
    };
    for (int n = 0; n < 2000; ++n) {
        std::string text = texts.profile();
        check(text);
        check(texts.mutate(text));
        // Only a profile that loads can be written back. It gives five checks and one that is
        // refused gives two, so there are 4000 to 10000 in total.
        if (std::optional<Profile> p = profile_json::read(text)) {
            // The writer's own layout, and changes to it.
            std::string written = profile_json::write(*p);
            check(written);
            check(texts.mutate(written));
            check(texts.mutate(written));
        }
    }
    EXPECT_GT(loaded, 2000);
    EXPECT_GT(refused, 2000);
}

} // namespace
} // namespace tessary
