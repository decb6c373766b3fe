// The tutor's state machine: which units are open, starting, retrying, moving on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config.h"
#include "drill_test_support.h"
#include "scratch_home.h"
#include "tutor.h"
#include "utf8.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A fixed start for keystroke times, so the measured speed of a typed drill does not depend on the
// real clock.
const Instant T0 = Instant{} + std::chrono::hours(1);

// Never gives back its argument: "x" becomes "y" and everything else becomes "x", so each position
// typed this way is an error.
char32_t wrong_for(char32_t c) {
    return c == U'x' ? U'y' : U'x';
}

// Types the whole text at an even 100 ms, right or entirely wrong.
void type_all(Session& session, bool right) {
    // Enters exactly as many characters as the target has, since wrong ones take up a position
    // too; either way the session ends finished and can be judged. The first key falls at T0 and
    // the tenth at T0 + 900 ms.
    for (std::size_t i = 0; i < session.target.size(); ++i) {
        char32_t c = right ? session.target[i] : wrong_for(session.target[i]);
        session.type_char(c, T0 + milliseconds(100 * i));
    }
}

// Ids of every unit before (stage, unit) in curriculum order.
std::vector<std::string> ids_before(std::size_t stage, std::size_t unit) {
    std::vector<std::string> ids;
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            // Takes whole stages before the given one, then the units before the given one within
            // it: (0, 2) gives "fj" and "d". A stage index past the end gives every id.
            if (s < stage || (s == stage && u < unit)) {
                ids.emplace_back(curriculum::STAGES[s].units[u].id);
            }
        }
    }
    return ids;
}

// Gives each test a tutor with an empty profile in a data folder of its own.
class TutorState : public ::testing::Test {
  protected:
    void SetUp() override {
        tutor = Tutor::create();
        // Replaces the seed chosen by create with a fixed one, so the drill texts are the same in
        // every run.
        tutor.rng = Rng{0x5eed};
    }

    // Types the active drill and judges it.
    Outcome judge(bool right = true) {
        // Needs an active drill that nothing has been typed into yet, as both the drill and the
        // result of finish are dereferenced unchecked. The outcome is returned as a copy, and the
        // tutor keeps its own for advance.
        type_all(tutor.drill->session, right);
        return *tutor.finish();
    }

    // Passes every step of the active unit; gives the checkpoint's outcome.
    Outcome pass_unit() {
        // Stops before advancing past the checkpoint, so the last outcome is still pending and the
        // test decides what advance does with it. The loop ends only because error-free typing at
        // this pace passes each step.
        for (;;) {
            Outcome outcome = judge();
            if (outcome.unit_completed) {
                return outcome;
            }
            tutor.advance();
        }
    }

    // The order of these members matters: root is initialised from scratch, and tutor, declared
    // last, is destroyed before the scratch home goes.
    test::ScratchHome scratch{"tessary-tutor"};
    fs::path root = scratch.root();
    Tutor tutor;
};

TEST_F(TutorState, CreateLoadsProfileAndSettingsFromTheDataFolder) {
    Profile saved;
    saved.completed_units = {"fj"};
    // save gives back an error or nothing, so false means success.
    ASSERT_FALSE(saved.save());
    // The temporary stream closes at the end of this statement, which puts the text on disk before
    // create reads it.
    std::ofstream(Config::path()) << "allow_skipping = true\n";

    Tutor loaded = Tutor::create();
    EXPECT_EQ(loaded.profile, saved);
    EXPECT_TRUE(loaded.config.allow_skipping);
    EXPECT_FALSE(loaded.words.list.empty());
    EXPECT_NE(loaded.rng.state, 0u);
    EXPECT_FALSE(loaded.drill || loaded.outcome || loaded.notice);
}

