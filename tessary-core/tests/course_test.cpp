// The whole course played through the tutor, every drill typed perfectly.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "scratch_home.h"
#include "tutor.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// A scratch home for each test, so the profile starts without completed units and the learner's
// own files are untouched. scratch comes before root because root is initialised from it.
class Course : public ::testing::Test {
  protected:
    test::ScratchHome scratch{"tessary-course"};
    fs::path root = scratch.root();
};

TEST_F(Course, EveryUnitPassedInOrderEarnsEveryBadge) {
    Tutor tutor = Tutor::create();
    ASSERT_EQ(tutor.frontier(), (UnitIndex{0, 0}));
    ASSERT_TRUE(tutor.start(0, 0));

    std::vector<UnitIndex> units{{0, 0}};
    std::vector<std::size_t> badges;
    std::optional<UnitIndex> next = UnitIndex{0, 0};
    // Time is invented and moved on by hand, so the test does not wait and its speeds are the same
    // on every run.
    Instant at = Instant{} + std::chrono::hours(1);
    std::size_t drills = 0;
    while (next) {
        // Bounds the loop, so a step that kept repeating would fail the test instead of hanging
        // it.
        ASSERT_LT(++drills, 1000u) << "the course does not end";
        Session& session = tutor.drill->session;
        ASSERT_FALSE(session.target.empty());
        for (char32_t c : session.target) {
            // At 150 ms a character this is 400 a minute, or 80 words a minute at five characters
            // a word.
            at += std::chrono::milliseconds(150);
            session.type_char(c, at);
        }
        std::optional<Outcome> outcome = tutor.finish();
        ASSERT_TRUE(outcome);
        ASSERT_TRUE(outcome->passed) << outcome->record.unit << " " << outcome->record.step;
        if (outcome->new_badge) {
            badges.push_back(*outcome->new_badge);
        }
        next = tutor.advance();
        // advance returns the same unit while steps remain in it, so an index is noted only when a
        // unit was completed. After the last unit there is no next, and the list already holds all
        // 54.
        if (next && outcome->unit_completed) {
            units.push_back(*next);
        }
    }

    std::vector<UnitIndex> expected;
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            expected.push_back({s, u});
        }
    }
    ASSERT_EQ(expected.size(), 54u);
    EXPECT_EQ(units, expected);
    EXPECT_EQ(badges, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(tutor.profile.badges.size(), 7u);
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        EXPECT_EQ(tutor.profile.badges[s].stage, curriculum::STAGES[s].id);
        EXPECT_EQ(tutor.stage_state(s), UnitState::Completed);
    }
    EXPECT_EQ(tutor.profile.completed_units.size(), 54u);
    // Holds only if each finished drill, not just each unit, is recorded once.
    EXPECT_EQ(tutor.profile.sessions.size(), drills);
    EXPECT_EQ(tutor.frontier(), std::nullopt);
    EXPECT_FALSE(tutor.drill || tutor.outcome || tutor.notice);

    // Reads the profile back from disk, which shows that the saves made along the way lost
    // nothing.
    EXPECT_EQ(Profile::load(), tutor.profile);
}

} // namespace
} // namespace tessary
