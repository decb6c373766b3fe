/*
 * Tests how a profile is turned into JSON, read back, and saved to disk without losing what was
 * there. Most tests write a text into a scratch data folder, call load or save, and compare the
 * resulting profile, the bytes of the file, and the backup and temporary files around it. SAMPLE
 * and SAMPLE_TEXT are the same profile in memory and in written form, and many cases are made by
 * changing one piece of that text. Saves are also split into begin and finish to interleave two
 * programs, and run in child processes where user or resource limits have to change.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config.h"
#include "profile_file.h"
#include "profile_json.h"
#include "progress.h"
#include "scratch_home.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

} // namespace

// Failures show the profile in its file form.
static void PrintTo(const Profile& p, std::ostream* os) {
    *os << "\n" << profile_json::write(p);
}

namespace {

// Makes the parent folders first, because opening a stream does not. Binary mode keeps the bytes
// exact, and the unnamed stream is closed at the end of its statement, so the text can be read
// back at once.
void write_text(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The stream-buffer iterator keeps white space, which the byte comparisons depend on. A file that
// cannot be opened reads as an empty string.
std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Changes the first occurrence only. A missing needle fails the test, since otherwise a case would
// quietly run on the unchanged text and prove nothing about its name.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture lacks " << from;
    if (at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Gives each test its own scratch home, with the data folder below root. The two listing helpers
// throw when that folder does not exist, so a test must have written or saved something before
// calling them.
class ProfileFile : public ::testing::Test {
  protected:
    // The names of the kept copies of unloadable files, with their contents.
    std::vector<std::pair<std::string, std::string>> backups() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& entry : fs::directory_iterator(Profile::path().parent_path())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("profile.json.bad-")) {
                out.emplace_back(name, read_text(entry.path()));
            }
        }
        // Directory order is unspecified, so sorting by name makes the result repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The temporary files of saves in the data folder.
    std::vector<fs::path> temporaries() const {
        std::vector<fs::path> out;
        for (const auto& entry : fs::directory_iterator(Profile::path().parent_path())) {
            const std::string name = entry.path().filename().string();
            // The profile and the settings are saved into the same folder, so both kinds of
            // leftovers count. The prefix has no dash and therefore also matches a plain
            // "profile.json.tmp".
            if (name.starts_with("profile.json.tmp") || name.starts_with("config.toml.tmp")) {
                out.push_back(entry.path());
            }
        }
        return out;
    }

    // Must stay above root, which is initialised from it.
    test::ScratchHome scratch{"tessary-profile"};
    fs::path root = scratch.root();
};

// One of everything, in the written layout.
const Profile SAMPLE = [] {
    // The fractions are sums of powers of two, such as 45.125, so they are exact as doubles and
    // equality after reading is not a matter of rounding.
    Profile p;
    p.sessions.push_back(
        Record{"home-1", "meet", 31.5, 33.25, 96.0, 2, 120, 45.125, true, 1700000000});
    p.keys["a"] = KeyStats{12, 1, 180.5, 9};
    p.completed_units.push_back("home-1");
    p.badges.push_back(Badge{"home", 1700000001});
    return p;
}();

// The cases below search this text for pieces that include its spaces and line breaks, so a change
// of layout here also breaks their needles. There is no newline at the end.
const std::string SAMPLE_TEXT = R"({
  "sessions": [
    {
      "unit": "home-1",
      "step": "meet",
      "wpm": 31.5,
      "raw_wpm": 33.25,
      "accuracy": 96.0,
      "errors": 2,
      "chars": 120,
      "secs": 45.125,
      "passed": true,
      "timestamp": 1700000000
    }
  ],
  "keys": {
    "a": {
      "hits": 12,
      "errors": 1,
      "latency_ms": 180.5,
      "samples": 9
    }
  },
  "completed_units": [
    "home-1"
  ],
  "badges": [
    {
      "stage": "home",
      "timestamp": 1700000001
    }
  ]
})";

// Empty lists and an empty map stay on one line, unlike filled ones.
const std::string EMPTY_TEXT =
    "{\n  \"sessions\": [],\n  \"keys\": {},\n  \"completed_units\": [],\n"
    "  \"badges\": []\n}";

TEST_F(ProfileFile, PathIsInTheDataFolder) {
    EXPECT_EQ(Profile::path(), root / "data" / "tessary" / "profile.json");
}

TEST_F(ProfileFile, AcceptedForms) {
    Profile edge = SAMPLE;
    // The largest 32-bit and 64-bit unsigned values. A reader that passed them through a double
    // would not keep 18446744073709551615 exactly.
    edge.sessions[0].errors = 4294967295u;
    edge.sessions[0].chars = 18446744073709551615u;
    edge.sessions[0].timestamp = 18446744073709551615u;
    edge.keys["a"].hits = 0;
    Profile whole = SAMPLE;
    whole.sessions[0].wpm = 30.0;
    whole.sessions[0].secs = -2.0;
    Profile escaped = SAMPLE;
    // The matching text turns "a" into the quote key and puts a backslash key before it, so the
    // input order differs from the order in which keys are written.
    escaped.keys = {{"\"", {12, 1, 180.5, 9}}, {"\\", {1, 0, 0.0, 0}}};

    const std::string record_array =
        R"(["home-1", "meet", 31.5, 33.25, 96.0, 2, 120, 45.125, true, 1700000000])";
    // Cuts the record out of the sample from its opening brace to its closing one. The needle for
    // the end is a newline, four spaces and a brace, six characters, hence the + 6 to include the
    // brace.
    const std::size_t record_at = SAMPLE_TEXT.find("{\n      \"unit\"");
    const std::size_t record_end = SAMPLE_TEXT.find("\n    }") + 6;
    struct Case {
        const char* name;
        std::string text;
        Profile want;
    };
    // Reading is looser than writing: unknown members are skipped, members come in any order, and
    // a record may be an array of its values in the written order. A repeated name inside "keys"
    // is data and the later one wins, whereas a repeated member of a record or of the profile is
    // refused in the next test.
    const Case cases[] = {
        {"the written form", SAMPLE_TEXT, SAMPLE},
        {"white space around", "\r\n\t " + SAMPLE_TEXT + " \n", SAMPLE},
        {"members reordered",
         R"({"badges": [{"timestamp": 1700000001, "stage": "home"}], "completed_units": ["home-1"],
             "keys": {"a": {"samples": 9, "latency_ms": 180.5, "errors": 1, "hits": 12}},
             "sessions": [{"timestamp": 1700000000, "passed": true, "secs": 45.125, "chars": 120,
               "errors": 2, "accuracy": 96.0, "raw_wpm": 33.25, "wpm": 31.5, "step": "meet",
               "unit": "home-1"}]})",
         SAMPLE},
        {"extra members",
         replaced(replaced(SAMPLE_TEXT, "\"sessions\"",
                           R"("version": {"x": [1, null, true, "s", -2.5e3, {}]}, "sessions")"),
                  "\"step\"", R"("note": null, "step")"),
         SAMPLE},
        {"record as an array",
         replaced(SAMPLE_TEXT, SAMPLE_TEXT.substr(record_at, record_end - record_at), record_array),
         SAMPLE},
        {"every record as an array",
         "[[" + record_array +
             R"(], {"a": [12, 1, 180.5, 9]}, ["home-1"], [["home", 1700000001]]])",
         SAMPLE},
        {"integers for floats",
         replaced(replaced(SAMPLE_TEXT, "\"wpm\": 31.5", "\"wpm\": 30"), "\"secs\": 45.125",
                  "\"secs\": -2"),
         whole},
        {"edge values of the integers",
         replaced(
             replaced(replaced(replaced(SAMPLE_TEXT, "\"errors\": 2,", "\"errors\": 4294967295,"),
                               "\"chars\": 120", "\"chars\": 18446744073709551615"),
                      "\"timestamp\": 1700000000", "\"timestamp\": 18446744073709551615"),
             "\"hits\": 12", "\"hits\": 0"),
         edge},
        {"a repeated key text: the later wins",
         replaced(SAMPLE_TEXT, "\"a\": {",
                  R"("a": {"hits": 1, "errors": 1, "latency_ms": 1.0, "samples": 1}, "a": {)"),
         SAMPLE},
        {"escapes in strings and key names",
         replaced(replaced(SAMPLE_TEXT, "\"a\": {", R"("\\": [1, 0, 0.0, 0], "\"": {)"),
                  R"("step": "meet")", R"("step": "m\u0065et")"),
         escaped},
    };
    for (const Case& c : cases) {
        // Each case goes through the real file, so load is tested together with the parser.
        write_text(Profile::path(), c.text);
        EXPECT_EQ(Profile::load(), c.want) << c.name;
    }
}

TEST_F(ProfileFile, RejectedFormsGiveTheEmptyProfile) {
    const std::string& s = SAMPLE_TEXT;
    struct Case {
        const char* name;
        std::string text;
    };
    // Each text departs from an accepted one in a single respect. The number cases sit just past a
    // limit: 4294967296 is one more than the largest 32-bit value, and 18446744073709551616 one
    // more than the largest 64-bit value. Integers must be plain digits, so 2.0, 1.2e2 and -0 are
    // refused even though their values are whole.
    const Case cases[] = {
        {"missing badges", s.substr(0, s.find(",\n  \"badges\"")) + "\n}"},
        {"missing record member", replaced(s, "\"step\": \"meet\",", "")},
        {"missing key member", replaced(s, ",\n      \"samples\": 9", "")},
        {"2.0 for an integer", replaced(s, "\"errors\": 2,", "\"errors\": 2.0,")},
        {"exponent for an integer", replaced(s, "\"chars\": 120", "\"chars\": 1.2e2")},
        {"a second value after the first", s + " {}"},
        {"trailing comma", s + ","},
        {"null for a text", replaced(s, "\"unit\": \"home-1\"", "\"unit\": null")},
        {"null for a float", replaced(s, "\"wpm\": 31.5", "\"wpm\": null")},
        {"null for a list",
         replaced(s, "\"completed_units\": [\n    \"home-1\"\n  ]", "\"completed_units\": null")},
        {"repeated top member", replaced(s, "\"keys\": {", "\"badges\": [],\n  \"keys\": {")},
        {"repeated record member", replaced(s, "\"wpm\": 31.5,", "\"wpm\": 31.5, \"wpm\": 31.5,")},
        {"u32 out of range", replaced(s, "\"errors\": 2,", "\"errors\": 4294967296,")},
        {"u64 out of range",
         replaced(s, "\"timestamp\": 1700000000", "\"timestamp\": 18446744073709551616")},
        {"float out of range", replaced(s, "\"wpm\": 31.5", "\"wpm\": 1e400")},
        {"negative integer", replaced(s, "\"samples\": 9", "\"samples\": -1")},
        {"minus zero integer", replaced(s, "\"chars\": 120", "\"chars\": -0")},
        {"text for a number", replaced(s, "\"wpm\": 31.5", "\"wpm\": \"31.5\"")},
        {"number for a boolean", replaced(s, "\"passed\": true", "\"passed\": 1")},
        {"number for a text", replaced(s, "\"stage\": \"home\"", "\"stage\": 7")},
        {"keys as an array", R"({"sessions": [], "keys": [], "completed_units": ["x"],
                                 "badges": []})"},
        {"byte-order mark", "\xEF\xBB\xBF" + s},
        {"invalid UTF-8 in a text", replaced(s, "\"home-1\"", "\"home\xFF\"")},
        {"overlong UTF-8", replaced(s, "\"home-1\"", "\"home\xC0\xAF\"")},
        {"escaped lone surrogate", replaced(s, "\"home-1\"", R"("home\ud800")")},
        {"record array too short",
         R"({"sessions": [["u", "meet", 1.0, 1.0, 1.0, 0, 1, 1.0, true]], "keys": {},
             "completed_units": [], "badges": []})"},
        {"record array too long",
         R"({"sessions": [["u", "meet", 1.0, 1.0, 1.0, 0, 1, 1.0, true, 5, 6]], "keys": {},
             "completed_units": [], "badges": []})"},
        {"badge array too short", replaced(s, "\"badges\": [", "\"badges\": [[\"x\"],")},
        {"not an object", "[1, 2]"},
        {"a comment", "/* progress */ " + s},
        {"cut short", s.substr(0, s.size() - 1)},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        write_text(Profile::path(), c.text);
        // One bad member discards the whole profile: there is no partial result and no error for
        // the caller.
        EXPECT_EQ(Profile::load(), Profile{}) << c.name;
        // Loading must not repair or move the file. Setting a bad one aside is left to the next
        // save.
        EXPECT_EQ(read_text(Profile::path()), c.text) << c.name << ": the file is left alone";
    }
}

