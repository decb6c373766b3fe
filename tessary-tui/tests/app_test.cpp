// Key handling per screen, and the loop through a scripted terminal.
#include <cstdio>
#include <functional>

#include <gtest/gtest.h>

#include "support.h"
#include "term/fake_backend.h"

namespace tessary {
namespace {

using term::Key;
using term::KeyCode;

Key ch(char32_t c, std::uint8_t mods = 0) {
    return Key::character(c, mods);
}
Key key(KeyCode code, std::uint8_t mods = 0) {
    return Key::of(code, mods);
}
const Key CTRL_C = ch(U'c', term::CTRL);

// Drives a TuiApp without sleeping: the tests hand handle_key a time of their own, kept in `now`,
// which press and after_guard move forward.
class App : public test::TempHome {
  protected:
    TuiApp fresh() { return test::fresh_app(2); }
    void press(TuiApp& app, Key k) {
        // The step is shorter than the outcome guard, so a plain press right after a finished
        // drill would be dropped; after_guard is for that case.
        now += std::chrono::milliseconds(120);
        app.handle_key(k, now);
    }
    void type(TuiApp& app, std::string_view text) {
        // Decoding first makes one press per character, not one per byte.
        for (char32_t c : utf8::decode(text)) {
            press(app, ch(c));
        }
    }
    // Starts the selected unit and types its whole text correctly.
    void finish_drill(TuiApp& app) {
        // Both tests are conditions, so the helper can start from the overview, from the intro, or
        // from a drill already open, as after a retry or the next step.
        if (app.screen == Screen::Overview) {
            press(app, key(KeyCode::Enter));
        }
        if (app.screen == Screen::Intro) {
            press(app, ch(U' '));
        }
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(app.screen, Screen::Typing);
        type(app, utf8::encode(app.tutor.drill->session.target));
        ASSERT_EQ(app.screen, Screen::Outcome);
    }
    // Key presses after the outcome guard.
    void after_guard(TuiApp& app, Key k) {
        // Adding exactly the guard is enough: a key is accepted at the very moment the guard ends.
        now += app::OUTCOME_GUARD;
        app.handle_key(k, now);
    }
    std::string target(const TuiApp& app) { return utf8::encode(app.tutor.drill->session.target); }
    Instant now = Clock::now();
};

// --- the loop -------------------------------------------------------------

term::Event ev(Key k) {
    return term::Event{k};
}

TEST_F(App, CtrlCQuitsOnEveryScreenAlsoDuringTheOutcomeGuard) {
    for (std::size_t s = 0; s <= 7; ++s) {
        SCOPED_TRACE(s);
        TuiApp app = fresh();
        // The outcome screen needs a drill that was really finished, so it is reached by typing.
        // The guard is then set from the real clock, because app::run is given no time and `now`
        // has been moved ahead by the typing.
        if (s == static_cast<std::size_t>(Screen::Outcome)) {
            finish_drill(app);
            app.outcome_since = Clock::now(); // the guard holds for the next 600 ms
        } else if (s != 0) {
            // Enter opens a drill first, then the screen is set by hand, so these screens are
            // tested with a drill in place. Screen 0 stays as a fresh app shows it.
            press(app, key(KeyCode::Enter));
            app.screen = static_cast<Screen>(s);
        }
        const Screen before = app.screen;
        // The length is compared before and after, so that the c of Ctrl+C is seen not to end up
        // in the typed text.
        const std::size_t typed = app.tutor.drill ? app.tutor.drill->session.typed.size() : 0;
        term::FakeBackend terminal;
        terminal.script = {ev(CTRL_C)};
        EXPECT_EQ(app::run(terminal, app), std::nullopt);
        EXPECT_TRUE(app.quit);
        EXPECT_EQ(app.screen, before);
        EXPECT_EQ(app.tutor.drill ? app.tutor.drill->session.typed.size() : 0, typed);
        // The frame is drawn before the key is read, and quitting draws no further one.
        EXPECT_EQ(terminal.frames.size(), 1u);
    }
}

TEST_F(App, CapitalCWithControlDoesNotQuit) {
    TuiApp app = fresh();
    press(app, key(KeyCode::Enter));
    // The x only leaves the intro and is not typed, so the drill has not begun.
    press(app, ch(U'x'));
    ASSERT_EQ(app.screen, Screen::Typing);
    term::FakeBackend terminal;
    // If the capital C quit, the run would end after one frame. The second frame counted below
    // shows that the loop went on until the real Ctrl+C.
    terminal.script = {ev(ch(U'C', term::CTRL | term::SHIFT)), term::FakeBackend::Pause{},
                       ev(CTRL_C)};
    EXPECT_EQ(app::run(terminal, app), std::nullopt);
    EXPECT_EQ(app.screen, Screen::Typing);
    // The pause changes nothing on a drill not yet begun: no frame for it.
    EXPECT_EQ(terminal.frames.size(), 2u);
}

TEST_F(App, OnlyKeyPressesReachTheScreens) {
    TuiApp app = fresh();
    // Both j and Down move the selection, so if the release or the repeat got through, it would
    // end up further than one unit down.
    Key release = ch(U'j');
    release.kind = term::KeyKind::Release;
    Key repeat = key(KeyCode::Down);
    repeat.kind = term::KeyKind::Repeat;
    term::FakeBackend terminal;
    terminal.script = {ev(release), ev(repeat), term::Event{term::OtherEvent{}}, ev(ch(U'j')),
                       ev(CTRL_C)};
    EXPECT_EQ(app::run(terminal, app), std::nullopt);
    EXPECT_EQ(app.selection, (UnitIndex{0, 1})); // moved once, by the press
    // One frame per pass, the first drawn with tick 1.
    EXPECT_EQ(app.tick, 5u);
    // Ignored events still lead to a new frame: five script steps make five passes and five
    // frames, the last drawn before Ctrl+C is read.
    EXPECT_EQ(terminal.frames.size(), 5u);
}

TEST_F(App, ResizeIsDrawnOnTheNextPass) {
    TuiApp app = fresh();
    term::FakeBackend terminal;
    // 59 columns are too few although 20 rows are more than the 16 that suffice later, so it is
    // the width that fails here. At 60 by 16 the normal screen is back.
    terminal.script = {term::Size{59, 20}, term::FakeBackend::Pause{}, term::Size{60, 16},
                       ev(CTRL_C)};
    EXPECT_EQ(app::run(terminal, app), std::nullopt);
    // The pause in between changes nothing, so it builds no frame.
    ASSERT_EQ(terminal.frames.size(), 3u);
    EXPECT_EQ(terminal.frames[0].area, (ui::Rect{0, 0, 80, 24}));
    EXPECT_EQ(terminal.frames[1].area, (ui::Rect{0, 0, 59, 20}));
    EXPECT_TRUE(test::shows(terminal.frames[1], ui::TOO_SMALL));
    EXPECT_EQ(terminal.frames[2].area, (ui::Rect{0, 0, 60, 16}));
    EXPECT_TRUE(test::shows(terminal.frames[2], "T E S S A R Y"));
}

TEST_F(App, APassThatCannotChangeTheScreenBuildsNoFrame) {
    using term::FakeBackend;
    const FakeBackend::Step pause = FakeBackend::Pause{};
    struct Case {
        const char* what;
        std::function<void(TuiApp&)> setup;
        std::deque<FakeBackend::Step> script; // Ctrl+C follows
        std::size_t frames;
    };
    const auto none = [](TuiApp&) {};
    // The first Enter opens the intro, the second starts typing; no character is typed yet.
    const auto drill = [this](TuiApp& a) {
        press(a, key(KeyCode::Enter));
        press(a, key(KeyCode::Enter));
    };
    // Every count includes the first frame. In the first case the opening frame stands through two
    // pauses, Down brings the second, and the last pause adds none. A drill under way and the
    // celebration change with time, so their two pauses give three passes with a frame each.
    const std::vector<Case> cases = {
        {"overview", none, {pause, pause, ev(key(KeyCode::Down)), pause}, 2},
        {"overview, resized", none, {pause, FakeBackend::QuietResize{{100, 30}}, pause}, 2},
        {"any event", none, {term::Event{term::OtherEvent{}}, pause}, 2},
        {"drill not begun", drill, {pause, pause}, 1},
        {"drill under way",
         [&](TuiApp& a) {
             drill(a);
             // The first correct character is what sets the drill going; the case above stops
             // short of it.
             press(a, ch(a.tutor.drill->session.target[0]));
         },
         {pause, pause},
         3},
        {"outcome", [this](TuiApp& a) { finish_drill(a); }, {pause, pause}, 1},
        {"celebration", [](TuiApp& a) { a.screen = Screen::Celebrate; }, {pause, pause}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TuiApp app = fresh();
        c.setup(app);
        term::FakeBackend terminal;
        terminal.script = c.script;
        // Without a closing Ctrl+C nothing in these scripts would end the loop.
        terminal.script.push_back(ev(CTRL_C));
        EXPECT_EQ(app::run(terminal, app), std::nullopt);
        EXPECT_EQ(terminal.frames.size(), c.frames);
        EXPECT_EQ(app.tick, c.script.size() + 1); // the tick counts every pass
    }
}

TEST_F(App, AnIoErrorEndsTheLoopWithStatusOne) {
    struct Case {
        std::deque<term::FakeBackend::Step> script;
        bool fail_show;
        std::string want;
    };
    std::vector<Case> cases;
    // The three cases fail in different places: waiting for an event, reading one, and showing a
    // frame. The second handles a key first, so the loop is already under way when it fails.
    cases.push_back({{IoError{"poll failed"}}, false, "poll failed"});
    cases.push_back({{ev(ch(U'j')), term::FakeBackend::ReadError{IoError{"read failed"}}},
                     false,
                     "read failed"});
    // The script can be empty because the first frame is shown before any event is read.
    cases.push_back({{}, true, "write failed"});
    for (Case& c : cases) {
        TuiApp app = fresh();
        term::FakeBackend terminal;
        terminal.script = c.script;
        if (c.fail_show) {
            terminal.show_error = IoError{"write failed"};
        }
        std::optional<IoError> result = app::run(terminal, app);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->description, c.want);
        // An error leaves the loop through the returned value, not through the quit flag.
        EXPECT_FALSE(app.quit);

        // exit_status writes its message to the stream it is given, so a temporary file lets the
        // test read the text back.
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(app::exit_status(result, err), 1);
        // A stream that was written to must be repositioned before it is read.
        std::rewind(err);
        char line[128] = {};
        ASSERT_NE(std::fgets(line, sizeof line, err), nullptr);
        EXPECT_EQ(std::string(line), "Error: " + c.want + "\n");
        std::fclose(err);
    }
    EXPECT_EQ(app::exit_status(std::nullopt, stderr), 0);
}

// --- key handling ---------------------------------------------------------

TEST_F(App, OverviewMovesTheSelectionWithinTheCourse) {
    TuiApp app = fresh();
    // Within this test the name hides the other Step, the one whose Meet, Blend and Checkpoint are
    // used further down.
    struct Step {
        Key k;
        std::size_t want;
    };
    // The steps build on each other, each starting where the one before ended. A page is 10 units
    // and movement stops at both ends: PageUp from 53 gives 43, PageDown at 53 stays.
    const std::vector<Step> steps = {
        {key(KeyCode::Up), 0},        {ch(U'j'), 1},
        {key(KeyCode::Down), 2},      {ch(U'k'), 1},
        {key(KeyCode::End), 53},      {key(KeyCode::Down), 53},
        {key(KeyCode::PageDown), 53}, {key(KeyCode::PageUp), 43},
        {key(KeyCode::Home), 0},      {key(KeyCode::PageDown), 10},
        {key(KeyCode::PageUp), 0},
    };
    const std::vector<UnitIndex> list = app::unit_list();
    ASSERT_EQ(list.size(), 54u);
    EXPECT_EQ(list.back(), (UnitIndex{6, 2}));
    for (const Step& s : steps) {
        press(app, s.k);
        EXPECT_EQ(app.selection, list[s.want]);
    }
    // Fewer than 10 units lie above index 7, so the page has to stop at 0 instead of going below
    // it.
    app.selection = list[7];
    press(app, key(KeyCode::PageUp));
    EXPECT_EQ(app.selection, list[0]);
    // n goes to the frontier; a selection outside the list counts as the first.
    app.selection = list[30];
    press(app, ch(U'n'));
    EXPECT_EQ(app.selection, (UnitIndex{0, 0}));
    // Taken as index 0, the unknown selection moves to index 1 with j.
    app.selection = UnitIndex{9, 9};
    press(app, ch(U'j'));
    EXPECT_EQ(app.selection, list[1]);
    // Letters are matched exactly.
    press(app, ch(U'J'));
    press(app, ch(U'Q'));
    EXPECT_EQ(app.selection, list[1]);
    EXPECT_FALSE(app.quit);
    EXPECT_EQ(app.tutor.notice, std::nullopt);
}

TEST_F(App, OverviewScreenKeys) {
    struct Case {
        Key k;
        Screen want;
        bool quit;
    };
    const std::vector<Case> cases = {
        {ch(U'o'), Screen::Settings, false}, {ch(U's'), Screen::Stats, false},
        {ch(U'?'), Screen::Help, false},     {ch(U'h'), Screen::Help, false},
        {ch(U'q'), Screen::Overview, true},  {key(KeyCode::Esc), Screen::Overview, true},
    };
    for (const Case& c : cases) {
        // Each case needs its own app, since quit stays set once a key has set it.
        TuiApp app = fresh();
        press(app, c.k);
        EXPECT_EQ(app.screen, c.want);
        EXPECT_EQ(app.quit, c.quit);
        // Back to the overview.
        if (c.want != Screen::Overview) {
            // Esc means two things: it quits from the overview but only goes back from the other
            // screens.
            press(app, key(KeyCode::Esc));
            EXPECT_EQ(app.screen, Screen::Overview);
        }
    }
}

TEST_F(App, LockedUnitsRefuseAndOpenOnesClearTheNotice) {
    TuiApp app = fresh();
    // In a fresh profile only the first unit is open, so one step down lands on a locked one.
    press(app, ch(U'j'));
    press(app, ch(U' '));
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_EQ(app.tutor.notice, std::string(app::LOCKED_NOTICE));
    EXPECT_FALSE(app.tutor.drill);
    press(app, ch(U'k'));
    EXPECT_TRUE(app.tutor.notice); // movement leaves it
    // A notice from another source takes the place of the locked one, to show that opening a unit
    // clears whatever notice stands there.
    app.tutor.notice = "could not save config: disk full";
    press(app, key(KeyCode::Enter));
    EXPECT_EQ(app.screen, Screen::Intro);
    EXPECT_EQ(app.tutor.notice, std::nullopt);
    // With skipping on every unit opens.
    TuiApp skipping = fresh();
    skipping.tutor.config.allow_skipping = true;
    skipping.selection = UnitIndex{4, 3};
    press(skipping, key(KeyCode::Enter));
    EXPECT_EQ(skipping.screen, Screen::Intro);
    EXPECT_EQ(skipping.tutor.drill->stage, 4u);
}

TEST_F(App, IntroStartsTypingOnAnyKeyButEsc) {
    TuiApp app = fresh();
    press(app, key(KeyCode::Enter));
    // q would quit from the overview; here it is a key like the others, and it does not count as
    // typed text either.
    press(app, ch(U'q'));
    EXPECT_EQ(app.screen, Screen::Typing);
    EXPECT_FALSE(app.quit);
    EXPECT_TRUE(app.tutor.drill->session.typed.empty());
    TuiApp other = fresh();
    press(other, key(KeyCode::Enter));
    press(other, key(KeyCode::Esc));
    EXPECT_EQ(other.screen, Screen::Overview);
    EXPECT_FALSE(other.tutor.drill);
}

TEST_F(App, TypingKeys) {
    TuiApp app = fresh();
    press(app, key(KeyCode::Enter));
    press(app, key(KeyCode::Enter));
    ASSERT_EQ(app.screen, Screen::Typing);
    // s refers into the current drill, so this test must not press a key that leaves or replaces
    // it.
    Session& s = app.tutor.drill->session;
    const std::string text = target(app);
    // Keys that do nothing while typing.
    for (Key k : {key(KeyCode::Enter), key(KeyCode::Up), key(KeyCode::Home), key(KeyCode::PageDown),
                  key(KeyCode::BackTab, term::SHIFT), key(KeyCode::Delete), key(KeyCode::Insert),
                  Key::function(3), ch(U'a', term::CTRL), ch(U'c', term::ALT | term::CTRL)}) {
        press(app, k);
    }
    // The keystroke log is checked and not just the typed text, because it also keeps presses that
    // were taken back.
    EXPECT_TRUE(s.keystrokes.empty());
    press(app, key(KeyCode::Backspace)); // nothing typed: nothing happens
    EXPECT_TRUE(s.typed.empty());
    // A wrong key, Backspace, the right key: the log keeps the wrong press.
    press(app, ch(U'x'));
    press(app, key(KeyCode::Backspace));
    EXPECT_TRUE(s.typed.empty());
    type(app, text.substr(0, 1));
    // Two presses are logged, the wrong x and the right key, and Backspace is not among them: one
    // right out of two is 50 percent. This relies on the target not starting with x.
    EXPECT_EQ(s.keystrokes.size(), 2u);
    EXPECT_DOUBLE_EQ(s.accuracy(), 50.0);
    // Alt is allowed with a character; Ctrl+W, Ctrl+H, Ctrl/Alt+Backspace delete a word.
    press(app, ch(static_cast<char32_t>(text[1]), term::ALT));
    EXPECT_EQ(s.typed.size(), 2u);
    for (Key k : {ch(U'w', term::CTRL), ch(U'h', term::CTRL), key(KeyCode::Backspace, term::CTRL),
                  key(KeyCode::Backspace, term::ALT)}) {
        // The typed text is reset by hand so that each key starts from the same two characters. A
        // plain Backspace would leave one of them, so an empty text shows that the whole word
        // went.
        s.typed.clear();
        type(app, text.substr(0, 2));
        ASSERT_EQ(s.typed.size(), 2u);
        press(app, k);
        EXPECT_TRUE(s.typed.empty());
    }
}

TEST_F(App, TypingSettingsTabAndEsc) {
    TuiApp app = fresh();
    press(app, key(KeyCode::Enter));
    press(app, key(KeyCode::Enter));
    type(app, "x");
    press(app, key(KeyCode::Tab));
    // Tab empties the log but does not count as a new attempt, unlike r on the outcome screen.
    EXPECT_TRUE(app.tutor.drill->session.keystrokes.empty());
    EXPECT_EQ(app.tutor.drill->attempt, 1u);
    press(app, Key::function(1));
    press(app, Key::function(2));
    EXPECT_FALSE(app.tutor.config.show_keyboard);
    EXPECT_FALSE(app.tutor.config.show_fingers);
    EXPECT_EQ(Config::load(), app.tutor.config); // saved at once
    press(app, key(KeyCode::Esc));
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_FALSE(app.tutor.drill);
    EXPECT_TRUE(Profile::load().sessions.empty()); // nothing recorded
}

TEST_F(App, OutcomeGuardThenContinue) {
    TuiApp app = fresh();
    finish_drill(app);
    ASSERT_TRUE(app.outcome_since);
    ASSERT_TRUE(app.tutor.outcome);
    // The session is on disk as soon as the outcome appears, before any key is accepted.
    EXPECT_EQ(Profile::load().sessions.size(), 1u);
    // Within 600 ms every key is dropped.
    for (Key k : {key(KeyCode::Esc), ch(U'q'), key(KeyCode::Enter), ch(U'r'), ch(U's')}) {
        // The times are taken from outcome_since, not from press, to test both sides of the limit:
        // 599 ms is dropped, the full guard passes.
        app.handle_key(k, *app.outcome_since + std::chrono::milliseconds(599));
        EXPECT_EQ(app.screen, Screen::Outcome);
    }
    // After it Enter begins the next step of the same unit, straight to typing.
    app.handle_key(key(KeyCode::Enter), *app.outcome_since + app::OUTCOME_GUARD);
    EXPECT_EQ(app.screen, Screen::Typing);
    EXPECT_EQ(app.tutor.drill->step, Step::Blend);
    EXPECT_EQ(app.tutor.drill->attempt, 1u);
    EXPECT_EQ(app.selection, (UnitIndex{0, 0}));
}

TEST_F(App, OutcomeRetryStatsAndLeave) {
    TuiApp app = fresh();
    finish_drill(app);
    after_guard(app, ch(U'r'));
    EXPECT_EQ(app.screen, Screen::Typing);
    EXPECT_EQ(app.tutor.drill->step, Step::Meet);
    EXPECT_EQ(app.tutor.drill->attempt, 2u);

    // The retry went straight to typing, so finish_drill goes on from there without an intro.
    finish_drill(app);
    after_guard(app, ch(U's'));
    EXPECT_EQ(app.screen, Screen::Stats);
    EXPECT_TRUE(app.tutor.outcome);
    press(app, ch(U'q'));
    EXPECT_EQ(app.screen, Screen::Overview);
    EXPECT_TRUE(app.tutor.drill); // kept until the next start

    TuiApp other = fresh();
    finish_drill(other);
    // Leaving directly from the outcome drops the drill and the outcome, whereas the way through
    // the statistics above keeps the drill.
    after_guard(other, key(KeyCode::Esc));
    EXPECT_EQ(other.screen, Screen::Overview);
    EXPECT_FALSE(other.tutor.drill);
    EXPECT_FALSE(other.tutor.outcome);
}

TEST_F(App, ABadgeIsCelebratedThenTheNextUnitIntroduced) {
    TuiApp app = fresh();
    // Every unit of the first stage done but the last; its checkpoint next.
    for (std::size_t u = 0; u < 8; ++u) {
        // Indexes 0 to 7 are marked as done, which makes index 8 the frontier.
        app.tutor.profile.completed_units.emplace_back(curriculum::STAGES[0].units[u].id);
    }
    app.selection = *app.tutor.frontier();
    ASSERT_EQ(app.selection, (UnitIndex{0, 8}));
    press(app, key(KeyCode::Enter));
    press(app, key(KeyCode::Enter));
    std::vector<Step> steps = app.tutor.unit_steps(0, 8);
    // The steps before the checkpoint are played through one by one; n on the outcome screen moves
    // on to the next.
    while (app.tutor.drill->step != Step::Checkpoint) {
        finish_drill(app);
        after_guard(app, ch(U'n'));
    }
    finish_drill(app);
    ASSERT_TRUE(app.tutor.outcome->new_badge);
    after_guard(app, key(KeyCode::Enter));
    EXPECT_EQ(app.screen, Screen::Celebrate);
    EXPECT_EQ(app.celebrated_stage, 0u);
    press(app, ch(U'x')); // not a celebration key
    EXPECT_EQ(app.screen, Screen::Celebrate);
    press(app, ch(U' '));
    EXPECT_EQ(app.screen, Screen::Intro);
    EXPECT_EQ(app.selection, (UnitIndex{1, 0}));
}

TEST_F(App, TheEndOfTheCourseReturnsToTheOverview) {
    TuiApp app = fresh();
    for (const Stage& s : curriculum::STAGES) {
        for (const Unit& u : s.units) {
            // Only the last unit of the course is left open, so finishing it leaves no frontier.
            if (u.id != "passages") {
                app.tutor.profile.completed_units.emplace_back(u.id);
            }
        }
    }
    app.selection = UnitIndex{6, 2};
    press(app, key(KeyCode::Enter));
    press(app, key(KeyCode::Enter));
    // The loop goes by screen, so it does not depend on how many steps the unit has.
    while (app.screen != Screen::Overview) {
        // An intro here would mean that another unit was started although none is left.
        ASSERT_NE(app.screen, Screen::Intro);
        finish_drill(app);
        after_guard(app, key(KeyCode::Enter));
        if (app.screen == Screen::Celebrate) {
            press(app, key(KeyCode::Enter));
        }
    }
    EXPECT_EQ(app.tutor.notice, std::string(app::FINISHED_NOTICE));
    EXPECT_EQ(app.tutor.frontier(), std::nullopt);
    EXPECT_EQ(app.selection, (UnitIndex{6, 2}));
    // With no frontier to go to, n leaves the selection where it is.
    press(app, ch(U'n'));
    EXPECT_EQ(app.selection, (UnitIndex{6, 2}));
}

TEST_F(App, SettingsCursorWrapsAndFlipsAreSaved) {
    TuiApp app = fresh();
    press(app, ch(U'o'));
    // Up from the first of three settings wraps to the last, index 2, and j from there wraps back
    // to 0.
    press(app, key(KeyCode::Up));
    EXPECT_EQ(app.settings_cursor, 2u);
    press(app, ch(U'j'));
    EXPECT_EQ(app.settings_cursor, 0u);
    press(app, ch(U' '));
    EXPECT_TRUE(app.tutor.config.allow_skipping);
    press(app, ch(U'j'));
    // Space flipped the first setting and Enter flips the second, so both keys are covered. The
    // keyboard is shown by default, hence the expected false.
    press(app, key(KeyCode::Enter));
    EXPECT_FALSE(app.tutor.config.show_keyboard);
    EXPECT_EQ(Config::load(), app.tutor.config);
    // The same key that opens the settings closes them.
    press(app, ch(U'o'));
    EXPECT_EQ(app.screen, Screen::Overview);
    press(app, ch(U'o'));
    EXPECT_EQ(app.settings_cursor, 1u); // kept between visits
}

} // namespace
} // namespace tessary
