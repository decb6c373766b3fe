// What both front ends derive from the tutor: unit and stage states in one
// pass, a unit's records, the outcome's headline, dates and mastery grades.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calendar.h"
#include "headline.h"
#include "mastery.h"
#include "scratch_home.h"
#include "standing.h"
#include "tutor.h"

namespace tessary {
namespace {

// Gives a history entry for one unit. The step is the same for every entry, so the tests that use
// it vary only unit, speed and time.
Record record(std::string unit, double wpm, std::uint64_t at = 0) {
    Record r;
    r.unit = std::move(unit);
    r.step = "meet";
    r.wpm = wpm;
    r.timestamp = at;
    return r;
}

// Checks the one-pass result of standing::course against the tutor's own queries for every stage
// and unit, so a rule for states changed in only one of the two places fails here.
TEST(CourseStanding, AgreesWithTheTutorUnitByUnit) {
    // Must stand before Tutor::create, which loads the profile and settings from the data folder.
    test::ScratchHome scratch{"tessary-standing"};
    struct Case {
        const char* name;
        std::vector<std::string> completed;
        bool skipping;
    };
    const Case cases[] = {
        {"fresh", {}, false},
        {"first stage begun", {"fj", "d"}, false},
        {"whole first stage", {"fj", "d", "k", "s", "l", "a", "semicolon", "g", "h"}, false},
        {"gap before a completed unit", {"fj", "s"}, false},
        {"skipping", {"fj"}, true},
    };
    for (const Case& c : cases) {
        Tutor t = Tutor::create();
        t.profile.completed_units = c.completed;
        t.config.allow_skipping = c.skipping;
        // Gives "fj" two entries, "d" one and the other units none, so the comparison of records
        // below covers repeated, single and absent attempts.
        t.profile.sessions = {record("fj", 30.0), record("fj", 41.6), record("d", 12.0)};
        const CourseStanding course = standing::course(t);
        EXPECT_EQ(course.frontier, t.frontier()) << c.name;
        // The size of the list is the right count because each case names real units, each of them
        // once.
        EXPECT_EQ(course.completed, c.completed.size()) << c.name;
        for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
            const StageStanding& st = course.stages[s];
            EXPECT_EQ(st.state, t.stage_state(s)) << c.name << " stage " << s;
            std::size_t done = 0;
            for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
                const UnitStanding& us = st.units[u];
                EXPECT_EQ(us.state, t.unit_state(s, u)) << c.name << " " << s << "," << u;
                const UnitRecords want =
                    standing::unit_records(t.profile, curriculum::STAGES[s].units[u].id);
                EXPECT_EQ(us.records.attempts, want.attempts);
                EXPECT_EQ(us.records.best, want.best);
                // These are pointers, so this compares addresses: both calls must refer to the
                // same entry of the profile's history, not to equal copies.
                EXPECT_EQ(us.records.last, want.last);
                // Counted from the states just checked, so the stage's own total and units_left
                // are held to them. With "fj" and "s" completed in the first stage of nine units,
                // done is 2 and units_left must be 7.
                done += us.state == UnitState::Completed ? 1 : 0;
            }
            EXPECT_EQ(st.completed, done);
            EXPECT_EQ(standing::units_left(t.profile, s), st.units.size() - done);
        }
    }
}

// A session whose speed is not a number still counts as an attempt but can't become the best. Here
// "fj" has 3 attempts, a best of 41.6 and its last entry at time 8; the faster 90.0 belongs to "d"
// and must not leak in.
TEST(UnitRecords, CountEveryStepAndSkipSpeedsThatAreNotNumbers) {
    Profile p;
    p.sessions = {record("fj", 30.0, 5), record("d", 90.0, 6),
                  record("fj", std::numeric_limits<double>::quiet_NaN(), 7), record("fj", 41.6, 8)};
    const UnitRecords r = standing::unit_records(p, "fj");
    EXPECT_EQ(r.attempts, 3u);
    // Exact comparison holds because the best is one of the stored speeds, not a computed value.
    EXPECT_EQ(r.best, 41.6);
    ASSERT_NE(r.last, nullptr);
    EXPECT_EQ(r.last->timestamp, 8u);
    // A unit without sessions gives zero attempts and an empty best, not a best of 0.
    EXPECT_EQ(standing::unit_records(p, "s").attempts, 0u);
    EXPECT_FALSE(standing::unit_records(p, "s").best);

    // Unlike unit_records, recent_speeds spans all units and keeps values that are not numbers,
    // oldest first, so its callers must cope with NaN. The last two of the four sessions are NaN
    // and 41.6.
    const std::vector<double> last2 = standing::recent_speeds(p, 2);
    // NaN never equals itself, so EXPECT_EQ could not check this entry.
    EXPECT_TRUE(std::isnan(last2[0]));
    EXPECT_EQ(last2[1], 41.6);
    // Asking for more than there is gives what exists, without padding.
    EXPECT_EQ(standing::recent_speeds(p, 80).size(), 4u);
    EXPECT_TRUE(standing::recent_speeds(Profile{}, 80).empty());
}