// Saving checks the file it replaces without reading again the records that
// the new text repeats; the answer must still be the reader's.
TEST(ProfileJson, UnloadableCheckAgreesWithTheReader) {
    // Three sessions here, four in after and five in longer, so the old text is tried both with
    // fewer records than the new save and with more.
    Profile before = SAMPLE;
    for (const char* unit : {"home-2", "home-3"}) {
        before.sessions.push_back(Record{unit, "words", 40.25, 41.0, 98.5, 1, 80, 20.5, true, 5});
    }
    Profile after = before;
    after.sessions.push_back(Record{"home-4", "meet", 1.0, 2.0, 3.0, 4, 5, 6.0, false, 7});
    // Changes the part behind the records as well, so that the old and new texts agree only in
    // their opening records.
    after.keys["a"].hits += 1;
    after.keys["b"] = KeyStats{1, 0, 0.0, 0};
    Profile longer = after;
    longer.sessions.push_back(longer.sessions.front());
    const profile_json::Written next = profile_json::write_with_records(after);
    const std::string old = profile_json::write(before);

    struct Case {
        const char* name;
        std::string text;
        bool loads;
    };
    // Damage is placed before, at and after the point where the old records stop matching the new
    // ones. With "home-3" as the last old record, a change there or in the comma behind it lies at
    // the end of the shared stretch, and the "keyz" case has intact records and a broken rest.
    const Case cases[] = {
        {"the previous save", old, true},
        {"the same text", next.text, true},
        {"a longer history", profile_json::write(longer), true},
        {"white space after", old + "\n", true},
        {"an extra member after the records", replaced(old, "\"keys\"", "\"x\": [1], \"keys\""),
         true},
        {"an early record damaged", replaced(old, "\"unit\": \"home-2\"", "\"unit\": null"), false},
        {"the last record damaged", replaced(old, "\"unit\": \"home-3\"", "\"unit\": 3"), false},
        {"a member missing after the records", replaced(old, "\"keys\"", "\"keyz\""), false},
        {"a comma after the last record", replaced(old, "\n    }\n  ],", "\n    },\n  ],"), false},
        {"sessions given twice", replaced(old, "\"completed_units\"", "\"sessions\""), false},
        {"a value after the profile", old + " 1", false},
        {"invalid UTF-8 after the records",
         replaced(old, "\"stage\": \"home\"", "\"stage\": \"\xFF\""), false},
        {"cut inside the records", old.substr(0, old.find("\"unit\": \"home-3\"")), false},
        {"unrelated", "{}", false},
    };
    for (const Case& c : cases) {
        // The full reader is held to the same answer as the short check below, so a wrong
        // expectation in the table cannot hide a disagreement between them.
        EXPECT_EQ(profile_json::read(c.text).has_value(), c.loads) << c.name;
        EXPECT_EQ(profile_json::loads(c.text, next), c.loads) << c.name;
    }
}

