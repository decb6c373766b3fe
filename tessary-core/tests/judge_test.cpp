// Judging a finished drill: the pass rules, the next step, completion, badges and the save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "config.h"
#include "scratch_home.h"
#include "tutor.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A fixed instant rather than the current time, so that durations and speeds do not vary between
// runs.
const Instant T0 = Instant{} + std::chrono::hours(1);

// A hand-made finished session: each press lands `gap` ms after the one before.
struct Script {
    // Times are in milliseconds from the start, and the first press is at 0 whatever its gap.
    std::vector<Keystroke> presses;

    // n presses expecting key, the first `wrong` of them mistyped.
    Script& add(char32_t key, std::size_t n, std::size_t wrong = 0, std::uint64_t gap = 100) {
        for (std::size_t i = 0; i < n; ++i) {
            // The gap also applies to the first press of a later call: six f at 100 ms end at 500,
            // and d with a gap of 200 then starts at 700. So each d has a latency of 200.
            std::uint64_t at = presses.empty() ? 0 : presses.back().at_ms + gap;
            // The wrong character is x, or y where x itself is expected, so it never matches by
            // accident.
            char32_t typed = i < wrong ? (key == U'x' ? U'y' : U'x') : key;
            presses.push_back(Keystroke{at, key, typed});
        }
        return *this;
    }

    // Fills in the fields directly instead of typing through the session. The session ends at the
    // last press: 20 presses at 100 ms last 1900 ms, and a single press lasts no time.
    Session session() const {
        Session s;
        for (const Keystroke& k : presses) {
            s.target.push_back(k.expected);
            s.typed.push_back(k.typed);
        }
        s.keystrokes = presses;
        s.started = T0;
        s.finished = T0 + milliseconds(presses.empty() ? 0 : presses.back().at_ms);
        return s;
    }
};

Script clean(std::size_t n) {
    return Script{}.add(U'f', n);
}
// A quarter of the presses are wrong, rounded down: 5 of 20 gives 75%, below both accuracy bars.
// Fewer than four presses would contain no miss.
Script sloppy(std::size_t n) {
    return Script{}.add(U'f', n, n / 4);
}

class Judge : public ::testing::Test {
  protected:
    // The members are constructed before SetUp runs, so the scratch home is in place when the
    // tutor is created.
    void SetUp() override { tutor = Tutor::create(); }

    // Puts a finished drill into the tutor and judges it. The profile is kept between calls, so
    // the sessions, completed units and badges of one test add up.
    Outcome judge(std::size_t stage, std::size_t unit, Step step, const Script& script) {
        tutor.drill = ActiveDrill{script.session(), stage, unit, 1, step};
        std::optional<Outcome> outcome = tutor.finish();
        EXPECT_TRUE(outcome);
        // A missing outcome has already failed the check above; the empty one lets the test go on
        // without reading an empty optional.
        return outcome.value_or(Outcome{});
    }

    // Has to stay declared before root, which is initialised from it. Members are destroyed in
    // reverse order, so the tutor goes before the scratch home.
    test::ScratchHome scratch{"tessary-judge"};
    fs::path root = scratch.root();
    Tutor tutor;
};

using Reasons = std::vector<std::string>;

TEST_F(Judge, AccuracyBarOfStepsAndCheckpoints) {
    // Accuracy is the share of right presses: 17 wrong of 200 leaves 183, or 91.5%, shown as 91%.
    // The bars are inclusive: 23 right of 25 is exactly 92% and passes a blend, while the same
    // presses fail a checkpoint.
    struct Case {
        Step step;
        std::size_t presses;
        std::size_t wrong;
        Reasons reasons;
    };
    // The figure is rounded down, so a failed bar never reads as met.
    const Case cases[] = {
        {Step::Blend, 200, 17, {"Accuracy 91% is below 92%."}},    // 91.5
        {Step::Blend, 250, 21, {"Accuracy 91% is below 92%."}},    // 91.6
        {Step::Blend, 10000, 801, {"Accuracy 91% is below 92%."}}, // 91.99
        {Step::Blend, 25, 2, {}},                                  // exactly 92
        {Step::Meet, 100, 9, {"Accuracy 91% is below 92%."}},
        {Step::Checkpoint, 20, 1, {}},                                 // exactly 95
        {Step::Checkpoint, 2000, 101, {"Accuracy 94% is below 95%."}}, // 94.95
        {Step::Checkpoint, 1000, 51, {"Accuracy 94% is below 95%."}},  // 94.9
        {Step::Checkpoint, 25, 2, {"Accuracy 92% is below 95%."}},
    };
    for (const Case& c : cases) {
        // Unit "d", typing only the known key f.
        Outcome outcome = judge(0, 1, c.step, Script{}.add(U'f', c.presses, c.wrong));
        EXPECT_EQ(outcome.reasons, c.reasons) << c.presses << " presses, " << c.wrong << " wrong";
        // The verdict and the reasons have to agree: a drill without reasons passes, and the
        // record stored in the profile says the same.
        EXPECT_EQ(outcome.passed, c.reasons.empty());
        EXPECT_EQ(outcome.record.passed, c.reasons.empty());
    }
}