// The frontier is the first unit not completed, in curriculum order. Without skipping it is the
// only Ready one, and its stage is the only Ready stage.
TEST_F(TutorState, EmptyProfileOpensOnlyTheFirstUnit) {
    EXPECT_EQ(tutor.frontier(), (UnitIndex{0, 0}));
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            UnitState expected = s == 0 && u == 0 ? UnitState::Ready : UnitState::Locked;
            EXPECT_EQ(tutor.unit_state(s, u), expected) << s << "," << u;
        }
        EXPECT_EQ(tutor.stage_state(s), s == 0 ? UnitState::Ready : UnitState::Locked) << s;
    }
}

TEST_F(TutorState, SkippingOpensEveryUnitNotCompleted) {
    tutor.config.allow_skipping = true;
    tutor.profile.completed_units = {"d"};
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            UnitState expected = s == 0 && u == 1 ? UnitState::Completed : UnitState::Ready;
            EXPECT_EQ(tutor.unit_state(s, u), expected) << s << "," << u;
        }
        // Stage 0 has one completed unit and is still Ready: a stage counts as completed only when
        // all its units are.
        EXPECT_EQ(tutor.stage_state(s), UnitState::Ready) << s;
    }
    // With only "d" completed the frontier is still (0, 0), so this start works through skipping
    // alone.
    EXPECT_TRUE(tutor.start(4, 3));
    EXPECT_EQ(tutor.drill->stage, 4u);
    EXPECT_EQ(tutor.drill->unit, 3u);
}

TEST_F(TutorState, CompletingStageZeroMovesTheFrontier) {
    // Order of completion does not matter; ids naming no unit are ignored.
    tutor.profile.completed_units = {"h", "nonsense", "fj", "d",         "k",
                                     "s", "l",        "a",  "semicolon", "g"};
    EXPECT_EQ(tutor.frontier(), (UnitIndex{1, 0}));
    EXPECT_EQ(tutor.stage_state(0), UnitState::Completed);
    EXPECT_EQ(tutor.stage_state(1), UnitState::Ready);
    EXPECT_EQ(tutor.stage_state(2), UnitState::Locked);
    EXPECT_EQ(tutor.unit_state(1, 0), UnitState::Ready);
    EXPECT_EQ(tutor.unit_state(1, 1), UnitState::Locked);
}

// Completing "k" early does not move the frontier past the gap at "d": "k" stays Completed, "d" is
// Ready and "s" after it is Locked.
TEST_F(TutorState, UnitsPastTheFrontierStayLockedUnlessCompleted) {
    tutor.profile.completed_units = {"fj", "k"};
    EXPECT_EQ(tutor.frontier(), (UnitIndex{0, 1}));
    EXPECT_EQ(tutor.unit_state(0, 1), UnitState::Ready);
    EXPECT_EQ(tutor.unit_state(0, 2), UnitState::Completed);
    EXPECT_EQ(tutor.unit_state(0, 3), UnitState::Locked);
    EXPECT_EQ(tutor.stage_state(0), UnitState::Ready);

    // Stage 7 is past the last one, so this lists every unit, and a finished curriculum has no
    // frontier.
    tutor.profile.completed_units = ids_before(7, 0);
    EXPECT_EQ(tutor.frontier(), std::nullopt);
    EXPECT_EQ(tutor.stage_state(6), UnitState::Completed);
}