TEST_F(ProfileFile, MissingOrUnreadableFileGivesTheEmptyProfile) {
    EXPECT_EQ(Profile::load(), Profile{});
    // Puts a folder where the file should be, which exists but cannot be read as a file.
    fs::create_directories(Profile::path());
    EXPECT_EQ(Profile::load(), Profile{});
}

TEST_F(ProfileFile, WrittenLayout) {
    EXPECT_EQ(profile_json::write(Profile{}), EMPTY_TEXT);
    EXPECT_EQ(profile_json::write(SAMPLE), SAMPLE_TEXT);

    // The keys are inserted out of order and come out sorted by bytes: 0x01, the quote (0x22), the
    // backslash (0x5C), then é, which begins with 0xC3. Control characters are escaped, while é is
    // written as plain UTF-8.
    Profile p;
    p.sessions.push_back(Record{"u\"1", "words", 30.0, 0.0, 100.0, 0, 5, 0.1, false, 0});
    p.keys["\""] = KeyStats{3, 0, 250.0, 2};
    p.keys["\\"] = KeyStats{1, 1, 0.0, 0};
    p.keys["\x01"] = KeyStats{1, 0, 0.0, 0};
    p.keys["\xC3\xA9"] = KeyStats{2, 0, 99.8, 1};
    p.badges.push_back(Badge{"s\n", 9});
    EXPECT_EQ(profile_json::write(p), R"({
  "sessions": [
    {
      "unit": "u\"1",
      "step": "words",
      "wpm": 30.0,
      "raw_wpm": 0.0,
      "accuracy": 100.0,
      "errors": 0,
      "chars": 5,
      "secs": 0.1,
      "passed": false,
      "timestamp": 0
    }
  ],
  "keys": {
    "\u0001": {
      "hits": 1,
      "errors": 0,
      "latency_ms": 0.0,
      "samples": 0
    },
    "\"": {
      "hits": 3,
      "errors": 0,
      "latency_ms": 250.0,
      "samples": 2
    },
    "\\": {
      "hits": 1,
      "errors": 1,
      "latency_ms": 0.0,
      "samples": 0
    },
    "é": {
      "hits": 2,
      "errors": 0,
      "latency_ms": 99.8,
      "samples": 1
    }
  },
  "completed_units": [],
  "badges": [
    {
      "stage": "s\n",
      "timestamp": 9
    }
  ]
})");
}