TEST_F(Judge, MissedNewKeyOnACheckpoint) {
    struct Case {
        // Hits count every press that expects the key, misses included, so 10 hits with 2 errors
        // are 10 presses.
        std::size_t d_hits, d_errors, f_hits, f_errors;
        Reasons reasons;
    };
    // The accuracy stays at or above 95% in each row, so that only the rule for missed keys can
    // give a reason. The last row is the tightest, with 57 right of 60, exactly 95%. The rule
    // needs three hits: one miss in two is ignored, one in three is reported.
    const Case cases[] = {
        {10, 2, 40, 0, {"Missed d 2 of 10 times."}}, // 96% accuracy
        {10, 1, 40, 0, {}},                          // 0.1 is not above 0.1
        {2, 1, 48, 0, {}},                           // too few hits to judge
        {3, 1, 47, 0, {"Missed d 1 of 3 times."}},
        {40, 0, 20, 3, {}}, // a known key's misses are not judged
    };
    for (const Case& c : cases) {
        Script script;
        script.add(U'd', c.d_hits, c.d_errors).add(U'f', c.f_hits, c.f_errors);
        Outcome outcome = judge(0, 1, Step::Checkpoint, script);
        EXPECT_EQ(outcome.reasons, c.reasons) << "d " << c.d_errors << "/" << c.d_hits;
    }

    // Off the checkpoint the rule does not run; missed keys are listed anyway.
    Outcome blend = judge(0, 1, Step::Blend, Script{}.add(U'd', 10, 3).add(U'f', 40));
    // 47 right of 50 is 94%, above the 92% of a blend, although d is missed far more often than a
    // checkpoint allows.
    EXPECT_TRUE(blend.passed);
    EXPECT_EQ(blend.missed, (std::vector<MissedKey>{{U'd', 3, 10}}));
}

TEST_F(Judge, SlowNewKeyOnACheckpoint) {
    struct Case {
        std::size_t f_presses; // at 100 ms; the first press has no latency
        std::size_t d_presses;
        std::uint64_t d_gap;
        std::size_t spaces; // at 1900 ms, counted on neither side
        Reasons reasons;
    };
    const std::string slower = "The new key is 2.0x slower than the keys you know.";
    // Each side needs five latency samples. Six f presses give five, because the first has none,
    // while five d presses give five, because the first of them follows an f. The factor is the d
    // gap over the f gap: 176 / 100 = 1.76 is above the limit and is shown as 1.8.
    const Case cases[] = {
        {6, 5, 200, 0, {slower}},
        {6, 4, 200, 0, {}}, // four new-key samples
        {5, 5, 200, 0, {}}, // four known-key samples
        {6, 5, 175, 0, {}}, // 1.75 is not above 1.75
        {6, 5, 176, 0, {"The new key is 1.8x slower than the keys you know."}},
        {6, 5, 200, 5, {slower}},
        {6, 5, 300, 0, {"The new key is 3.0x slower than the keys you know."}},
    };
    for (const Case& c : cases) {
        Script script;
        script.add(U'f', c.f_presses).add(U'd', c.d_presses, 0, c.d_gap);
        script.add(U' ', c.spaces, 0, 1900);
        Outcome outcome = judge(0, 1, Step::Checkpoint, script);
        EXPECT_EQ(outcome.reasons, c.reasons)
            << c.f_presses << " f, " << c.d_presses << " d at " << c.d_gap << " ms";
    }

    // Known keys pressed within one millisecond give no scale to compare against:
    // no slowness text rather than "infx slower".
    Script instant;
    // Six f presses still give five samples, so it is the zero latency and not a lack of samples
    // that keeps the text out.
    instant.add(U'f', 6, 0, 0).add(U'd', 5, 0, 200);
    EXPECT_EQ(judge(0, 1, Step::Checkpoint, instant).reasons, Reasons{});
}