// Repeats each start by hand with a copy of the generator and expects the same text, which shows
// that start passes the profile's key weights to drill::generate.
TEST_F(TutorState, DrillTextsWeighKeysByTheProfile) {
    tutor.profile = drill_test::realistic_profile();
    // Makes the four units below startable whatever the profile has completed.
    tutor.config.allow_skipping = true;
    const auto by_profile = [&](char32_t c) { return key_weight(tutor.profile, c); };
    for (UnitIndex at : {UnitIndex{1, 0}, UnitIndex{2, 3}, UnitIndex{4, 2}, UnitIndex{5, 1}}) {
        // Copied before start, which draws from the generator; a copy taken later would produce
        // another text.
        Rng before = tutor.rng;
        ASSERT_TRUE(tutor.start(at.stage, at.unit));
        Step step = tutor.drill->step;
        Rng replay = before;
        std::string expected =
            drill::generate(step, drill_test::context_for(at, tutor.words, by_profile), replay);
        EXPECT_EQ(utf8::encode(tutor.drill->session.target), expected)
            << at.stage << "," << at.unit;
        // Equal states mean that start drew nothing beyond what the text needed.
        EXPECT_EQ(tutor.rng.state, replay.state);
        // The profile matters here: flat weights give another text.
        Rng flat = before;
        EXPECT_NE(drill::generate(step, drill_test::context_for(at, tutor.words), flat), expected);
    }
}

// A refused start must leave the finished drill and its outcome in place, so that the learner can
// still advance from them.
TEST_F(TutorState, StartOnALockedUnitChangesNothing) {
    ASSERT_TRUE(tutor.start(0, 0));
    Outcome judged = judge();
    // A copy, so that a target replaced by a refused start would show up below.
    std::vector<char32_t> target = tutor.drill->session.target;

    EXPECT_FALSE(tutor.start(0, 1));
    EXPECT_FALSE(tutor.start(3, 0));
    ASSERT_TRUE(tutor.drill);
    EXPECT_EQ(tutor.drill->session.target, target);
    EXPECT_TRUE(tutor.drill->session.finished);
    EXPECT_EQ(tutor.drill->step, Step::Meet);
    EXPECT_EQ(tutor.outcome, judged);
}

TEST_F(TutorState, StartReplaysACompletedUnitFromItsFirstStep) {
    tutor.profile.completed_units = {"fj", "d", "k", "s", "l", "a"};
    tutor.profile.award("home");
    // Taken after the award, so the comparison at the end covers badges as well as completed
    // units: starting a replay changes nothing in the profile.
    Profile before = tutor.profile;
    ASSERT_TRUE(tutor.start(0, 5));
    EXPECT_EQ(tutor.drill->step, Step::Meet);
    EXPECT_EQ(tutor.drill->attempt, 1u);
    EXPECT_TRUE(tutor.drill->session.typed.empty());
    EXPECT_FALSE(tutor.outcome);
    EXPECT_EQ(tutor.profile, before);
}

// attempt rises when advance leads to the step just judged and returns to 1 when the step changes.
// Here Meet is failed, passed, repeated by choice and passed again, which gives attempts 1, 2 and
// 3 before Blend begins at 1.
TEST_F(TutorState, AttemptsCountRetriesOfTheSameStep) {
    ASSERT_TRUE(tutor.start(0, 0));
    EXPECT_EQ(tutor.drill->attempt, 1u);

    Outcome failed = judge(false);
    EXPECT_EQ(failed.next, Step::Meet);
    EXPECT_EQ(tutor.advance(), (UnitIndex{0, 0}));
    EXPECT_EQ(tutor.drill->step, Step::Meet);
    EXPECT_EQ(tutor.drill->attempt, 2u);
    EXPECT_FALSE(tutor.outcome);

    // A learner's retry of a passed step.
    Outcome passed = judge();
    EXPECT_EQ(passed.next, Step::Blend);
    // A chosen retry is made by pointing next back at the judged step; advance follows next and
    // does not ask whether the step was passed.
    tutor.outcome->next = tutor.outcome->step;
    EXPECT_EQ(tutor.advance(), (UnitIndex{0, 0}));
    EXPECT_EQ(tutor.drill->step, Step::Meet);
    EXPECT_EQ(tutor.drill->attempt, 3u);

    judge();
    EXPECT_EQ(tutor.advance(), (UnitIndex{0, 0}));
    EXPECT_EQ(tutor.drill->step, Step::Blend);
    EXPECT_EQ(tutor.drill->attempt, 1u);
    EXPECT_TRUE(tutor.drill->session.typed.empty());
}