TEST_F(ProfileFile, FloatForms) {
    struct Case {
        double value;
        const char* text;
    };
    // Each text is the shortest that reads back as the same double, with ".0" added where it would
    // look like an integer. The pairs 1e20 and 1e21, and 1e-7 and 2.5e-8, lie on either side of
    // the change between plain digits and an exponent. Minus zero keeps its sign.
    const Case cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {30.0, "30.0"},
        {100.0, "100.0"},
        {0.1, "0.1"},
        {244.00000000000003, "244.00000000000003"},
        {-12.5, "-12.5"},
        {1e-7, "0.0000001"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {2.5e-8, "2.5e-08"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(profile_json::format_double(c.value), c.text);
    }
}

// Nothing in the program makes such values, but the public fields allow them;
// the file written must still load.
TEST(ProfileJson, WriterMendsWhatTheReaderWouldRefuse) {
    // JSON has no NaN or infinity. NaN becomes 0, an infinity becomes the finite double furthest
    // out on its side, and each invalid byte becomes U+FFFD, whose UTF-8 form is EF BF BD. The key
    // "\xC0" is mended in the same way as the texts.
    const double inf = std::numeric_limits<double>::infinity();
    Profile p;
    p.sessions.push_back(
        Record{"bad\xFFunit", "meet", std::nan(""), inf, -inf, 0, 0, 0.0, false, 0});
    p.keys["\xC0"] = KeyStats{1, 0, inf, 1};
    std::optional<Profile> back = profile_json::read(profile_json::write(p));
    // Fatal, because the lines below read through the optional.
    ASSERT_TRUE(back);
    const Record& r = back->sessions.at(0);
    EXPECT_EQ(r.unit, "bad\xEF\xBF\xBDunit");
    EXPECT_EQ(r.wpm, 0.0);
    EXPECT_EQ(r.raw_wpm, std::numeric_limits<double>::max());
    EXPECT_EQ(r.accuracy, std::numeric_limits<double>::lowest());
    EXPECT_EQ(back->keys.count("\xEF\xBF\xBD"), 1u);
}

TEST_F(ProfileFile, RoundTripIsByteIdentical) {
    Profile p = SAMPLE;
    // Awkward floats in every float field, unusual texts in every text.
    const double floats[] = {0.1,     1.0 / 3.0,
                             -0.0,    5e-324,
                             1e-7,    1e300,
                             1e21,    1e20,
                             2.0e-10, std::numeric_limits<double>::max(),
                             123.45,  99.99999999999999};
    for (double f : floats) {
        p.sessions.push_back(Record{"\t\"\\/\x7F", "é😀", f, -f, f, 1, 2, f, false, 3});
        // The sample already has one key, so the names run from the character 2 to 13. Each is
        // new, and the run includes tab, newline and carriage return.
        p.keys[std::string(1, static_cast<char>(p.keys.size() + 1))] = KeyStats{1, 1, f, 1};
    }
    p.completed_units = {"a", "", "\x1F"};
    // A save returns a value only when it failed, so a false result means success here and in the
    // tests below.
    ASSERT_FALSE(p.save());
    std::string first = read_text(Profile::path());
    Profile loaded = Profile::load();
    EXPECT_EQ(loaded, p);
    // The comparison of profiles cannot tell -0.0 from 0.0, since they are equal as doubles, so
    // the sign is checked by itself.
    for (std::size_t i = 0; i < p.sessions.size(); ++i) {
        EXPECT_EQ(std::signbit(loaded.sessions[i].wpm), std::signbit(p.sessions[i].wpm));
    }
    // Saves what was loaded, not p, so any value altered on the way would show as different bytes.
    ASSERT_FALSE(loaded.save());
    EXPECT_EQ(read_text(Profile::path()), first);
}

TEST_F(ProfileFile, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
    ::setenv("XDG_DATA_HOME", (root / "a" / "b").c_str(), 1);
    // The folders a and b do not exist yet, so the save has to make them. The second save below
    // replaces an existing file, and neither may leave anything beside it.
    ASSERT_FALSE(SAMPLE.save());
    EXPECT_EQ(read_text(Profile::path()), SAMPLE_TEXT);
    ASSERT_FALSE(Profile{}.save());
    EXPECT_EQ(read_text(Profile::path()), EMPTY_TEXT);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(backups().empty());
}

TEST_F(ProfileFile, LeftoverTemporaryFilesGoOnceNoSaveCanBeWritingThem) {
    ASSERT_FALSE(SAMPLE.save());
    const fs::path folder = Profile::path().parent_path();
    const auto now = fs::file_time_type::clock::now();
    // age is how long ago the file was last changed, and removed is whether a save of the profile
    // should clear it away.
    struct Leftover {
        const char* name;
        fs::file_time_type::duration age;
        bool removed;
    };
    // A temporary file goes only when its name fits the profile's own and it is old enough. One
    // that is a minute short of STALE_AFTER stays, as another program could still be writing it,
    // and the settings' temporary file is not the profile's to remove.
    const Leftover leftovers[] = {
        {"profile.json.tmp-Dead01", std::chrono::hours(1), true},
        {"profile.json.tmp", std::chrono::hours(1), true}, // of earlier versions
        {"profile.json.tmp-Live01", tessary::fs::STALE_AFTER - std::chrono::minutes(1), false},
        {"profile.json.tmpfile", std::chrono::hours(1), false}, // not ours
        {"config.toml.tmp-Other1", std::chrono::hours(1), false},
    };
    for (const Leftover& l : leftovers) {
        write_text(folder / l.name, "half a prof");
        // Set after writing, because the write itself would bring the time back to now.
        fs::last_write_time(folder / l.name, now - l.age);
    }
    // The half-written leftovers have no effect on loading.
    EXPECT_EQ(Profile::load(), SAMPLE);
    ASSERT_FALSE(Profile{}.save());
    EXPECT_EQ(read_text(Profile::path()), EMPTY_TEXT);
    for (const Leftover& l : leftovers) {
        EXPECT_EQ(fs::exists(folder / l.name), !l.removed) << l.name;
    }
}

// Two programs saving at once, each save stopped between writing its new file
// and putting it in place, in every order, and with either program dying
// there: lower case begins a program's save, upper case finishes it, and a
// save never finished is a program that died. profile.json always holds one
// whole save, and each program's report is true of its own save.
TEST_F(ProfileFile, InterleavedSavesNeverTearTheFile) {
    // The two profiles differ from SAMPLE and from each other, so the text on disk tells which
    // save it came from.
    Profile a = SAMPLE;
    a.sessions.push_back(Record{"home-2", "blend", 40.0, 41.0, 99.0, 0, 80, 20.0, true, 5});
    a.sessions.push_back(Record{"home-2", "words", 41.0, 42.0, 98.0, 1, 90, 21.0, true, 6});
    Profile b = SAMPLE;
    b.sessions.push_back(Record{"home-3", "meet", 30.0, 31.0, 97.0, 2, 70, 22.0, true, 7});
    b.keys["k"] = KeyStats{3, 1, 200.0, 2};
    const std::map<char, std::string> texts = {
        {'-', SAMPLE_TEXT}, {'a', profile_json::write(a)}, {'b', profile_json::write(b)}};
    const std::map<char, const Profile*> profiles = {{'a', &a}, {'b', &b}};
    const fs::path folder = Profile::path().parent_path();
    // Which save profile.json holds: '-' for the one before, '?' for none whole.
    const auto on_disk = [&] {
        const std::string text = read_text(Profile::path());
        for (const auto& [who, saved] : texts) {
            if (text == saved) {
                return who;
            }
        }
        return '?';
    };

    // In "abBA" both programs begin, b finishes and then a, so the file holds b's save and then
    // a's. In "ab" neither finishes and the sample stays. The 'h' step is a half-written temporary
    // file with no pending save behind it.
    const char* const orders[] = {
        "aAbB", "abAB", "abBA", "baAB", "baBA", "bBaA", // both finish
        "abA",  "baA",  "aAb",  "abB",  "baB",  "bBa",  // one dies
        "ab",   "ahA",                                  // both die; one dies halfway
    };
    for (const char* order : orders) {
        SCOPED_TRACE(order);
        // Each order starts from a fresh folder holding only the sample, so leftovers of one order
        // cannot affect the counts of the next.
        fs::remove_all(folder);
        write_text(Profile::path(), SAMPLE_TEXT);
        // Keeps begun saves until they are finished. Those still here at the end of the order
        // stand for programs that died.
        std::map<char, profile_file::PendingSave> pending;
        char last = '-';
        // Counts temporary files without a finish: up at each begin or half-written file, down at
        // each finish. For "abA" it goes 1, 2, 1, and the one left is b's.
        std::size_t dead = 0;
        for (const char* step = order; *step; ++step) {
            const char who = static_cast<char>(std::tolower(*step));
            if (*step == 'h') {
                // A program that died while writing its file.
                write_text(folder / "profile.json.tmp-Half01",
                           texts.at('b').substr(0, texts.at('b').size() / 2));
                ++dead;
            } else if (std::islower(*step)) {
                // Writes the new file but must leave profile.json alone, which the check at the
                // end of the step confirms because last has not changed. The result is either a
                // pending save or an error, hence the test before it is moved out.
                auto begun = profile_file::begin(*profiles.at(who));
                ASSERT_TRUE(std::holds_alternative<profile_file::PendingSave>(begun));
                pending.emplace(who, std::get<profile_file::PendingSave>(std::move(begun)));
                ++dead;
            } else {
                // From here the file must hold this program's save, even if the other finished in
                // between: the last finish wins whole, and nothing is merged.
                SaveResult result = profile_file::finish(pending.at(who));
                ASSERT_FALSE(result) << result->description;
                last = who;
                --dead;
            }
            // After a finish, its report is true: its own save is the file now.
            EXPECT_EQ(on_disk(), last) << "after " << *step;
        }
        // Only an order in which nobody finished leaves last at '-'.
        EXPECT_EQ(Profile::load(), last == '-' ? SAMPLE : *profiles.at(last));
        // The file replaced was loadable at every step, so no copy of it should have been kept.
        EXPECT_TRUE(backups().empty());
        // What the dead left behind goes with a later save, once stale.
        EXPECT_EQ(temporaries().size(), dead);
        for (const fs::path& leftover : temporaries()) {
            // An hour is past the stale limit, so the next save may clear the files without the
            // test having to wait.
            fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
        }
        ASSERT_FALSE(SAMPLE.save());
        EXPECT_TRUE(temporaries().empty());
    }
}

// Mode 0333: files can be made and renamed in the folder, but it cannot be
// opened to sync it or to list it. Once the new file is in place, the save
// has succeeded.
TEST_F(ProfileFile, SavesIntoAFolderThatCannotBeSynced) {
    const fs::path folder = Profile::path().parent_path();
    fs::create_directories(folder);
    write_text(Profile::path(), EMPTY_TEXT);
    const bool as_root = ::geteuid() == 0; // root may open any folder: save as another user
    const uid_t user = as_root ? test::unknown_uid() : ::geteuid();
    // The child may run as another user, who needs search permission on each folder above the data
    // folder to reach it at all.
    for (const fs::path& above : {root, root / "data"}) {
        fs::permissions(above,
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    // A group of -1 leaves the group as it is. For an ordinary user this names the owner the
    // folder already has.
    ASSERT_EQ(::chown(folder.c_str(), user, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chown(Profile::path().c_str(), user, static_cast<gid_t>(-1)), 0);
    fs::permissions(folder, static_cast<fs::perms>(0333));
    // Giving up root cannot be undone in the same process, so the saves run in a child and only
    // their reports come back. A failed setuid returns a text of its own, which then shows up in
    // the comparison.
    const std::string reports = test::in_child([&] {
        if (as_root && ::setuid(user) != 0) {
            return std::string("(setuid failed)");
        }
        const auto report = [](const SaveResult& r) { return r ? r->description : "saved"; };
        return report(SAMPLE.save()) + ", " + report(Config{true, false, false}.save());
    });
    // Gives the owner read permission again, without which an ordinary user could not list the
    // folder to remove it.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(reports, "saved, saved");
    EXPECT_EQ(read_text(Profile::path()), SAMPLE_TEXT);
    EXPECT_EQ(Config::load(), (Config{true, false, false}));
}

// A save that fails while writing (here the file size limit, as a full disk
// would) leaves both files as they were and no temporary file.
TEST_F(ProfileFile, AFailedWriteLeavesBothFilesAsTheyWere) {
    write_text(Profile::path(), SAMPLE_TEXT);
    write_text(Config::path(), "show_fingers = false\n");
    const std::string reports = test::in_child([] {
        ::signal(SIGXFSZ, SIG_IGN);
        // Files may grow to 16 bytes only, less than either save needs. Going past the limit
        // raises SIGXFSZ, which ends the process by default. With the signal ignored, the write
        // fails with "File too large" instead. Both settings apply to the child process alone.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto report = [](const SaveResult& r) { return r ? r->description : "saved"; };
        return report(Profile{}.save()) + "\n" + report(Config{}.save());
    });
    const std::string folder = Profile::path().parent_path().string();
    const std::string failed = ".tmp-[[:alnum:]]{6}: File too large";
    // A pattern rather than a fixed text, because the six characters at the end of a temporary
    // name vary from save to save. Both saves must fail, each naming its own file.
    EXPECT_TRUE(
        std::regex_match(reports, std::regex("writing " + folder + "/profile.json" + failed +
                                             "\nwriting " + folder + "/config.toml" + failed)))
        << reports;
    EXPECT_EQ(read_text(Profile::path()), SAMPLE_TEXT);
    EXPECT_EQ(read_text(Config::path()), "show_fingers = false\n");
    // The partly written files must be removed at once by the save that failed, not left to go
    // stale.
    EXPECT_TRUE(temporaries().empty());
}

TEST_F(ProfileFile, ExtraMembersAreDroppedOnSave) {
    // An unknown member does not make the file unloadable, so it is replaced without a backup and
    // the member is lost.
    write_text(Profile::path(), replaced(SAMPLE_TEXT, "\"sessions\"", "\"x\": 1, \"sessions\""));
    ASSERT_FALSE(Profile::load().save());
    EXPECT_EQ(read_text(Profile::path()), SAMPLE_TEXT);
    EXPECT_TRUE(backups().empty());
}

TEST_F(ProfileFile, SaveKeepsAnUnloadableFile) {
    write_text(Profile::path(), "{\"sessions\": [ oops");
    // Taken before the save, so that the time in the backup's name can be bounded on both sides.
    std::uint64_t before = unix_now();
    ASSERT_FALSE(Profile::load().save());
    EXPECT_EQ(read_text(Profile::path()), EMPTY_TEXT);
    auto kept = backups();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].second, "{\"sessions\": [ oops");
    // The part of the name after the prefix begins with the time in seconds. stoull stops at the
    // first character that is not a digit, so a suffix that keeps names apart would not disturb
    // it.
    std::uint64_t stamp = std::stoull(kept[0].first.substr(std::strlen("profile.json.bad-")));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, unix_now());

    // A loadable file is replaced without a copy; another bad one gets its own name.
    ASSERT_FALSE(SAMPLE.save());
    EXPECT_EQ(backups().size(), 1u);
    // The profile behind the byte-order mark is intact, yet the reader refuses the file, so it has
    // to be kept like any other bad one.
    write_text(Profile::path(), "\xEF\xBB\xBF" + SAMPLE_TEXT);
    ASSERT_FALSE(SAMPLE.save());
    kept = backups();
    ASSERT_EQ(kept.size(), 2u);
    // Compared as a set, because sorting by name does not say which of the two contents comes
    // first.
    EXPECT_EQ((std::set<std::string>{kept[0].second, kept[1].second}),
              (std::set<std::string>{"{\"sessions\": [ oops", "\xEF\xBB\xBF" + SAMPLE_TEXT}));
    EXPECT_EQ(read_text(Profile::path()), SAMPLE_TEXT);

    // The same records, the rest damaged.
    const std::string damaged = replaced(SAMPLE_TEXT, "\"keys\"", "\"keyz\"");
    // The new profile starts with the very record that is in this damaged file. A check that skips
    // repeated records must still read what follows them, or the bad file would be overwritten
    // without a copy.
    write_text(Profile::path(), damaged);
    Profile next = SAMPLE;
    next.sessions.push_back(SAMPLE.sessions[0]);
    ASSERT_FALSE(next.save());
    EXPECT_EQ(backups().size(), 3u);
    EXPECT_EQ(Profile::load(), next);
}

TEST_F(ProfileFile, FailedSaveReportsAndLeavesTheOldFile) {
    // described is a part of the message that the failed save must give, enough to name the path
    // at fault.
    struct Case {
        const char* name;
        fs::path blocker;    // a file or folder standing in the way
        bool blocker_is_dir; // else a file with the text "old"
        std::string described;
    };
    const fs::path folder = root / "data" / "tessary";
    const Case cases[] = {
        {"a file where the data folder should be", folder, false,
         "creating folder " + folder.string()},
        {"a file where a parent folder should be", root / "data", false,
         "creating folder " + folder.string()},
        {"a folder where the file should be", folder / "profile.json", true,
         (folder / "profile.json").string()},
    };
    for (const Case& c : cases) {
        // Clears away the previous case's blocker, which may be a file at the place where the next
        // case needs a folder.
        fs::remove_all(root / "data");
        if (c.blocker_is_dir) {
            // The folder inside makes the blocker non-empty, and its survival shows that the save
            // did not clear the way by deleting things.
            fs::create_directories(c.blocker / "inside");
            if (c.blocker != Profile::path()) {
                write_text(Profile::path(), SAMPLE_TEXT);
            }
        } else {
            write_text(c.blocker, "old");
        }
        SaveResult result = Profile{}.save();
        ASSERT_TRUE(result) << c.name;
        // Only a part is matched, as the full message may hold more than the path.
        EXPECT_NE(result->description.find(c.described), std::string::npos)
            << c.name << ": " << result->description;
        if (c.blocker_is_dir) {
            EXPECT_TRUE(fs::is_directory(c.blocker / "inside")) << c.name;
            if (c.blocker != Profile::path()) {
                EXPECT_EQ(read_text(Profile::path()), SAMPLE_TEXT) << c.name;
            }
        } else {
            // The file in the way must keep its text, so a save may not replace it with the folder
            // it needs.
            EXPECT_EQ(read_text(c.blocker), "old") << c.name;
        }
    }
}

} // namespace
} // namespace tessary