TEST_F(Judge, ReasonsStandInRuleOrder) {
    // Unit "parens": ")" typed before "(", but reported in character order.
    Script script;
    // 44 of 50 presses are right, which is 88%. Both brackets are new keys and come at 300 ms
    // against 100 ms for a, hence one common factor of 3.0.
    script.add(U'a', 30).add(U')', 10, 3, 300).add(U'(', 10, 3, 300);
    Outcome outcome = judge(5, 0, Step::Checkpoint, script);
    EXPECT_EQ(outcome.reasons, (Reasons{
                                   "Accuracy 88% is below 95%.",
                                   "Missed ( 3 of 10 times.",
                                   "Missed ) 3 of 10 times.",
                                   "The new key is 3.0x slower than the keys you know.",
                               }));
    EXPECT_FALSE(outcome.passed);
    EXPECT_EQ(outcome.missed, (std::vector<MissedKey>{{U'(', 3, 10}, {U')', 3, 10}}));
    EXPECT_EQ(outcome.next, Step::Blend);
}

TEST_F(Judge, NextStepAndCompletion) {
    struct Case {
        std::size_t stage, unit;
        Step step;
        bool pass;
        std::optional<Step> next;
    };
    // A pass leads to the next step that the unit has, and a failed step is repeated. A failed
    // checkpoint goes back to the blend instead, or to the words where there is no blend. No next
    // step means that the unit is complete.
    const Case cases[] = {
        {0, 1, Step::Meet, true, Step::Blend},
        {0, 1, Step::Blend, true, Step::Checkpoint}, // "d" has no word step
        {0, 5, Step::Words, true, Step::Checkpoint},
        {6, 0, Step::Words, true, Step::Checkpoint},
        {0, 1, Step::Blend, false, Step::Blend},
        {0, 5, Step::Meet, false, Step::Meet},
        {0, 1, Step::Checkpoint, false, Step::Blend},
        {5, 0, Step::Checkpoint, false, Step::Blend},
        {6, 0, Step::Checkpoint, false, Step::Words}, // no blend: the first step
        {0, 1, Step::Checkpoint, true, std::nullopt},
    };
    for (const Case& c : cases) {
        Outcome outcome = judge(c.stage, c.unit, c.step, c.pass ? clean(20) : sloppy(20));
        SCOPED_TRACE(testing::Message() << c.stage << "," << c.unit << " " << step_id(c.step));
        EXPECT_EQ(outcome.passed, c.pass);
        EXPECT_EQ(outcome.step, c.step);
        EXPECT_EQ(outcome.next, c.next);
        EXPECT_EQ(outcome.unit_completed, !c.next.has_value());
    }
    // The tutor is shared by the rows, and only the last one passes a checkpoint, so no other row
    // may have completed a unit.
    EXPECT_EQ(tutor.profile.completed_units, (std::vector<std::string>{"d"}));
}

TEST_F(Judge, BestWpmIsTakenBeforeRecording) {
    // A fast session of another unit: the judged unit is "fj", so these 500 wpm must not show up
    // as its best.
    tutor.profile.sessions.push_back(Record{.unit = "d", .step = "meet", .wpm = 500.0});

    Outcome first = judge(0, 0, Step::Meet, sloppy(20));
    EXPECT_FALSE(first.passed);
    // Neither the other unit's record nor the session just judged counts, so a first try has no
    // best.
    EXPECT_EQ(first.best_wpm, std::nullopt);

    Outcome second = judge(0, 0, Step::Blend, Script{}.add(U'f', 20, 0, 200));
    ASSERT_LT(second.record.wpm, first.record.wpm);
    // The first try counts although it failed and was a different step: the best is taken over the
    // sessions of the unit.
    EXPECT_EQ(second.best_wpm, first.record.wpm);

    Outcome third = judge(0, 0, Step::Blend, clean(20));
    EXPECT_EQ(third.best_wpm, first.record.wpm);
}

