// Every screen drawn into a buffer at the smallest size, at 80 x 24, and too
// small; the texts and styles a learner relies on.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>

#include "support.h"
#include "ui/palette.h"
#include "ui/width.h"

namespace tessary {
namespace {

using test::find;
using test::render;
using test::shows;
using test::style_of;
using ui::Style;
namespace palette = ui::palette;
namespace style = ui::style;

// Fixture for the tests of whole screens: each one builds an app, brings it to a state by keys or
// by setting fields directly, renders it into a ui::Buffer and looks for texts and styles there.
// The inherited dir_ is the temporary folder the app saves under; the failed-save test blocks it
// on purpose.
class Screens : public test::TempHome {
  protected:
    TuiApp fresh() { return test::fresh_app(1); }
    // A unit begun with a known text in place of the generated one.
    TuiApp typing(std::string_view text, std::size_t stage = 0, std::size_t unit = 0) {
        // The order matters. Skipping is allowed first, or start() would refuse the units a new
        // learner has locked, such as stage 3 or 6. Only a started unit has a drill whose session
        // can be replaced. The screen is set by hand, which passes over the intro.
        TuiApp app = fresh();
        app.tutor.config.allow_skipping = true;
        EXPECT_TRUE(app.tutor.start(stage, unit));
        // Only the session changes. The drill keeps its unit, step and attempt, so the headings
        // still name the real unit while the text is short enough to work out positions and
        // percentages by hand.
        app.tutor.drill->session = Session::create(text);
        app.screen = Screen::Typing;
        return app;
    }
    // Sends one key for each code point, not each byte, so a text with characters beyond ASCII
    // types correctly. The clock moves on before each key, at a steady 400 keys a minute.
    // Finishing the text makes the app leave the typing screen by itself.
    void type(TuiApp& app, std::string_view text) {
        for (char32_t c : utf8::decode(text)) {
            at += std::chrono::milliseconds(150);
            app.handle_key(term::Key::character(c), at);
        }
    }
    // Kept between calls of type(), so time never runs backwards when a test types in several
    // pieces. Several tests have a local of the same name that holds a position in the buffer
    // instead.
    Instant at = Clock::now();
};

// Marks what to press or do next: the key chips, the lit key on the drawn keyboard and the arrow
// of the unit that is next up.
const Style CHIP_YELLOW = style::on(palette::BLACK, palette::YELLOW, ui::BOLD);

TEST_F(Screens, TooSmallShowsOnlyTheMessage) {
    TuiApp app = fresh();
    // Each size misses the minimum of 60 x 16 by one in a single direction and has plenty in the
    // other, so both limits are tested on their own.
    for (auto [w, h] : {std::pair{59, 40}, std::pair{100, 15}}) {
        ui::Buffer buf = render(app, w, h);
        auto at = find(buf, ui::TOO_SMALL);
        ASSERT_TRUE(at) << w << "x" << h;
        EXPECT_EQ(at->second, 0);
        // The message is 45 columns wide and the division rounds down: it starts at column 7 of 59
        // and at column 27 of 100.
        EXPECT_EQ(at->first, (w - 45) / 2);
        EXPECT_EQ(buf.at(at->first, 0).style, style::fg(palette::RED));
        for (int y = 1; y < h; ++y) {
            EXPECT_EQ(buf.row_text(y), std::string(static_cast<std::size_t>(w), ' '));
        }
    }
    // The limits are inclusive: exactly 60 x 16 gets the real screen.
    EXPECT_FALSE(shows(render(app, 60, 16), ui::TOO_SMALL));
}

TEST_F(Screens, OverviewOfANewLearner) {
    TuiApp app = fresh();
    for (auto [w, h] : {std::pair{60, 16}, std::pair{80, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        ui::Buffer buf = render(app, w, h);
        EXPECT_EQ(style_of(buf, "T E S S A R Y"), style::fg(palette::YELLOW, ui::BOLD));
        // The spaced title takes 13 columns, seven letters and six blanks, so it starts at column
        // 23 of 60 and 33 of 80.
        EXPECT_EQ(find(buf, "T E S S A R Y")->first, (w - 13) / 2);
        EXPECT_EQ(style_of(buf, "one key at a time"), style::fg(palette::GREY, ui::ITALIC));
        EXPECT_EQ(style_of(buf, "▼ Home Row"), style::fg(palette::YELLOW, ui::BOLD));
        EXPECT_EQ(style_of(buf, "0/9"), style::fg(palette::GREY));
        // The first unit is next up and selected; its keys column shows f and j.
        auto first = find(buf, "  ▶ F and J: home");
        ASSERT_TRUE(first);
        // The text found starts with two blanks, so the arrow itself is two columns further on.
        EXPECT_EQ(buf.at(first->first + 2, first->second).style, CHIP_YELLOW);
        // Every other unit is locked.
        EXPECT_EQ(style_of(buf, "  · D "), style::fg(palette::DIM));
        // The Unit panel on the selection.
        EXPECT_TRUE(shows(buf, "Home Row › F and J: home"));
        EXPECT_EQ(style_of(buf, "Ready to start"), style::fg(palette::YELLOW, ui::BOLD));
    }
    // Lower stages and the progress panel need the larger screen.
    ui::Buffer buf = render(app, 80, 24);
    // The keys column; the best-speed column lies past the panel's edge.
    EXPECT_TRUE(shows(buf, "│   ▶ F and J: home         f j        │"));
    EXPECT_EQ(style_of(buf, "○ Top Row"), style::fg(palette::DIM, ui::BOLD));
    EXPECT_TRUE(shows(buf, "Units    0 of 54"));
    EXPECT_TRUE(shows(buf, "Sessions 0     Recent —"));
    EXPECT_EQ(style_of(buf, "none yet"), style::fg(palette::GREY, ui::ITALIC));
    // The sentence wraps in the narrow panel and a search does not join rows, so each row is
    // looked for separately. Its third row has no room at 24 rows.
    EXPECT_TRUE(shows(buf, "Next reward  9 more units in Home"));
    EXPECT_TRUE(shows(buf, "Row to earn the Anchored badge and"));
    EXPECT_FALSE(shows(buf, "Weak keys"));
    EXPECT_TRUE(shows(buf, "↑↓ choose   Enter start   n next up   s stats   o settings   ? help"));
    // A taller terminal shows the whole sentence.
    EXPECT_TRUE(shows(render(app, 80, 40), "unlock Top Row."));
}

TEST_F(Screens, LockedNoticeShowsInRedAtEverySize) {
    TuiApp app = fresh();
    // Down moves from the first unit to D, which a new learner has locked. Skipping stays off
    // here, so Enter must leave the app on the overview with a notice.
    app.handle_key(term::Key::of(term::KeyCode::Down));
    app.handle_key(term::Key::of(term::KeyCode::Enter));
    ASSERT_EQ(app.screen, Screen::Overview);
    // Only the first words are searched for, because the notice wraps at different places at each
    // size.
    const std::string_view start = "That unit is locked.";
    ui::Buffer tall = render(app, 100, 40);
    EXPECT_EQ(style_of(tall, start), style::fg(palette::RED));
    EXPECT_TRUE(shows(tall, "allow skipping in Settings (o)."));
    // The selection moved with it: the Unit panel names D, locked.
    EXPECT_TRUE(shows(tall, "Home Row › D"));
    EXPECT_EQ(style_of(tall, "Locked"), style::fg(palette::DIM, ui::BOLD));
    // At 80 x 24 the panel is too short for all its lines: the notice keeps
    // the bottom rows and the lines before it give way.
    ui::Buffer standard = render(app, 80, 24);
    EXPECT_EQ(style_of(standard, start), style::fg(palette::RED));
    EXPECT_TRUE(shows(standard, "Units    0 of 54"));
    EXPECT_EQ(style_of(render(app, 60, 16), start), style::fg(palette::RED));
}

TEST_F(Screens, TypingBeforeAndAfterAWrongKey) {
    TuiApp app = typing("fj fj");
    ui::Buffer buf = render(app, 80, 24);
    EXPECT_TRUE(shows(buf, " Home Row › F and J: home › Meet the key   Find the rhythm."));
    EXPECT_EQ(style_of(buf, "Meet the key"), style::fg(palette::YELLOW, ui::BOLD));
    EXPECT_FALSE(shows(buf, "(attempt"));
    EXPECT_TRUE(shows(buf, " WPM   0    Accuracy 100.0%    Errors 0    Time 0:00"));
    // Before any key is typed the accuracy counts as perfect, not as zero or as a division by
    // zero.
    EXPECT_EQ(style_of(buf, "100.0%"), style::fg(palette::GREEN, ui::BOLD));
    // "Errors " is seven characters, so this is the cell of the digit, on row 1.
    EXPECT_EQ(buf.at(find(buf, "Errors 0")->first + 7, 1).style,
              style::fg(palette::GREEN, ui::BOLD));
    // The gauge is empty: a dark track, no filled cell.
    EXPECT_EQ(buf.at(1, 2).style, style::bg(palette::DARK));
    EXPECT_EQ(buf.at(1, 2).symbol, U' ');
    // The text is centred in the leftmost 72 columns of the panel's inside.
    auto text = find(buf, "fj fj");
    ASSERT_TRUE(text);
    // The inside starts at column 3 and (72 - 5) / 2 rounds down to 33, so the five characters
    // start at column 36 of row 5. The checks below reuse this position, as typing must not move
    // the text.
    EXPECT_EQ(*text, (std::pair{3 + (72 - 5) / 2, 5}));
    EXPECT_EQ(buf.at(text->first, 5).style, style::fg(palette::YELLOW, ui::BOLD | ui::REVERSED));
    EXPECT_EQ(buf.at(text->first + 1, 5).style, Style{});
    EXPECT_TRUE(shows(buf, "Start typing when ready.  Next:  f   left index finger"));
    // The match starts with the blank before f, so this also proves that the chip's padding is
    // coloured.
    EXPECT_EQ(style_of(buf, " f   left"), CHIP_YELLOW);
    // The keyboard lights f.
    auto row = find(buf, " a   s   d   f ");
    ASSERT_TRUE(row);
    // The keys are four columns apart in this row: a at 1, s at 5, d at 9 and f at 13.
    EXPECT_EQ(buf.at(row->first + 13, row->second).style, CHIP_YELLOW);
    EXPECT_TRUE(shows(buf, "F1 hide keyboard"));

    // x where f is expected, then j, then x where the space is expected.
    type(app, "x");
    buf = render(app, 80, 24);
    // A wrong key still moves the cursor on. The cell keeps the expected f, not the x that was
    // typed, and shows the error by its style alone.
    EXPECT_EQ(buf.at(text->first, 5).style, style::fg(palette::RED, ui::UNDERLINED));
    EXPECT_EQ(buf.at(text->first, 5).symbol, U'f');
    EXPECT_EQ(buf.at(text->first + 1, 5).style,
              style::fg(palette::YELLOW, ui::BOLD | ui::REVERSED));
    // One key typed and none right gives 0.0%. The number is padded to the width of 100.0%, so the
    // fields after it stay in place as it changes.
    EXPECT_TRUE(shows(buf, "Accuracy   0.0%    Errors 1"));
    EXPECT_EQ(style_of(buf, "0.0%"), style::fg(palette::RED, ui::BOLD));
    EXPECT_TRUE(shows(buf, "Next:  j   right index finger"));
    EXPECT_FALSE(shows(buf, "Start typing"));
    type(app, "jx");
    buf = render(app, 80, 24);
    EXPECT_EQ(buf.at(text->first + 1, 5).style, style::fg(palette::GREEN));
    // A missed space has no letter to colour or underline, so its background turns red instead.
    EXPECT_EQ(buf.at(text->first + 2, 5).style, style::bg(palette::RED));
    EXPECT_TRUE(shows(buf, "Errors 2"));
    // Three of five typed: the gauge fills 0.6 of its 78 cells, 47 rounded.
    for (int x = 1; x <= 48; ++x) {
        EXPECT_EQ(buf.at(x, 2).symbol, x <= 47 ? U'█' : U' ') << x;
    }
}

TEST_F(Screens, TypingAtTheSmallestSizeHasNoKeyboard) {
    TuiApp app = typing("fj fj");
    // Set by hand in place of failing a drill. The first attempt is not mentioned, so it takes 2
    // for the heading to show it.
    app.tutor.drill->attempt = 2;
    ui::Buffer buf = render(app, 60, 16);
    // The step's hint keeps the sentences that fit: none at 60 columns, the
    // first of two at 80.
    EXPECT_TRUE(shows(buf, " Home Row › F and J: home › Meet the key  (attempt 2)   "));
    EXPECT_FALSE(shows(buf, "Find"));
    EXPECT_TRUE(shows(render(app, 80, 24), "Meet the key  (attempt 2)   Find the rhythm.   "));
    EXPECT_FALSE(shows(buf, " a   s   d   f "));
    // The text panel takes the keyboard's rows: bands 3, 11, 1, 0, 1.
    EXPECT_EQ(buf.row_text(3).substr(0, 3), "┌");
    // Rows 0 to 2 are the head, 3 to 13 the panel, 14 the next key and 15 the hints; the band of
    // height 0 is the keyboard. The box characters take three bytes each in UTF-8, hence substr(0,
    // 3) for one column.
    EXPECT_EQ(buf.row_text(13).substr(0, 3), "└");
    EXPECT_TRUE(shows(buf, "Next:  f "));
    EXPECT_EQ(find(buf, "Next:")->second, 14);
    EXPECT_EQ(find(buf, "Esc quit unit")->second, 15);
    // F1 follows the setting, not whether the keyboard fits.
    EXPECT_FALSE(shows(render(app, 63, 40), " a   s   d   f "));
    // The keyboard needs 64 columns and 24 rows. The lines around this one are each short by one,
    // first in width and then in height.
    EXPECT_TRUE(shows(render(app, 64, 24), " a   s   d   f "));
    EXPECT_FALSE(shows(render(app, 100, 23), " a   s   d   f "));
    EXPECT_TRUE(shows(render(app, 100, 23), "F1 hide keyboard"));
    app.tutor.config.show_keyboard = false;
    EXPECT_TRUE(shows(render(app, 100, 40), "F1 show keyboard"));
    EXPECT_FALSE(shows(render(app, 100, 40), " a   s   d   f "));
}

TEST_F(Screens, TypingScrollsLongTextsAroundTheCursorLine) {
    // 120 words of 7 characters; at 60 x 16 the panel's inside is 54 wide
    // and 7 rows high: six words (48 columns) a line, 20 lines.
    std::string text;
    // Every word is unique, so finding one tells which line is on screen. With its blank a word
    // takes 8 columns: six words fit, while a seventh would need 6 * 8 + 7 = 55 of the 54.
    for (int i = 0; i < 120; ++i) {
        text += fmt::format("{}w{:06}", i ? " " : "", i);
    }
    TuiApp app = typing(text);
    // Gives the topmost visible line, or -1 if none is found. It looks for the first word of each
    // line in order, so the first hit is the top one, and that must sit on row 5, the first text
    // row of the panel.
    auto first_row = [&](const ui::Buffer& buf) {
        for (int line = 0; line < 20; ++line) {
            if (auto at = find(buf, fmt::format("w{:06}", 6 * line))) {
                EXPECT_EQ(at->second, 5) << "line " << line;
                return line;
            }
        }
        return -1;
    };
    EXPECT_EQ(first_row(render(app, 60, 16)), 0);
    type(app, text.substr(0, 48 * 3)); // cursor on line 3: still from the top
    EXPECT_EQ(first_row(render(app, 60, 16)), 0);
    type(app, text.substr(48 * 3, 48 * 7)); // line 10: lines 7 to 13, the cursor mid-panel
    EXPECT_EQ(first_row(render(app, 60, 16)), 7);
    type(app, text.substr(48 * 10, 48 * 9)); // line 19, the last: lines 13 to 19
    EXPECT_EQ(first_row(render(app, 60, 16)), 13);
}

TEST_F(Screens, IntroOfAStageFirstUnit) {
    TuiApp app = fresh();
    // Enter on the overview opens the intro of the selected unit, not the drill.
    app.handle_key(term::Key::of(term::KeyCode::Enter));
    ASSERT_EQ(app.screen, Screen::Intro);
    for (auto [w, h] : {std::pair{60, 16}, std::pair{80, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        ui::Buffer buf = render(app, w, h);
        EXPECT_EQ(style_of(buf, " F and J: home "), style::fg(palette::YELLOW, ui::BOLD));
        EXPECT_EQ(style_of(buf, "Home Row › F and J: home"), style::fg(palette::GREY));
        EXPECT_EQ(style_of(buf, "Welcome to Tessary!"), style::fg(palette::YELLOW));
    }
    ui::Buffer buf = render(app, 80, 24);
    EXPECT_TRUE(shows(buf, "New key:  f   j "));
    EXPECT_EQ(style_of(buf, " f   j "), CHIP_YELLOW);
    // The last chip of the line keeps its right edge.
    auto chip = find(buf, " j ");
    ASSERT_TRUE(chip);
    EXPECT_EQ(buf.at(chip->first + 2, chip->second).style, CHIP_YELLOW);
    EXPECT_EQ(style_of(buf, "Finger: left index finger"), style::fg(palette::GREY));
    EXPECT_TRUE(shows(buf, "Steps: Meet the key → Blend → Real words → Checkpoint"));
    EXPECT_EQ(style_of(buf, "Press any key to begin."), style::fg(palette::YELLOW, ui::BOLD));
    EXPECT_FALSE(shows(buf, " a   s   d   f ")); // no room below the box
    ui::Buffer tall = render(app, 80, 40);
    auto row = find(tall, " a   s   d   f ");
    ASSERT_TRUE(row);
    // The row of letters has to lie below row 31, so that the keyboard stands under the box and
    // does not cover it.
    EXPECT_GT(row->second, 9 + 22);
    EXPECT_EQ(tall.at(row->first + 13, row->second).style, CHIP_YELLOW);
}

TEST_F(Screens, IntroOfALaterUnitAndOfAFluencyUnit) {
    // Stage 3 is locked for a new learner and opens only because typing() allows skipping. The
    // stage's introduction belongs to its first unit; the second unit goes straight to its keys.
    TuiApp app = typing("x", 3, 0);
    app.screen = Screen::Intro;
    ui::Buffer buf = render(app, 80, 40);
    EXPECT_TRUE(shows(buf, "The shift key opens up"));
    app = typing("x", 3, 1);
    app.screen = Screen::Intro;
    buf = render(app, 80, 40);
    EXPECT_FALSE(shows(buf, "The shift key opens up"));
    EXPECT_TRUE(shows(buf, "Finger: left pinky with shift"));
    // This unit brings no new key, so the lines about keys and fingers are left out, and the loop
    // below checks that no cell in the row of letters is lit.
    app = typing("x", 6, 1);
    app.screen = Screen::Intro;
    buf = render(app, 80, 40);
    EXPECT_FALSE(shows(buf, "New key:"));
    EXPECT_FALSE(shows(buf, "Finger:"));
    auto row = find(buf, " a   s   d   f ");
    ASSERT_TRUE(row);
    for (int x = 0; x < 80; ++x) {
        EXPECT_NE(buf.at(x, row->second).style, CHIP_YELLOW);
    }
}

TEST_F(Screens, OutcomeOfACleanFirstDrill) {
    TuiApp app = fresh();
    app.handle_key(term::Key::of(term::KeyCode::Enter), at);
    // The key that closes the intro is not typed into the drill: the accuracy below is still 100%
    // although x was pressed.
    app.handle_key(term::Key::character(U'x'), at); // leaves the intro
    ASSERT_EQ(app.screen, Screen::Typing);
    // The generated text is known only once the unit has started, so it is read back from the
    // session and typed without a mistake.
    std::string target = utf8::encode(app.tutor.drill->session.target);
    type(app, target);
    ASSERT_EQ(app.screen, Screen::Outcome);
    for (auto [w, h] : {std::pair{60, 16}, std::pair{80, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        ui::Buffer buf = render(app, w, h);
        EXPECT_EQ(style_of(buf, " Meet the key passed "), style::fg(palette::YELLOW, ui::BOLD));
        EXPECT_EQ(style_of(buf, "100.0%"), style::fg(palette::GREEN, ui::BOLD));
        EXPECT_TRUE(shows(buf, " wpm      100.0% accuracy"));
        EXPECT_EQ(style_of(buf, "Next up: Blend."), style::fg(palette::GREEN, ui::ITALIC));
        EXPECT_TRUE(shows(buf, "errors        0 (0 left)"));
        EXPECT_TRUE(shows(buf, "unit best     firs")); // cut at 60 columns
        EXPECT_EQ(style_of(buf, "nothing. Flawless."), style::fg(palette::GREEN));
        EXPECT_TRUE(shows(buf, "Enter continue   r retry   s stats   Esc overview"));
        EXPECT_FALSE(shows(buf, "•"));
    }
    EXPECT_TRUE(shows(render(app, 80, 24), "unit best     first try"));
}

TEST_F(Screens, OutcomeMessagesAndMissedKeys) {
    TuiApp app = typing("ab");
    type(app, "xb");
    app.tutor.outcome = Outcome{};
    // A reference into the app's own outcome: the changes made through it further down show in the
    // next render.
    Outcome& o = *app.tutor.outcome;
    o.step = Step::Checkpoint;
    o.next = Step::Blend;
    // Speeds are rounded to the nearest whole number: 31.6 shows as 32 and 40.4 as 40.
    o.record.wpm = 31.6;
    o.record.accuracy = 50.0;
    o.record.errors = 1;
    o.best_wpm = 40.4;
    o.reasons = {"Accuracy 50.0% is below 95%."};
    o.missed = {MissedKey{U'a', 1, 1}};
    ui::Buffer buf = render(app, 80, 24);
    EXPECT_TRUE(shows(buf, " Checkpoint — not yet "));
    EXPECT_TRUE(shows(buf, "32 wpm      50.0% accuracy"));
    EXPECT_EQ(style_of(buf, "50.0%"), style::fg(palette::RED, ui::BOLD));
    EXPECT_EQ(style_of(buf, "Back to Blend for another round."),
              style::fg(palette::RED, ui::ITALIC));
    EXPECT_TRUE(shows(buf, "errors        1 (1 left)"));
    EXPECT_TRUE(shows(buf, "unit best     40 wpm"));
    EXPECT_EQ(style_of(buf, "• "), style::fg(palette::RED));
    EXPECT_TRUE(shows(buf, "• Accuracy 50.0% is below 95%."));
    EXPECT_TRUE(shows(buf, "Missed:  a  1/1"));
    EXPECT_EQ(style_of(buf, " a  1/1"), style::on(palette::BLACK, palette::RED, ui::BOLD));

    // The advice depends on both steps. Checkpoint followed by Blend sends the learner back; Blend
    // followed by Blend is another try at the same step.
    o.step = Step::Blend;
    EXPECT_TRUE(shows(render(app, 80, 24), "Once more, a little slower."));
    o.passed = true;
    o.unit_completed = true;
    o.next.reset();
    // A stage index, where 0 is a real badge and differs from an empty value. With a badge Enter
    // leads to the celebration, without one to the next unit.
    o.new_badge = 0;
    buf = render(app, 80, 24);
    EXPECT_EQ(style_of(buf, "Unit complete: F and J: home is yours."),
              style::fg(palette::GREEN, ui::ITALIC));
    EXPECT_TRUE(shows(buf, "Enter celebrate"));
    o.new_badge.reset();
    EXPECT_TRUE(shows(render(app, 80, 24), "Enter next unit"));
}

TEST_F(Screens, OutcomeTellsOfAFailedSaveInRed) {
    // A plain file where the folder belongs makes creating it fail. The stream is a temporary,
    // closed at the end of this statement, so the file is in place before the app tries to save.
    std::ofstream(dir_ / "data") << "in the way of the data folder";
    TuiApp app = typing("ab");
    // One wrong key of two gives 50% accuracy. The drill ends as a failure, so the reasons and the
    // save notice have to share the screen.
    type(app, "xb");
    ASSERT_EQ(app.screen, Screen::Outcome);
    ASSERT_TRUE(app.tutor.notice);
    const std::string told = "could not save profile: creating folder";
    for (auto [w, h] : {std::pair{60, 16}, std::pair{80, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        ui::Buffer buf = render(app, w, h);
        EXPECT_EQ(style_of(buf, told), style::fg(palette::RED));
        EXPECT_TRUE(shows(buf, "Enter continue"));
    }
    // Where the terminal has the rows, the reasons stay above it.
    ui::Buffer buf = render(app, 80, 24);
    ASSERT_TRUE(find(buf, "• Accuracy"));
    EXPECT_LT(find(buf, "• Accuracy")->second, find(buf, told)->second);
    // The end of the notice must be visible too, not just its first words. It is taken from the
    // notice itself, as the text after the beginning is not fixed here.
    EXPECT_TRUE(shows(buf, app.tutor.notice->substr(app.tutor.notice->size() - 20)));
}

TEST_F(Screens, Celebration) {
    TuiApp app = fresh();
    app.screen = Screen::Celebrate;
    app.celebrated_stage = 0;
    app.tick = 0;
    ui::Buffer buf = render(app, 80, 24);
    EXPECT_EQ(style_of(buf, " Stage complete "), style::fg(palette::GREEN, ui::BOLD));
    EXPECT_EQ(buf.at(5, 2).symbol, U'┌');
    EXPECT_EQ(buf.at(5, 2).style, style::fg(palette::GREEN));
    EXPECT_EQ(style_of(buf, "HOME ROW"), style::fg(palette::GREEN, ui::BOLD));
    EXPECT_TRUE(shows(buf, "You earned the  ★ Anchored  badge"));
    EXPECT_EQ(style_of(buf, " ★ Anchored "), style::on(palette::BLACK, palette::GREEN, ui::BOLD));
    EXPECT_TRUE(shows(buf, "Keys you now own: f j d k s l a ; g h"));
    // The keys are listed in the order the stage teaches them, and carry a style of their own
    // apart from the label.
    EXPECT_EQ(style_of(buf, "f j d k"), style::fg(palette::YELLOW, ui::BOLD));
    EXPECT_TRUE(shows(buf, "Unlocked: Top Row — The next ten letters"));
    EXPECT_EQ(style_of(buf, "'._==_==_=_.'"), style::fg(palette::YELLOW));
    EXPECT_TRUE(shows(buf, ".-\\:      /-."));
    EXPECT_EQ(style_of(buf, "✦"), style::fg(palette::YELLOW)); // tick 0: the first colour
    EXPECT_TRUE(shows(buf, "Enter to continue"));
    // The trophy stays one piece: its trimmed lines centre on the same axis.
    auto top = find(buf, "___________");
    auto base = find(buf, "\\::.    /");
    ASSERT_TRUE(top && base);
    // The top line is 11 columns wide and the base 9, so on a shared axis the base starts (11 - 9)
    // / 2 = 1 column further right.
    EXPECT_EQ(base->first - top->first, 1);

    // By tick 8 the stars have changed colour and also moved two columns, so the star is searched
    // for and not read from a fixed cell.
    app.tick = 8;
    EXPECT_EQ(style_of(render(app, 80, 24), "✦"), style::fg(palette::GREEN));
    // 16 rows: 14 inside, "Enter to continue" is cut off.
    EXPECT_FALSE(shows(render(app, 60, 16), "Enter to continue"));
    EXPECT_TRUE(shows(render(app, 60, 16), "HOME ROW"));

    // The last stage: nothing follows that could be unlocked and it has no keys of its own to
    // list, so both lines are left out.
    app.celebrated_stage = 6;
    buf = render(app, 80, 24);
    EXPECT_EQ(style_of(buf, "That was the last stage. You can type anything now."),
              style::mods(ui::BOLD));
    EXPECT_FALSE(shows(buf, "Unlocked:"));
    EXPECT_FALSE(shows(buf, "Keys you now own"));
}

TEST_F(Screens, LinesStayWholeAtTheStandardAndTheSmallestSize) {
    struct Case {
        Screen screen;
        int w, h;
        int y; // the row, from the top (or the bottom when negative)
        std::string_view row;
    };
    // At 80 columns the five typing hints take 76 and four single blanks fill the row exactly. At
    // 60 the first four would need 43 + 16 + 3 = 62, so F1 goes too, and the three that remain
    // have room for wide gaps. The overview's first six take 52 + 5 = 57 with single blanks; q
    // quit would make it 64.
    const Case cases[] = {
        // The hint lines: one blank apart at 80 columns, whole hints left out
        // at 60.
        {Screen::Typing, 80, 24, -1,
         "Esc quit unit Tab new text Ctrl+W delete word F1 hide keyboard F2 finger colours"},
        {Screen::Typing, 60, 16, -1, "Esc quit unit   Tab new text   Ctrl+W delete word"},
        {Screen::Overview, 80, 24, -1,
         "↑↓ choose   Enter start   n next up   s stats   o settings   ? help   q quit"},
        {Screen::Overview, 60, 16, -1, "↑↓ choose Enter start n next up s stats o settings ? help"},
        // The outcome's details: the design's columns at 80, narrower at 60,
        // every value whole.
        {Screen::Outcome, 80, 24, 9,
         "│   raw speed     35 wpm              time          41.8 s             │"},
        {Screen::Outcome, 80, 24, 10,
         "│   errors        4 (1 left)          unit best     38 wpm             │"},
        {Screen::Outcome, 60, 16, 5,
         "│   raw speed     35 wpm            time          41.8 s   │"},
        {Screen::Outcome, 60, 16, 6,
         "│   errors        4 (1 left)        unit best     38 wpm   │"},
    };
    for (const Case& c : cases) {
        const ui::Buffer buf = render(test::showcase_app(c.screen), c.w, c.h);
        // A negative y counts from the bottom: -1 of 24 rows is row 23.
        std::string row = buf.row_text(c.y < 0 ? c.h + c.y : c.y);
        // Only the blanks at the two ends go, so the gaps inside must match exactly. On a blank
        // row both searches find nothing, which leaves an empty string that fails the comparison
        // below.
        row.erase(0, row.find_first_not_of(' '));
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, c.row) << c.w << "x" << c.h;
    }
}

TEST_F(Screens, BadgeChipsWrapWhole) {
    TuiApp app = test::showcase_app(Screen::Overview);
    for (const Stage& stage : curriculum::STAGES) {
        // The showcase profile may hold some badges already; only those missing are added, so no
        // chip appears twice.
        if (!app.tutor.profile.has_badge(stage.id)) {
            app.tutor.profile.badges.push_back(Badge{std::string(stage.id), 1700000000});
        }
    }
    for (auto [w, h] : {std::pair{80, 24}, std::pair{80, 40}, std::pair{60, 30}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const ui::Buffer buf = render(app, w, h);
        // Each chip, padding, star and name, on one row.
        const Style chip = style::on(palette::BLACK, palette::GREEN, ui::BOLD);
        for (const Stage& stage : curriculum::STAGES) {
            const std::string text = fmt::format(" ★ {} ", stage.badge);
            const auto at = find(buf, text);
            ASSERT_TRUE(at) << stage.badge << "\n" << buf.text();
            // Counted in columns, not bytes: " ★ Anchored " is 14 bytes but 12 columns, so its
            // last cell is 11 after the first. Checking both ends shows that wrapping did not
            // strip the padding.
            const int last = at->first + static_cast<int>(ui::text_width(text)) - 1;
            EXPECT_EQ(buf.at(at->first, at->second).style, chip);
            EXPECT_EQ(buf.at(last, at->second).style, chip);
        }
    }
}

TEST(Sparkles, MoveOneColumnEveryThreeTicks) {
    EXPECT_EQ(ui::sparkle_row(0, 10), "✦  · ✧ ✦  ");
    // Three ticks shift the row left by one column, and the next column of the pattern comes in on
    // the right.
    EXPECT_EQ(ui::sparkle_row(3, 10), "  · ✧ ✦  ·");
    // 2 / 3 rounds down to 0, so nothing has moved yet; the second argument cuts the row to three
    // columns.
    EXPECT_EQ(ui::sparkle_row(2, 3), "✦  ");
}

} // namespace
} // namespace tessary