TEST_F(TutorState, RegenerateKeepsStepAndAttempt) {
    ASSERT_TRUE(tutor.start(0, 0));
    judge(false);
    tutor.advance();
    judge(false);
    tutor.advance();
    ASSERT_EQ(tutor.drill->attempt, 3u);
    std::vector<char32_t> old_target = tutor.drill->session.target;
    // One keystroke gives regenerate something to clear: typed text, a keystroke log and a start
    // time.
    tutor.drill->session.type_char(tutor.drill->session.target[0], T0);
    // Two failed attempts are on record by now. The judged drill below adds one, and regenerating
    // after it must not take that one away.
    std::size_t records = tutor.profile.sessions.size();

    tutor.regenerate();
    EXPECT_EQ(tutor.drill->attempt, 3u);
    EXPECT_EQ(tutor.drill->step, Step::Meet);
    EXPECT_NE(tutor.drill->session.target, old_target);
    EXPECT_TRUE(tutor.drill->session.typed.empty());
    EXPECT_TRUE(tutor.drill->session.keystrokes.empty());
    EXPECT_FALSE(tutor.drill->session.started);

    // A judged drill loses its outcome; the record stays.
    judge();
    tutor.regenerate();
    EXPECT_FALSE(tutor.outcome);
    EXPECT_FALSE(tutor.drill->session.finished);
    EXPECT_EQ(tutor.profile.sessions.size(), records + 1);

    tutor.abandon();
    // Without a drill this does nothing; in particular it does not start one.
    tutor.regenerate();
    EXPECT_FALSE(tutor.drill);
}

// Trailing spaces go first, then the word before them, and the spaces in front of that word stay:
// "ab cd  " becomes "ab cd" and then "ab ".
TEST_F(TutorState, BackspaceWordRemovesTheLastWordAndTrailingSpaces) {
    struct Case {
        std::string typed;
        std::string left;
    };
    const Case cases[] = {
        {"ab cd  ", "ab "}, {"ab cd", "ab "}, {"ab", ""}, {"  ", ""}, {"", ""}, {"a  b", "a  "},
    };
    ASSERT_TRUE(tutor.start(0, 0));
    Session& session = tutor.drill->session;
    // Longer than any typed text in the cases, so the session is never at its end while they run.
    session.target = utf8::decode(std::string(20, 'f'));
    for (const Case& c : cases) {
        session.typed = utf8::decode(c.typed);
        session.keystrokes.assign(c.typed.size(), Keystroke{0, U'f', U'f'});
        tutor.backspace_word();
        EXPECT_EQ(utf8::encode(session.typed), c.left) << '"' << c.typed << '"';
        // The keystroke log keeps its length: deleting changes what is typed, not the record of
        // the keys pressed.
        EXPECT_EQ(session.keystrokes.size(), c.typed.size());
    }

    // A finished session is left alone.
    tutor.start(0, 0);
    type_all(tutor.drill->session, true);
    std::vector<char32_t> typed = tutor.drill->session.typed;
    tutor.backspace_word();
    EXPECT_EQ(tutor.drill->session.typed, typed);
}

TEST_F(TutorState, AbandonDropsTheDrillAndSavesNothing) {
    ASSERT_TRUE(tutor.start(0, 0));
    type_all(tutor.drill->session, true);
    tutor.abandon();
    EXPECT_FALSE(tutor.drill || tutor.outcome);
    EXPECT_TRUE(tutor.profile.sessions.empty());
    // The scratch home starts without a profile file, so one found here would have been written on
    // the way to abandon.
    EXPECT_FALSE(fs::exists(Profile::path()));
    EXPECT_EQ(tutor.finish(), std::nullopt);
}

