// The input rules of every screen, fed as event lists with no window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app.h"
#include "curriculum.h"
#include "scratch_home.h"
#include "utf8.h"

namespace tessary {
namespace {

using kit::InputEvent;
using kit::Key;
using kit::Mods;

// These two are compared with the tutor's notice in full, so a change of wording in the app has to
// be made here too.
const std::string LOCKED = "Locked. Finish the unit before it, or allow skipping in Settings.";
const std::string FINISHED = "You have finished every unit. Keep practising the Fluency stage.";

InputEvent press(Key k, Mods m = {}) {
    return InputEvent::press(k, m);
}
// The modifiers are set afterwards because InputEvent::typed is given only the text.
InputEvent text(std::string t, Mods m = {}) {
    InputEvent e = InputEvent::typed(std::move(t));
    e.mods = m;
    return e;
}

// Drives a GuiApp through its logic step alone. Tests send events with frame() and then read the
// app's public state; the helpers bring it to a given screen by the same key presses a user would
// make.
class AppTest : public ::testing::Test {
  protected:
    AppTest() : home_("tessary-app-test"), app(make()) {}

    // The fixed generator state makes whatever the tutor draws from it repeat from run to run.
    // Tests that loop over cases call this again to start each case with a new app, while home_
    // stays the same for the whole test.
    static GuiApp make() {
        Tutor tutor = Tutor::create();
        tutor.rng.state = 0x9E3779B97F4A7C15ull;
        return GuiApp::create(std::move(tutor));
    }

    // One call is one frame: all its events share the time `now`. The clock is just this argument,
    // so tests step over pauses without waiting.
    void frame(double now, std::vector<InputEvent> events) {
        app.logic(kit::FrameInput{now, std::move(events)});
    }

    // Needs a running drill, as do typed(), target() and rest(), which go through it. After Escape
    // to the overview there is none, so tests check the drill itself there.
    const Session& session() const { return app.tutor.drill->session; }
    std::string typed() const { return utf8::encode(session().typed); }
    std::string target() const { return utf8::encode(session().target); }
    // The drill's text from what stands typed up to its end.
    std::string rest() const {
        // Counts characters, not bytes, and skips as many as are typed, whether right or wrong.
        // Typed text must not be longer than the target.
        return utf8::encode(std::vector<char32_t>(session().target.begin() +
                                                      static_cast<long>(session().typed.size()),
                                                  session().target.end()));
    }

    // Unit (0, 0) started and its intro left: the Typing screen.
    void to_typing() {
        // The ASSERT macros return from the function without a value, so helpers that use them
        // have to be void.
        frame(0.0, {press(Key::Enter)});
        ASSERT_EQ(app.screen, Screen::Intro);
        // Text that arrives alone on the intro only leaves it and is not typed, so the drill
        // begins empty and rest() is then the whole target.
        frame(0.1, {text("x")});
        ASSERT_EQ(app.screen, Screen::Typing);
    }
    // The drill typed without a fault at `now`: a passed step's outcome.
    void finish_cleanly(double now) {
        // The outcome's pause counts from `now`, so a test that wants its next input heard has to
        // send it more than 0.6 seconds later.
        to_typing();
        frame(now, {text(rest())});
        ASSERT_EQ(app.screen, Screen::Outcome);
        ASSERT_TRUE(app.tutor.outcome && app.tutor.outcome->passed);
    }

    // Members are built in the order they are declared: the scratch home has to stand before app,
    // whose make() creates the tutor, and it outlasts app at the end.
    test::ScratchHome home_;