// After a failure the headline depends on whether next is the step just judged: Meet to Meet is
// OnceMore, Checkpoint to Blend is BackTo. Without a next step only a completed unit gets a
// headline.
TEST(Headline, FollowsPassAndTheNextStep) {
    struct Case {
        bool passed;
        bool unit_completed;
        Step step;
        std::optional<Step> next;
        Headline want;
    };
    const Case cases[] = {
        {true, true, Step::Checkpoint, std::nullopt, Headline::UnitComplete},
        {true, false, Step::Meet, Step::Blend, Headline::NextUp},
        {true, false, Step::Meet, std::nullopt, Headline::None},
        {false, false, Step::Meet, Step::Meet, Headline::OnceMore},
        {false, false, Step::Checkpoint, Step::Blend, Headline::BackTo},
        {false, false, Step::Meet, std::nullopt, Headline::None},
    };
    for (const Case& c : cases) {
        Outcome o;
        o.passed = c.passed;
        o.unit_completed = c.unit_completed;
        o.step = c.step;
        o.next = c.next;
        EXPECT_EQ(headline::choose(o), c.want)
            << c.passed << c.unit_completed << static_cast<int>(c.step);
    }
}

TEST(Session, LeftUncorrectedCountsTypedPositionsThatDiffer) {
    Session s = Session::create("abc def");
    EXPECT_EQ(s.left_uncorrected(), 0u);
    for (char32_t c : std::u32string_view(U"axc")) {
        s.type_char(c);
    }
    EXPECT_EQ(s.left_uncorrected(), 1u);
    // Popping from typed touches nothing else in the session, so the count has to come from
    // comparing typed with the target each time; a tally kept while typing would stay at 1 after
    // the "x" is gone.
    s.typed.pop_back(); // Backspace over "c" leaves the "x"
    EXPECT_EQ(s.left_uncorrected(), 1u);
    s.typed.pop_back();
    EXPECT_EQ(s.left_uncorrected(), 0u);
}

// Times are seconds since 1970 in UTC, and most cases sit on either side of a midnight: 86399 is
// still day 0, 86400 is day 1. The largest 64-bit time lies more than 500 billion years ahead, so
// the year needs a 64-bit type.
TEST(CivilDate, CountsDaysInTheGregorianCalendar) {
    constexpr std::uint64_t LEAP_DAY_LAST_SECOND = 1709251199; // 2024-02-29 23:59:59 UTC
    struct Case {
        std::uint64_t at;
        const char* want;
    };
    const Case cases[] = {
        {0, "1970-01-01"},
        {86399, "1970-01-01"},
        {86400, "1970-01-02"},
        {951782400, "2000-02-29"}, // divisible by 400: a leap year
        {951868800, "2000-03-01"},
        {LEAP_DAY_LAST_SECOND, "2024-02-29"},
        {LEAP_DAY_LAST_SECOND + 1, "2024-03-01"},
        {1735689599, "2024-12-31"},
        {1735689600, "2025-01-01"},
        {4107542400, "2100-03-01"}, // 2100 is not a leap year: Feb 28 then Mar 1
        {4107542399, "2100-02-28"},
        {253402300799, "9999-12-31"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calendar::date_text(c.at), c.want) << c.at;
    }
    // Far past any real clock the year keeps counting rather than wrapping.
    EXPECT_GT(calendar::civil_date(std::numeric_limits<std::uint64_t>::max()).year,
              500'000'000'000);
}

// The miss rate is errors divided by hits: 1 of 20 is 0.05, which still passes, while 6 of 100
// does not. A key is slow above 1.5 times the median, given at least 5 samples. One of the two
// faults makes a key Shaky and both make it NeedsWork, as does a miss rate of 0.2 alone.
TEST(Mastery, GradesAtTheThresholds) {
    struct Case {
        std::uint32_t hits, errors, samples;
        double latency;
        std::optional<double> median;
        std::optional<Mastery> want;
    };
    const Case cases[] = {
        {4, 4, 0, 0.0, std::nullopt, std::nullopt},       // too few hits
        {5, 1, 0, 0.0, std::nullopt, Mastery::NeedsWork}, // miss 0.2
        {20, 1, 0, 0.0, std::nullopt, Mastery::Solid},    // miss exactly 0.05
        {20, 1, 5, 200.0, 100.0, Mastery::Shaky},         // slow, miss 0.05
        {100, 6, 5, 200.0, 100.0, Mastery::NeedsWork},    // slow, miss above 0.05
        {100, 6, 5, 100.0, 100.0, Mastery::Shaky},        // miss above 0.05 alone
        {100, 0, 4, 900.0, 100.0, Mastery::Solid},        // slow needs 5 samples
        {100, 0, 5, 150.0, 100.0, Mastery::Solid},        // 1.5x is not slow
    };
    for (const Case& c : cases) {
        Profile p;
        // KeyStats takes latency before samples, the reverse of their order in Case. The profile
        // files a key under its text, "a", while grade is asked by character.
        p.keys["a"] = KeyStats{c.hits, c.errors, c.latency, c.samples};
        EXPECT_EQ(mastery::grade(p, c.median, U'a'), c.want) << c.hits << "/" << c.errors;
    }
    Profile p;
    // A key with no statistics gets no grade, even when a median is known.
    EXPECT_FALSE(mastery::grade(p, 100.0, U'a'));
    p.keys["a"] = KeyStats{10, 0, 150.0, 5};
    EXPECT_EQ(mastery::speed_ratio(p, U'a', 100.0), 1.5);
    EXPECT_FALSE(mastery::speed_ratio(p, U'a', 0.0)); // a median of 0 from an edited file
    // One sample below the minimum of 5 leaves no ratio, though the latency is still there.
    p.keys["a"].samples = 4;
    EXPECT_FALSE(mastery::speed_ratio(p, U'a', 100.0));
}

} // namespace
} // namespace tessary
