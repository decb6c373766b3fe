/*
 * Exercises Profile with drills whose key presses carry scripted times, and with data filled in by
 * hand. Session::create makes a drill, type_char feeds it presses, and Profile::record folds the
 * result into per-key statistics and a Record, which it both returns and stores in the profile.
 * The query tests skip that path and write to the keys or sessions directly. Many expected values
 * are compared exactly, so the order of the floating-point operations matters.
 */
#include "progress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

namespace tessary {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const Instant T0 = Instant{} + std::chrono::hours(1);

// A session over `target` with one press per (typed character, offset from T0).
Session typed(std::string_view target,
              const std::vector<std::pair<char32_t, Clock::duration>>& presses) {
    // Each press carries its own offset, so the caller sets every gap. The session finishes with
    // the press that fills the last position of the target.
    Session s = Session::create(target);
    for (const auto& [c, at] : presses) {
        s.type_char(c, T0 + at);
    }
    return s;
}

TEST(ProfileRecord, MovingAverageStartsFromTheFirstSample) {
    Profile p;
    Session s = typed("xaaa", {{'x', milliseconds(0)},
                               {'a', milliseconds(300)},
                               {'a', milliseconds(500)},
                               {'a', milliseconds(600)}});
    // The gaps before the three presses of 'a' are 300, 200 and 100 ms. The first is taken whole,
    // then each new gap weighs a fifth: 300 * 0.8 + 200 * 0.2 = 280, and 280 * 0.8 + 100 * 0.2 =
    // 244.
    p.record("u", "meet", s, true, 7);
    ASSERT_NE(p.key('a'), nullptr);
    EXPECT_EQ(*p.key('a'), (KeyStats{3, 0, 244.0, 3}));
    // The first keystroke of a drill has no predecessor, so no latency.
    EXPECT_EQ(*p.key('x'), (KeyStats{1, 0, 0.0, 0}));

    // A later drill continues the average of the same key.
    p.record("u", "meet", typed("xa", {{'x', milliseconds(0)}, {'a', milliseconds(400)}}), true, 8);
    EXPECT_EQ(p.key('a')->samples, 4u);
    // The new 400 ms gap is blended into the stored average, giving 275.2. An average restarted
    // for each drill would give 400.
    EXPECT_DOUBLE_EQ(p.key('a')->latency_ms, 244.0 * 0.8 + 400.0 * 0.2);
}

TEST(ProfileRecord, WrongOnlyKeyHasNoLatencyUntilItsFirstSample) {
    Profile p;
    p.record("u", "meet", typed("xa", {{'x', milliseconds(0)}, {'s', milliseconds(250)}}), false,
             1);
    // The wrong press counts as a hit and an error of the expected 'a', but its 250 ms gap is not
    // sampled.
    EXPECT_EQ(*p.key('a'), (KeyStats{1, 1, 0.0, 0}));

    p.record("u", "meet", typed("xa", {{'x', milliseconds(0)}, {'a', milliseconds(321)}}), true, 2);
    // The sample count, not the hit count, decides whether an average exists. Blending with the
    // stored 0.0 would give 64.2 instead of 321.
    EXPECT_EQ(*p.key('a'), (KeyStats{2, 1, 321.0, 1}));
}

TEST(ProfileRecord, FailedDrillIsRecordedInFull) {
    Profile p;
    // "ab c" in two seconds, with 'b' missed and the space typed right.
    Session s = typed("ab c", {{'a', milliseconds(0)},
                               {'x', milliseconds(500)},
                               {' ', milliseconds(1000)},
                               {'c', milliseconds(2000)}});
    Record r = p.record("home-1", "checkpoint", s, false, 1700000000);

    Record want;
    want.unit = "home-1";
    want.step = "checkpoint";
    // A word is five characters: 3 right ones are 0.6 words in a thirtieth of a minute, so 18 wpm.
    // The raw speed also counts the wrong one, giving 24.
    want.wpm = 3.0 / 5.0 / (2.0 / 60.0);
    want.raw_wpm = 4.0 / 5.0 / (2.0 / 60.0);
    want.accuracy = 75.0;
    want.errors = 1;
    want.chars = 4;
    want.secs = 2.0;
    want.passed = false;
    want.timestamp = 1700000000;
    EXPECT_EQ(r, want);
    ASSERT_EQ(p.sessions.size(), 1u);
    EXPECT_EQ(p.sessions[0], want);
    EXPECT_EQ(*p.key('b'), (KeyStats{1, 1, 0.0, 0}));
    // The gap runs from the wrong press at 500 ms to the space at 1000 ms, so a miss does not
    // break the timing of the key after it.
    EXPECT_EQ(*p.key(' '), (KeyStats{1, 0, 500.0, 1}));
    EXPECT_EQ(*p.key('c'), (KeyStats{1, 0, 1000.0, 1}));
    EXPECT_EQ(p.key('x'), nullptr); // only expected characters are tallied
}

TEST(ProfileRecord, RawSpeedCountsWhatStandsTypedAfterACorrection) {
    Session s = Session::create("ab");
    s.type_char(U'x', T0);
    // Only the typed text shrinks; the keystroke log keeps the wrong press. That is why the record
    // still shows one error while both speeds come to 24 wpm.
    s.typed.pop_back(); // Backspace
    s.type_char(U'a', T0 + milliseconds(500));
    s.type_char(U'b', T0 + milliseconds(1000));
    ASSERT_TRUE(s.finished);
    Profile p;
    Record r = p.record("u", "meet", s, true, 0);
    // Two characters stand typed in one second; the corrected press is not one of them.
    EXPECT_DOUBLE_EQ(r.raw_wpm, 2.0 / 5.0 / (1.0 / 60.0));
    EXPECT_DOUBLE_EQ(r.wpm, r.raw_wpm);
    EXPECT_EQ(r.errors, 1u);
    EXPECT_EQ(r.chars, 2u);
}

TEST(ProfileRecord, NoMeasurableTimeGivesZeroSpeeds) {
    struct Case {
        const char* name;
        Session session;
    };
    // A session that never started, one with zero length and one just above zero must all avoid a
    // division that yields infinity, NaN or an absurd speed.
    const Case cases[] = {
        {"never started", Session::create("abc")},
        {"all at one instant", typed("ab", {{'a', microseconds(0)}, {'b', microseconds(0)}})},
        {"under 60 microseconds", typed("ab", {{'a', microseconds(0)}, {'b', microseconds(59)}})},
    };
    for (const Case& c : cases) {
        Profile p;
        Record r = p.record("u", "meet", c.session, true, 0);
        EXPECT_EQ(r.wpm, 0.0) << c.name;
        EXPECT_EQ(r.raw_wpm, 0.0) << c.name;
        EXPECT_TRUE(std::isfinite(r.secs)) << c.name;
    }
    Profile p;
    Record r = p.record("u", "meet", Session::create("abc"), true, 0);
    // Nothing was typed, so the 3 is the length of the target and not a count of presses.
    EXPECT_EQ(r.chars, 3u);
    EXPECT_EQ(r.secs, 0.0);
    EXPECT_EQ(r.accuracy, 100.0);
    // Keys enter the map through logged presses, so characters of the target that were never
    // reached leave no entry.
    EXPECT_TRUE(p.keys.empty());
}

TEST(ProfileRecord, MultiByteCharactersAreKeyedByTheirUtf8Text) {
    Profile p;
    p.record("u", "meet", typed("é", {{U'é', milliseconds(0)}}), true, 0);
    // The map is searched by the two UTF-8 bytes of the character, while key() takes the code
    // point U+00E9 and has to encode it the same way to find the entry.
    ASSERT_EQ(p.keys.count("\xC3\xA9"), 1u);
    EXPECT_EQ(p.key(U'é')->hits, 1u);
}

TEST(ProfileTimestamps, WallClockSeconds) {
    using std::chrono::system_clock;
    EXPECT_EQ(unix_seconds(system_clock::time_point{}), 0u);
    // Times before the epoch give 0; a plain conversion to an unsigned type would wrap to a huge
    // number.
    EXPECT_EQ(unix_seconds(system_clock::time_point{} - std::chrono::seconds(1)), 0u);
    EXPECT_EQ(unix_seconds(system_clock::time_point{} + milliseconds(1999)), 1u);

    // Reading the clock on both sides brackets the stamps that record and award take for
    // themselves. All of them may fall in the same whole second, so the bounds are inclusive.
    std::uint64_t before = unix_now();
    Profile p;
    Record r = p.record("u", "meet", Session::create("a"), true);
    p.award("s");
    std::uint64_t after = unix_now();
    EXPECT_GE(r.timestamp, before);
    EXPECT_LE(r.timestamp, after);
    EXPECT_GE(p.badges[0].timestamp, before);
    EXPECT_GT(before, 1600000000u); // a real clock, not a stub
}

TEST(ProfileProgress, CompleteUnitAndAwardAreIdempotent) {
    Profile p;
    p.complete_unit("a");
    p.complete_unit("b");
    p.complete_unit("a");
    // The repeated unit neither adds an entry nor moves to the end.
    EXPECT_EQ(p.completed_units, (std::vector<std::string>{"a", "b"}));

    EXPECT_FALSE(p.has_badge("home"));
    p.award("home", 100);
    p.award("top", 200);
    p.award("home", 300);
    // The second award of "home" is dropped whole, so the badge keeps its first timestamp, 100,
    // and its place.
    EXPECT_EQ(p.badges, (std::vector<Badge>{{"home", 100}, {"top", 200}}));
    EXPECT_TRUE(p.has_badge("home"));
    EXPECT_FALSE(p.has_badge("Home")); // byte for byte
}

// Writes the entries straight into the map without a drill, which allows texts such as "" or "zq"
// and sample counts that do not follow from the hits. A repeated text keeps its last stats.
Profile with_keys(std::vector<std::pair<std::string, KeyStats>> entries) {
    Profile p;
    for (auto& [text, stats] : entries) {
        p.keys[text] = stats;
    }
    return p;
}

// A key takes part from five latency samples on; the nine hits given to each key play no role.
// With an even count there is no averaging: 80, 120, 160, 200 has its middle at index 4 / 2 = 2,
// which is 160.
TEST(ProfileQueries, MedianLatency) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, KeyStats>> keys;
        std::optional<double> median;
    };
    const Case cases[] = {
        {"no keys", {}, std::nullopt},
        {"four samples do not count", {{"a", {9, 0, 150.0, 4}}}, std::nullopt},
        {"five samples count", {{"a", {9, 0, 150.0, 4}}, {"b", {9, 0, 90.0, 5}}}, 90.0},
        {"upper middle of an even count",
         {{"a", {9, 0, 120.0, 5}},
          {"b", {9, 0, 80.0, 6}},
          {"c", {9, 0, 200.0, 7}},
          {"d", {9, 0, 160.0, 8}}},
         160.0},
        {"middle of an odd count",
         {{"a", {9, 0, 120.0, 5}}, {"b", {9, 0, 80.0, 6}}, {"c", {9, 0, 200.0, 7}}},
         120.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(with_keys(c.keys).median_latency(), c.median) << c.name;
    }
}