TEST_F(TutorState, AdvanceNeedsAnOutcomeAndADrill) {
    EXPECT_EQ(tutor.advance(), std::nullopt);
    ASSERT_TRUE(tutor.start(0, 0));
    EXPECT_EQ(tutor.advance(), std::nullopt);
    EXPECT_TRUE(tutor.drill); // unjudged drill stays

    judge();
    // Leaves an outcome without a drill, a state in which advance must clear the outcome and begin
    // nothing.
    tutor.drill.reset();
    EXPECT_EQ(tutor.advance(), std::nullopt);
    EXPECT_FALSE(tutor.outcome);
}

TEST_F(TutorState, AdvanceAfterAStageStartsTheNextStage) {
    // Leaves only the last unit of stage 2 open in that stage, so passing it completes the stage.
    // The badge is reported by stage index, hence 2.
    tutor.profile.completed_units = ids_before(2, 9);
    ASSERT_EQ(tutor.frontier(), (UnitIndex{2, 9}));
    ASSERT_TRUE(tutor.start(2, 9));
    Outcome done = pass_unit();
    EXPECT_EQ(done.new_badge, 2u);

    EXPECT_EQ(tutor.advance(), (UnitIndex{3, 0}));
    EXPECT_EQ(tutor.frontier(), (UnitIndex{3, 0}));
    EXPECT_EQ(tutor.drill->stage, 3u);
    EXPECT_EQ(tutor.drill->unit, 0u);
    // Asks unit_steps for the first step, so the test holds whichever step the unit begins with.
    EXPECT_EQ(tutor.drill->step, tutor.unit_steps(3, 0).front());
    EXPECT_EQ(tutor.drill->attempt, 1u);
    EXPECT_FALSE(tutor.outcome);
}

// Unit (6, 2) ends the curriculum. advance has nowhere to go, yet it still clears the finished
// drill and its outcome.
TEST_F(TutorState, AdvanceAfterTheLastUnitBeginsNothing) {
    tutor.profile.completed_units = ids_before(6, 2);
    ASSERT_TRUE(tutor.start(6, 2));
    EXPECT_TRUE(pass_unit().unit_completed);
    EXPECT_EQ(tutor.advance(), std::nullopt);
    EXPECT_FALSE(tutor.drill || tutor.outcome);
}

TEST_F(TutorState, AdvanceIntoALockedUnitBeginsNothing) {
    // Replaying "k" while "d" is still open: the unit after "k" is locked.
    tutor.profile.completed_units = {"fj", "k"};
    ASSERT_TRUE(tutor.start(0, 2));
    EXPECT_TRUE(pass_unit().unit_completed);
    EXPECT_EQ(tutor.advance(), std::nullopt);
    EXPECT_FALSE(tutor.drill || tutor.outcome);
    // Passing "k" again adds no progress: "d" is still the first open unit.
    EXPECT_EQ(tutor.frontier(), (UnitIndex{0, 1}));
}

TEST_F(TutorState, SaveConfigReportsAFailureAndKeepsTheSettings) {
    tutor.notice = "earlier";
    tutor.config.show_fingers = false;
    // False means saved. A successful save leaves an earlier notice standing, and the load below
    // reads the setting back from disk.
    EXPECT_FALSE(tutor.save_config());
    EXPECT_EQ(tutor.notice, "earlier");
    EXPECT_FALSE(Config::load().show_fingers);

    // Puts a plain file where the folder was, so the settings file cannot be created inside it and
    // the save has to fail.
    fs::remove_all(config::data_folder());
    std::ofstream(config::data_folder()) << "in the way";
    tutor.config.show_keyboard = false;
    const SaveResult failure = tutor.save_config();
    ASSERT_TRUE(failure && tutor.notice);
    EXPECT_EQ(*tutor.notice, "could not save config: " + failure->description);
    // Makes sure that the error brings a description of its own, since the comparison above would
    // also hold for an empty one.
    EXPECT_GT(tutor.notice->size(), std::string("could not save config: ").size());
    EXPECT_FALSE(tutor.config.show_keyboard);
}

} // namespace
} // namespace tessary