TEST_F(Judge, OutcomeIsKeptRecordedAndSaved) {
    Script script;
    for (char32_t key : std::u32string(U"abcdefghij")) {
        // 11 misses in 200 presses are 94.5%, enough for this step. The list of missed keys has
        // room for eight: a leads with two misses, the ties follow in character order from b to h,
        // and i and j drop out.
        script.add(key, 20, key == U'a' ? 2 : 1);
    }
    Outcome outcome = judge(0, 5, Step::Meet, script);

    EXPECT_EQ(tutor.outcome, outcome);
    EXPECT_EQ(outcome.record, tutor.profile.sessions.back());
    EXPECT_EQ(outcome.record.unit, "a");
    EXPECT_EQ(outcome.record.step, "meet");
    EXPECT_TRUE(outcome.record.passed);
    EXPECT_EQ(outcome.missed.size(), 8u); // of ten keys with misses
    EXPECT_EQ(outcome.missed.front(), (MissedKey{U'a', 2, 20}));
    EXPECT_EQ(outcome.missed.back(), (MissedKey{U'h', 1, 20}));
    ASSERT_TRUE(tutor.drill);
    EXPECT_TRUE(tutor.drill->session.finished);
    EXPECT_FALSE(tutor.notice);

    // Reads the profile back from disk, which shows that finishing the drill saved it without a
    // separate call.
    Profile saved = Profile::load();
    EXPECT_EQ(saved, tutor.profile);
    EXPECT_EQ(saved.sessions.back(), outcome.record);

    // An unfinished drill is not judged.
    Session unfinished = Session::create("fff");
    unfinished.type_char(U'f', T0);
    tutor.drill = ActiveDrill{unfinished, 0, 0, 1, Step::Meet};
    // The outcome of the earlier drill is still stored. Without the reset the check below would
    // find that one.
    tutor.outcome.reset();
    EXPECT_EQ(tutor.finish(), std::nullopt);
    EXPECT_FALSE(tutor.outcome);
    EXPECT_EQ(tutor.profile.sessions.size(), 1u);
}

TEST_F(Judge, BadgeGoesToTheDrillThatCompletesTheStage) {
    // Each of the nine units once, and not in order, so the badge has to depend on the whole stage
    // being complete and not on which unit comes last.
    const std::size_t order[] = {4, 8, 0, 2, 6, 1, 3, 7, 5};
    for (std::size_t i = 0; i < std::size(order); ++i) {
        Outcome outcome = judge(0, order[i], Step::Checkpoint, clean(20));
        EXPECT_TRUE(outcome.unit_completed);
        EXPECT_EQ(outcome.new_badge,
                  i + 1 == std::size(order) ? std::optional<std::size_t>(0) : std::nullopt)
            << "unit " << order[i];
    }
    ASSERT_EQ(tutor.profile.badges.size(), 1u);
    EXPECT_EQ(tutor.profile.badges[0].stage, "home");

    // Completing a unit again changes nothing further.
    Badge badge = tutor.profile.badges[0];
    Outcome again = judge(0, 3, Step::Checkpoint, clean(20));
    EXPECT_TRUE(again.unit_completed);
    EXPECT_EQ(again.new_badge, std::nullopt);
    // Compares the whole badge and not just its stage, so replacing it by a new one for the same
    // stage would show up.
    EXPECT_EQ(tutor.profile.badges, std::vector<Badge>{badge});
    EXPECT_EQ(tutor.profile.completed_units.size(), 9u);
}

TEST_F(Judge, FailedSaveSetsTheNoticeAndKeepsTheProfile) {
    fs::create_directories(config::data_folder().parent_path());
    // A regular file now stands where the data folder belongs, so the profile cannot be saved
    // below it. The temporary stream closes the file at the end of this statement.
    std::ofstream(config::data_folder()) << "in the way";

    Outcome outcome = judge(0, 0, Step::Checkpoint, clean(20));
    ASSERT_TRUE(tutor.notice);
    const std::string prefix = "could not save profile: ";
    EXPECT_TRUE(tutor.notice->starts_with(prefix)) << *tutor.notice;
    // The notice also has to give a cause after the prefix.
    EXPECT_GT(tutor.notice->size(), prefix.size());
    EXPECT_EQ(outcome.save_notice, tutor.notice); // for the outcome screen
    EXPECT_TRUE(outcome.passed);
    // The session and the completed unit stay in memory although nothing reached the disk, so a
    // later save can still write them.
    EXPECT_EQ(tutor.profile.sessions.size(), 1u);
    EXPECT_EQ(tutor.profile.completed_units, std::vector<std::string>{"fj"});
    EXPECT_EQ(tutor.outcome, outcome);

    // The next good save writes everything and leaves the notice alone.
    fs::remove(config::data_folder());
    tutor.notice = "earlier";
    EXPECT_EQ(judge(0, 1, Step::Meet, clean(20)).save_notice, std::nullopt);
    EXPECT_EQ(tutor.notice, "earlier");
    Profile saved = Profile::load();
    EXPECT_EQ(saved, tutor.profile);
    // One session from the drill whose save failed and one from the drill just judged.
    EXPECT_EQ(saved.sessions.size(), 2u);
}

} // namespace
} // namespace tessary