TEST(ProfileQueries, WeakKeys) {
    Profile p = with_keys({
        {"a", {10, 2, 0.0, 0}},  // 0.2
        {"b", {10, 5, 0.0, 0}},  // 0.5
        {"c", {20, 4, 0.0, 0}},  // 0.2, ties with a
        {"d", {10, 0, 0.0, 0}},  // no errors
        {"e", {4, 4, 0.0, 0}},   // too few hits
        {"", {10, 9, 0.0, 0}},   // no character at all
        {"zq", {10, 1, 0.0, 0}}, // only an edited file holds such a text
    });
    // The score is errors divided by hits, highest first, and equal scores go by character, so 'a'
    // precedes 'c'. The key "zq" is reported by its first character, while "e" with 4 hits misses
    // the minimum of 5.
    EXPECT_EQ(
        p.weak_keys(14, 5),
        (std::vector<WeakKey>{{0.5, 'b', 10}, {0.2, 'a', 10}, {0.2, 'c', 20}, {0.1, 'z', 10}}));
    // The limit cuts the list after sorting, so of the two keys tied at 0.2 the one with the lower
    // character stays.
    EXPECT_EQ(p.weak_keys(2, 5), (std::vector<WeakKey>{{0.5, 'b', 10}, {0.2, 'a', 10}}));
    EXPECT_TRUE(p.weak_keys(0, 5).empty());
    // The minimum is inclusive: with 4 it admits "e", whose 4 errors in 4 hits put it first.
    EXPECT_EQ(p.weak_keys(14, 4).front(), (WeakKey{1.0, 'e', 4}));

    // Enough ties that an unstable sort would reorder them.
    Profile many;
    std::vector<WeakKey> halves;
    std::vector<WeakKey> fifths;
    for (char32_t c = U'A'; c <= U'Z'; ++c) {
        // Picks every third letter, B, E and so on to Z: nine keys at 0.5 mixed among seventeen at
        // 0.2. The expected list holds the first group, then the second, each in letter order.
        bool half = c % 3 == 0;
        many.keys[std::string(1, static_cast<char>(c))] = {10, half ? 5u : 2u, 0.0, 0};
        (half ? halves : fifths).push_back(WeakKey{half ? 0.5 : 0.2, c, 10});
    }
    halves.insert(halves.end(), fifths.begin(), fifths.end());
    EXPECT_EQ(many.weak_keys(26, 5), halves);
}