  public:
    GuiApp app;
};

TEST_F(AppTest, FirstStartSelectsTheFirstUnitOnTheOverview) {
    EXPECT_EQ(app.selection, (UnitIndex{0, 0}));
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_FALSE(app.settings_open);
    EXPECT_TRUE(app.confetti.empty());
    EXPECT_FALSE(app.flash);
    EXPECT_FALSE(app.tutor.drill);
}

TEST_F(AppTest, ArrowsMoveThroughTheCourseAndStopAtBothEnds) {
    // The ends are taken from the curriculum itself, so added stages or units do not break the
    // test. The fixed cases still need three units in the first stage and a second stage.
    const std::size_t last_stage = curriculum::STAGES.size() - 1;
    const UnitIndex last{last_stage, curriculum::STAGES[last_stage].units.size() - 1};
    const UnitIndex end_of_first{0, curriculum::STAGES[0].units.size() - 1};
    struct Case {
        UnitIndex from;
        std::vector<InputEvent> events;
        UnitIndex expected;
    };
    // The second case shows that Up at the start is not saved up: the Down after it lands on unit
    // 1, not back on 0.
    const std::vector<Case> cases = {
        {{0, 0}, {press(Key::ArrowUp)}, {0, 0}},
        {{0, 0}, {press(Key::ArrowUp), press(Key::ArrowDown)}, {0, 1}},
        {last, {press(Key::ArrowDown)}, last},
        {end_of_first, {press(Key::ArrowDown)}, {1, 0}},
        {{1, 0}, {press(Key::ArrowUp)}, end_of_first},
        // A held key repeats: every press moves; releases do not.
        {{0, 0},
         {press(Key::ArrowDown), press(Key::ArrowDown), InputEvent::release(Key::ArrowDown)},
         {0, 2}},
        // A selection outside the course counts as the first unit.
        {{99, 99}, {press(Key::ArrowDown)}, {0, 1}},
    };
    for (const Case& c : cases) {
        app.selection = c.from;
        // A planted notice shows that moving the selection leaves it alone; starting a unit is
        // what clears it.
        app.tutor.notice = "kept";
        frame(1.0, c.events);
        EXPECT_EQ(app.selection, c.expected) << c.from.stage << "," << c.from.unit;
        EXPECT_EQ(app.tutor.notice, "kept");
        EXPECT_EQ(app.screen, Screen::Overview);
    }
}

TEST_F(AppTest, EnterStartsOnlyAnOpenUnit) {
    // Nothing is finished in a new profile, so the second unit is still locked and Enter only
    // leaves a notice.
    app.selection = UnitIndex{0, 1};
    frame(1.0, {press(Key::Enter)});
    EXPECT_EQ(app.tutor.notice, LOCKED);
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_FALSE(app.tutor.drill);

    app.selection = UnitIndex{0, 0};
    frame(1.1, {press(Key::Enter)});
    EXPECT_FALSE(app.tutor.notice);
    EXPECT_EQ(app.screen, Screen::Intro);
    ASSERT_TRUE(app.tutor.drill);
    EXPECT_EQ(app.tutor.drill->unit, 0u);
}

TEST_F(AppTest, EscapeOnTheOverviewClosesTheSettingsAndStays) {
    app.settings_open = true;
    frame(1.0, {press(Key::Escape)});
    EXPECT_FALSE(app.settings_open);
    EXPECT_EQ(app.screen, Screen::Overview);
    // Starting a unit leaves the settings open.
    app.settings_open = true;
    frame(1.1, {press(Key::Enter)});
    EXPECT_TRUE(app.settings_open);
    EXPECT_EQ(app.screen, Screen::Intro);
}

TEST_F(AppTest, IntroIsLeftByTheFirstKeyOrText) {
    struct Case {
        const char* name;
        std::vector<InputEvent> events;
        Screen screen;
        std::string typed;
    };
    // Events of one frame are handled in order, each on the screen the one before it left. So the
    // press in the first case leaves the intro and its text is typed, while text alone is used up
    // by leaving. After Escape, the "f" meets the overview and starts nothing.
    const std::vector<Case> cases = {
        // The press switches; the text it produces is the first keystroke.
        {"press then text", {press(Key::Letter), text("f")}, Screen::Typing, "f"},
        {"text alone", {text("f")}, Screen::Typing, ""},
        {"other key", {press(Key::ArrowDown)}, Screen::Typing, ""},
        {"release", {InputEvent::release(Key::Letter)}, Screen::Intro, ""},
        {"escape", {press(Key::Escape), text("f")}, Screen::Overview, ""},
    };
    for (const Case& c : cases) {
        app = make();
        frame(0.0, {press(Key::Enter)});
        ASSERT_EQ(app.screen, Screen::Intro);
        // An old flash is planted to show that leaving the intro clears it. It is checked only
        // where nothing was typed, since a typed character sets a flash of its own.
        app.flash = KeyFlash{U'z', true, 0.0};
        frame(1.0, c.events);
        EXPECT_EQ(app.screen, c.screen) << c.name;
        // Escape drops the drill, so typed() has nothing to read here; the checks are that the
        // drill is gone and no session was recorded.
        if (c.screen == Screen::Overview) {
            EXPECT_FALSE(app.tutor.drill) << c.name;
            EXPECT_TRUE(app.tutor.profile.sessions.empty()) << c.name;
        } else {
            EXPECT_EQ(typed(), c.typed) << c.name;
        }
        if (c.screen == Screen::Typing && c.typed.empty()) {
            EXPECT_FALSE(app.flash) << c.name;
        }
    }
}

TEST_F(AppTest, TypingRecordsTheFlashOfEveryCharacter) {
    to_typing();
    const char32_t first = session().target[0];
    frame(2.0, {text(utf8::encode(first))});
    ASSERT_TRUE(app.flash);
    EXPECT_EQ(app.flash->key, first);
    EXPECT_TRUE(app.flash->correct);
    EXPECT_EQ(app.flash->at, 2.0);
    // Relies on '~' not being the second character of the target. A wrong character is still added
    // to the typed text and the keystroke log; only the flash tells it apart.
    frame(2.5, {text("~")});
    EXPECT_EQ(app.flash->key, U'~');
    EXPECT_FALSE(app.flash->correct);
    EXPECT_EQ(typed(), utf8::encode(first) + "~");
    EXPECT_EQ(session().keystrokes.size(), 2u);
}

TEST_F(AppTest, TextWithAShortcutModifierIsNotTyped) {
    struct Case {
        const char* name;
        Mods mods;
        bool typed;
    };
    // The modifiers are given in the order alt, ctrl, shift, super.
    const std::vector<Case> cases = {
        {"super", Mods{false, false, false, true}, false},
        {"ctrl", Mods{false, true, false, false}, false},
        {"alt", Mods{true, false, false, false}, false},
        {"shift", Mods{false, false, true, false}, true},
        {"none", Mods{}, true},
    };
    to_typing();
    for (const Case& c : cases) {
        // The session runs on through the cases, so each one compares with the length just before
        // it. Only the length counts, because "a" may be wrong for the target and is taken all the
        // same.
        const std::size_t before = session().typed.size();
        frame(2.0, {press(Key::Letter, c.mods), text("a", c.mods)});
        EXPECT_EQ(session().typed.size(), before + (c.typed ? 1 : 0)) << c.name;
    }
}

TEST_F(AppTest, BackspaceRemovesACharacterOrAWord) {
    struct Case {
        const char* name;
        Mods mods;
        std::string typed_before;
        std::string typed_after;
    };
    // With alt, ctrl or command, trailing spaces go together with the word before them: "ab cd  "
    // becomes "ab ", keeping the space after the first word.
    const std::vector<Case> cases = {
        {"plain", Mods{}, "ab cd", "ab c"},
        {"shift", Mods{false, false, true, false}, "ab cd", "ab c"},
        {"plain on empty", Mods{}, "", ""},
        {"alt", Mods{true, false, false, false}, "ab cd  ", "ab "},
        {"ctrl", Mods{false, true, false, false}, "ab cd", "ab "},
        {"command", Mods{false, false, false, true}, "ab cd", "ab "},
        {"ctrl on empty", Mods{false, true, false, false}, "", ""},
    };
    for (const Case& c : cases) {
        app = make();
        to_typing();
        // The text need not match the target, since wrong characters are kept, but it has to be
        // shorter than the target or the drill would end.
        frame(1.0, {text(c.typed_before)});
        ASSERT_EQ(typed(), c.typed_before) << c.name;
        const std::size_t presses = session().keystrokes.size();
        // The release follows in the same frame to show that it does not delete a second time.
        frame(2.0, {press(Key::Backspace, c.mods), InputEvent::release(Key::Backspace, c.mods)});
        EXPECT_EQ(typed(), c.typed_after) << c.name;
        // The log keeps every press.
        EXPECT_EQ(session().keystrokes.size(), presses) << c.name;
    }
}

TEST_F(AppTest, TabGivesANewTextForTheSameStep) {
    to_typing();
    frame(1.0, {text("abc")});
    // The step and the text are copied before Tab, because the session they come from is replaced.
    const Step step = app.tutor.drill->step;
    const std::string before = target();
    frame(2.0, {press(Key::Tab)});
    ASSERT_TRUE(app.tutor.drill);
    EXPECT_TRUE(session().typed.empty());
    EXPECT_EQ(app.tutor.drill->step, step);
    EXPECT_EQ(app.tutor.drill->attempt, 1u);
    EXPECT_NE(target(), before);
    EXPECT_EQ(app.screen, Screen::Typing);
}

TEST_F(AppTest, EscapeWhileTypingLeavesNoRecord) {
    to_typing();
    // The "c" after Escape reaches the overview in the same frame and must neither be typed nor
    // bring the drill back.
    frame(1.0, {text("ab"), press(Key::Escape), text("c")});
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_FALSE(app.tutor.drill);
    EXPECT_TRUE(app.tutor.profile.sessions.empty());
}

TEST_F(AppTest, TheLastCharacterEndsTheDrillMidList) {
    to_typing();
    const std::string all = rest();
    // Cutting one byte off removes exactly one character only while the target ends in an ASCII
    // character.
    frame(1.0, {text(all.substr(0, all.size() - 1))});
    ASSERT_EQ(app.screen, Screen::Typing);
    // The final character arrives with more behind it, in the text and in
    // the frame's later events, which the outcome's pause drops.
    frame(5.0, {text(all.substr(all.size() - 1) + "zz"), press(Key::Enter), text("r"), text("q")});
    EXPECT_EQ(app.screen, Screen::Outcome);
    EXPECT_EQ(app.finished_at, 5.0);
    EXPECT_EQ(typed(), target());
    // The characters after the last one never reach the session.
    EXPECT_EQ(app.flash->key, session().target.back());
    // One keystroke for each target character: the "zz" behind the last one would have made it two
    // more.
    EXPECT_EQ(session().keystrokes.size(), session().target.size());
    ASSERT_TRUE(app.tutor.outcome);
    EXPECT_EQ(app.tutor.outcome->step, Step::Meet);
    EXPECT_EQ(app.tutor.profile.sessions.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(Profile::path()));
}

TEST_F(AppTest, TheOutcomeIgnoresInputForSixTenthsOfASecond) {
    finish_cleanly(10.0);
    struct Moment {
        double now;
        InputEvent event;
        Screen screen;
    };
    // Enter, Escape and "r" would each leave the outcome after the pause. With the finish at 10.0,
    // the event at 10.59 is 0.59 seconds in and is dropped, while the one at 10.61 gets through.
    const std::vector<Moment> steps = {
        {10.0, press(Key::Enter), Screen::Outcome},
        {10.3, press(Key::Escape), Screen::Outcome},
        {10.59, text("r"), Screen::Outcome},
        // Past the pause: a passed Meet step goes on typing in the same unit.
        {10.61, press(Key::Enter), Screen::Typing},
    };
    for (const Moment& s : steps) {
        frame(s.now, {s.event});
        EXPECT_EQ(app.screen, s.screen) << s.now;
    }
    ASSERT_TRUE(app.tutor.drill);
    EXPECT_EQ(app.tutor.drill->step, Step::Blend);
    EXPECT_EQ(app.tutor.drill->attempt, 1u);
    EXPECT_EQ(app.selection, (UnitIndex{0, 0}));
    EXPECT_FALSE(app.flash);
}

TEST_F(AppTest, OnlyALowerCaseRRetriesThePassedStep) {
    finish_cleanly(10.0);
    // A full second after the finish the pause is over, so these are ignored for what they are:
    // the text has to be exactly "r", and a letter key press without text does not count.
    frame(11.0, {text("R"), text("rr"), press(Key::Letter)});
    EXPECT_EQ(app.screen, Screen::Outcome);
    frame(11.1, {text("r")});
    EXPECT_EQ(app.screen, Screen::Typing);
    ASSERT_TRUE(app.tutor.drill);
    EXPECT_EQ(app.tutor.drill->step, Step::Meet);
    EXPECT_EQ(app.tutor.drill->attempt, 2u);
}

TEST_F(AppTest, EscapeOnTheOutcomeDropsIt) {
    finish_cleanly(10.0);
    frame(11.0, {press(Key::Escape)});
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_FALSE(app.tutor.drill);
    EXPECT_FALSE(app.tutor.outcome);
}

TEST_F(AppTest, ABadgeIsCelebratedBeforeMovingOn) {
    finish_cleanly(10.0);
    // The badge is planted in the outcome, so the test need not earn one. The single particle
    // shows that entering the celebration clears old confetti.
    app.tutor.outcome->new_badge = 3;
    app.confetti.push_back(Particle{});
    frame(11.0, {press(Key::Enter)});
    EXPECT_EQ(app.screen, Screen::celebrate(3));
    EXPECT_EQ(app.celebration_started, 11.0);
    EXPECT_TRUE(app.confetti.empty());
    // Text and other keys stay on the celebration; Space goes on.
    frame(12.0, {text("x"), press(Key::Tab)});
    EXPECT_EQ(app.screen, Screen::celebrate(3));
    frame(12.1, {press(Key::Space)});
    EXPECT_EQ(app.screen, Screen::Typing);
    // The step that follows is the one Enter would have started without a badge.
    EXPECT_EQ(app.tutor.drill->step, Step::Blend);
}

TEST_F(AppTest, ADoneUnitMovesToTheNextIntroOrBackToTheOverview) {
    // Lets the last unit be started further down, although the units before it are not finished.
    app.tutor.config.allow_skipping = true;
    // Unit (0, 0) done: the next unit's intro.
    finish_cleanly(10.0);
    // An outcome without a next step stands for a finished unit, which saves typing through all
    // its steps.
    app.tutor.outcome->next.reset();
    frame(11.0, {press(Key::Enter)});
    EXPECT_EQ(app.screen, Screen::Intro);
    EXPECT_EQ(app.selection, (UnitIndex{0, 1}));
    EXPECT_EQ(app.tutor.drill->unit, 1u);

    // The very last unit done: the overview, the selection on the frontier.
    frame(12.0, {press(Key::Escape)});
    const std::size_t last_stage = curriculum::STAGES.size() - 1;
    app.selection = UnitIndex{last_stage, curriculum::STAGES[last_stage].units.size() - 1};
    // Both events fit in one frame: Enter opens the intro and the text leaves it without being
    // typed.
    frame(13.0, {press(Key::Enter), text("x")});
    frame(13.5, {text(rest())});
    ASSERT_EQ(app.screen, Screen::Outcome);
    app.tutor.outcome->next.reset();
    // One second after the finish at 13.5, so past the pause.
    frame(14.5, {press(Key::Enter)});
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_EQ(app.tutor.notice, FINISHED);
    EXPECT_EQ(app.selection, app.tutor.frontier());
    EXPECT_FALSE(app.tutor.drill);
}

TEST_F(AppTest, EscapeLeavesTheStatistics) {
    app.screen = Screen::Stats;
    // Enter and text, which act on the overview, intro or outcome, leave this screen as it is.
    frame(1.0, {press(Key::Enter), text("x")});
    EXPECT_EQ(app.screen, Screen::Stats);
    frame(1.1, {press(Key::Escape)});
    EXPECT_EQ(app.screen, Screen::Overview);
}

} // namespace
} // namespace tessary
