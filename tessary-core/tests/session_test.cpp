/*
 * Drives Session with scripted presses and checks what it logs and measures. Each accepted press
 * goes both to the keystroke log, which keeps mistakes for good, and to the typed text, which
 * Backspace shortens. Accuracy, per-key tallies and worst keys follow the log, while speed follows
 * the text that stands typed. The first press starts the timing and the press that fills the
 * target ends it, after which the results no longer change.
 */
#include "session.h"

#include <gtest/gtest.h>

#include "utf8.h"

namespace tessary {
namespace {

using namespace std::chrono_literals;

// Presses are scripted at instants relative to an arbitrary origin; the clock is never read.
class SessionTest : public ::testing::Test {
  protected:
    const Instant t0 = Instant{} + 1000h;

    Instant at(Clock::duration d) const { return t0 + d; }

    // Types text with one press every `step`, starting at `from`.
    static void type(Session& s, std::u32string_view text, Instant from, Clock::duration step) {
        // The time moves on after each press, so the first lands exactly at `from` and a step of
        // zero puts all of them at one instant.
        for (char32_t c : text) {
            s.type_char(c, from);
            from += step;
        }
    }

    // Takes back the last typed character and leaves the log and the timing alone. The typed text
    // must not be empty, since pop_back on an empty vector is undefined.
    static void backspace(Session& s) { s.typed.pop_back(); }
};

TEST_F(SessionTest, FreshSessionMeasuresNothing) {
    Session s = Session::create("a\xC3\xA9 b");
    // The two bytes of é become one code point, so positions count characters and not bytes.
    EXPECT_EQ(s.target, (std::vector<char32_t>{U'a', U'é', U' ', U'b'}));
    EXPECT_TRUE(s.typed.empty());
    EXPECT_TRUE(s.keystrokes.empty());
    EXPECT_FALSE(s.started);
    EXPECT_FALSE(s.finished);
    EXPECT_EQ(s.wpm(at(10s)), 0.0);
    // With no presses there is no ratio to compute, and the result is 100 and not NaN.
    EXPECT_EQ(s.accuracy(), 100.0);
    EXPECT_EQ(s.elapsed(at(10s)), Clock::duration::zero());
    EXPECT_TRUE(s.per_key().empty());
    EXPECT_TRUE(s.worst_keys(8).empty());
}

TEST_F(SessionTest, EmptyTargetAcceptsNoPress) {
    Session s = Session::create("");
    s.type_char(U'a', t0);
    EXPECT_TRUE(s.typed.empty());
    EXPECT_TRUE(s.keystrokes.empty());
    EXPECT_FALSE(s.started);
    // An empty target is already filled, yet it does not count as finished.
    EXPECT_FALSE(s.finished);
}

TEST_F(SessionTest, PressesAreLoggedWithTheirTimeSinceTheFirst) {
    Session s = Session::create("abc");
    s.type_char(U'a', at(0ms));
    s.type_char(U'x', at(250ms));
    s.type_char(U'c', at(1999999999ns)); // whole milliseconds, truncated
    EXPECT_EQ(s.keystrokes,
              (std::vector<Keystroke>{{0, U'a', U'a'}, {250, U'b', U'x'}, {1999, U'c', U'c'}}));
    EXPECT_EQ(s.typed, (std::vector<char32_t>{U'a', U'x', U'c'}));
    EXPECT_EQ(s.started, t0);
    // Only the logged offset is cut to whole milliseconds; the finish instant keeps its full
    // precision.
    EXPECT_EQ(s.finished, at(1999999999ns));
}

TEST_F(SessionTest, CorrectedErrorStillCostsAccuracy) {
    Session s = Session::create("ab");
    s.type_char(U'x', at(0ms));
    backspace(s);
    s.type_char(U'a', at(300ms));
    EXPECT_EQ(s.keystrokes.size(), 2u);
    EXPECT_EQ(s.typed, (std::vector<char32_t>{U'a'}));
    EXPECT_EQ(s.started, t0);
    EXPECT_FALSE(s.finished);
    // One right press out of two gives 50, even though the text now standing has no error.
    EXPECT_DOUBLE_EQ(s.accuracy(), 50.0);
    auto tallies = s.per_key();
    ASSERT_EQ(tallies.size(), 1u);
    // Backspace returned to the same position, so both presses were meant for 'a': two presses,
    // one error. The only sample is the 300 ms since the wrong press.
    EXPECT_EQ(tallies[U'a'], (KeyTally{{300}, 2, 1}));
}

TEST_F(SessionTest, WrongSpaceTakesItsPositionAndTheNextPressKeepsItsGap) {
    Session s = Session::create("a b");
    s.type_char(U'a', at(0ms));
    s.type_char(U'x', at(100ms));
    s.type_char(U'b', at(250ms));
    EXPECT_TRUE(s.finished);
    EXPECT_NEAR(s.accuracy(), 200.0 / 3.0, 1e-9);
    auto tallies = s.per_key();
    EXPECT_EQ(tallies[U'a'], (KeyTally{{}, 1, 0})); // the first press has no gap
    EXPECT_EQ(tallies[U' '], (KeyTally{{}, 1, 1})); // a wrong press gives no sample
    // The gap is 250 - 100 = 150 ms, counted from the wrong press and not from the last right one.
    EXPECT_EQ(tallies[U'b'], (KeyTally{{150}, 1, 0}));
    EXPECT_EQ(s.worst_keys(8), (std::vector<MissedKey>{{U' ', 1, 1}}));
}

TEST_F(SessionTest, LatencyDropsGapsAbove2000Ms) {
    struct Case {
        Clock::duration gap;
        std::vector<std::uint32_t> latencies;
    };
    // The limit is inclusive and is applied to the truncated milliseconds. A longer gap gives no
    // sample at all; it is not cut down to 2000.
    const Case cases[] = {
        {1999ms, {1999}},
        {2000ms, {2000}},
        {2000ms + 999us, {2000}}, // truncated to 2000 whole milliseconds
        {2001ms, {}},
        {60s, {}},
    };
    for (const Case& c : cases) {
        Session s = Session::create("ab");
        s.type_char(U'a', at(0ms));
        s.type_char(U'b', at(c.gap));
        EXPECT_EQ(s.per_key()[U'b'].latencies, c.latencies)
            << std::chrono::duration_cast<std::chrono::microseconds>(c.gap).count() << " us";
    }
}

TEST_F(SessionTest, PressesAfterFinishingAreIgnored) {
    Session s = Session::create("ab");
    s.type_char(U'a', at(0ms));
    s.type_char(U'b', at(400ms));
    ASSERT_EQ(s.finished, at(400ms));
    const Session before = s;

    s.type_char(U'c', at(500ms));
    EXPECT_EQ(s.keystrokes, before.keystrokes);
    EXPECT_EQ(s.typed, before.typed);
    EXPECT_EQ(s.finished, before.finished);

    // Not even after Backspace has made room again.
    backspace(s);
    // One position is free again, so the refusal must come from the finished mark and not from the
    // length of the typed text.
    s.type_char(U'b', at(600ms));
    EXPECT_EQ(s.keystrokes, before.keystrokes);
    EXPECT_EQ(s.typed.size(), 1u);
    // The time stays frozen at the first finish, 400 ms, although the text is one character short
    // again.
    EXPECT_EQ(s.elapsed(at(10s)), 400ms);
}

TEST_F(SessionTest, TextTypedAllWrongFinishesWithZeroWpm) {
    Session s = Session::create("abc");
    type(s, U"xyz", t0, 1s);
    EXPECT_TRUE(s.finished);
    // Three presses one second apart span two gaps, and the time asked for an hour later changes
    // nothing.
    EXPECT_EQ(s.elapsed(at(1h)), 2s);
    EXPECT_EQ(s.wpm(at(1h)), 0.0);
    EXPECT_EQ(s.accuracy(), 0.0);
}

TEST_F(SessionTest, ElapsedRunsUntilFinished) {
    Session s = Session::create("abc");
    s.type_char(U'a', at(1s));
    EXPECT_EQ(s.elapsed(at(1s)), Clock::duration::zero());
    EXPECT_EQ(s.elapsed(at(3500ms)), 2500ms);
    EXPECT_EQ(s.elapsed(at(0s)), Clock::duration::zero()); // before the start: zero, not negative
    s.type_char(U'b', at(2s));
    s.type_char(U'c', at(4s));
    // Counted from the first press at 1 s to the last at 4 s, whatever later instant is passed.
    EXPECT_EQ(s.elapsed(at(100s)), 3s);
}

TEST_F(SessionTest, PressBeforeTheStartGivesZeroMs) {
    Session s = Session::create("abc");
    s.type_char(U'a', at(1s));
    s.type_char(U'b', at(0s));
    s.type_char(U'c', at(1500ms));
    // The offset is unsigned, so an instant before the start has to become 0 and cannot be stored
    // as negative.
    EXPECT_EQ(s.keystrokes[1].at_ms, 0u);
    EXPECT_EQ(s.keystrokes[2].at_ms, 500u);
    // Both presses stand at 0 ms, so the gap between them is 0 rather than a wrapped value.
    auto tallies = s.per_key();
    EXPECT_EQ(tallies[U'b'].latencies, (std::vector<std::uint32_t>{0}));
    // The gap uses the clamped offsets, 500 - 0, and not the 1500 ms that really lie between the
    // two presses.
    EXPECT_EQ(tallies[U'c'].latencies, (std::vector<std::uint32_t>{500}));
}

TEST_F(SessionTest, WpmCountsWhatStandsRightOverElapsedMinutes) {
    Session s = Session::create("hello world");
    type(s, U"hello", t0, 1s);
    // Live: 5 correct characters after 30 s are one word in half a minute.
    EXPECT_DOUBLE_EQ(s.wpm(at(30s)), 2.0);
    // The same five characters over a quarter of a minute give twice the speed, so a live figure
    // falls while nobody types.
    EXPECT_DOUBLE_EQ(s.wpm(at(15s)), 4.0);
    // A wrong character standing in the text does not count; once corrected it does.
    s.type_char(U'x', at(5s));
    // The x stands where the space belongs, so there are still only 5 right characters and the
    // speed is the same as before it.
    EXPECT_DOUBLE_EQ(s.wpm(at(30s)), 2.0);
    backspace(s);
    type(s, U" worl", at(6s), 0s);
    s.type_char(U'd', at(6s));
    ASSERT_TRUE(s.finished);
    // Final: 11 correct characters in 6 s.
    EXPECT_DOUBLE_EQ(s.wpm(at(1h)), 11.0 / 5.0 / 0.1);
    EXPECT_NEAR(s.accuracy(), 1100.0 / 12.0, 1e-9);
}

TEST_F(SessionTest, WpmIsZeroWithoutMeasurableTime) {
    Session s = Session::create("a");
    s.type_char(U'a', t0);
    ASSERT_TRUE(s.finished);
    // The only press both starts and finishes the session, so the elapsed time is zero whatever
    // the clock says, and the speed must not be a division by zero.
    EXPECT_EQ(s.wpm(), 0.0);
}

TEST_F(SessionTest, WorstKeysOrderByErrorsThenCharacter) {
    Session s = Session::create("cbadcbad");
    type(s, U"xxxdxbxd", t0, 100ms); // c and a missed twice, b once, d never
    // Each entry holds the character, its errors and its presses. With two errors each, 'a' comes
    // before 'c'; 'd' has none and is left out even when the limit has room.
    const std::vector<MissedKey> all{{U'a', 2, 2}, {U'c', 2, 2}, {U'b', 1, 2}};
    EXPECT_EQ(s.worst_keys(8), all);
    EXPECT_EQ(s.worst_keys(3), all);
    // The cut comes after the ordering, so the key with the fewest errors drops out.
    EXPECT_EQ(s.worst_keys(2), (std::vector<MissedKey>(all.begin(), all.begin() + 2)));
    EXPECT_TRUE(s.worst_keys(0).empty());
}

TEST_F(SessionTest, PerKeyGapIsFromThePreviousPressOfAnyKey) {
    Session s = Session::create("abab");
    type(s, U"abab", t0, 200ms);
    auto tallies = s.per_key();
    // Two presses but one sample, because the first 'a' opens the session. The second is timed
    // from the 'b' before it, 200 ms, and not from the earlier 'a', 400 ms.
    EXPECT_EQ(tallies[U'a'], (KeyTally{{200}, 2, 0}));
    EXPECT_EQ(tallies[U'b'], (KeyTally{{200, 200}, 2, 0}));
}

TEST(SessionClock, OverloadsWithoutAnInstantReadTheMonotonicClock) {
    Session s = Session::create("ab");
    Instant before = Clock::now();
    s.type_char(U'a');
    ASSERT_TRUE(s.started);
    // The real clock gives no fixed values, so only lower bounds can be checked here. The offset
    // of the first press is exact, as it is measured from itself.
    EXPECT_GE(*s.started, before);
    EXPECT_EQ(s.keystrokes.at(0).at_ms, 0u);
    EXPECT_GE(s.elapsed(), Clock::duration::zero());
    EXPECT_GE(s.wpm(), 0.0);
}

} // namespace
} // namespace tessary