Record with_wpm(double wpm) {
    Record r;
    r.wpm = wpm;
    return r;
}

TEST(ProfileQueries, RecentWpm) {
    Profile p;
    EXPECT_EQ(p.recent_wpm(10), std::nullopt);
    for (double wpm : {10.0, 20.0, 40.0}) {
        p.sessions.push_back(with_wpm(wpm));
    }
    // A limit of zero gives no value, as an empty history does, instead of dividing by zero.
    EXPECT_EQ(p.recent_wpm(0), std::nullopt);
    // A limit above the number of sessions averages those that exist.
    EXPECT_EQ(p.recent_wpm(10), 70.0 / 3.0);
    EXPECT_EQ(p.recent_wpm(2), 30.0);
    EXPECT_EQ(p.recent_wpm(1), 40.0);

    // Summed newest first: the two small values add up before meeting the large one.
    Profile order;
    // Doubles near 1e16 lie 2 apart, so adding 1.0 twice to the large value would lose both.
    // Adding the newest two first makes 2.0, which then adds exactly.
    for (double wpm : {1e16, 1.0, 1.0}) {
        order.sessions.push_back(with_wpm(wpm));
    }
    EXPECT_EQ(order.recent_wpm(3), (1e16 + 2.0) / 3.0);

    // The sum starts at -0.0, so a single -0.0 stays negative zero.
    Profile z;
    z.sessions.push_back(with_wpm(-0.0));
    ASSERT_TRUE(z.recent_wpm(1));
    // Negative zero compares equal to 0.0, so only the sign bit can tell them apart. A sum started
    // at +0.0 would lose the sign.
    EXPECT_TRUE(std::signbit(*z.recent_wpm(1)));
}

} // namespace
} // namespace tessary
