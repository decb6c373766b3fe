// The intro and outcome cards as drawn in their card, and what they report.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <imgui_internal.h>

#include "headless.h"
#include "scratch_home.h"
#include "views/overlays.h"
#include "views/palette.h"
#include "views/widgets.h"

namespace tessary {
namespace {

const Stage& home_row() {
    return curriculum::STAGES[0];
}

// Draws the two cards from a tutor state that each test sets up. `intro()` and `outcome()` draw
// into `h`, the cards report clicks through `report` and `action`, and `shown()` looks up what the
// last frame painted. The reports stay set between draws, so a test that clicks more than once
// must reset them.
class Cards : public ::testing::Test {
  protected:
    void SetUp() override { begin(0); }

    // Replaces the drill with a fresh session for the given unit of the first stage. The target is
    // the short text "fj fj", which tests rely on when they fill in typed characters by hand.
    void begin(std::size_t unit) {
        app.tutor.drill = ActiveDrill{Session::create("fj fj"), 0, unit, 1, Step::Meet};
    }

    // Each card is drawn twice: in its first frame the toolkit only measures it.
    void intro(double now = 0.0) {
        // The recorder is cleared at the start of each frame, so only what the second one painted
        // is left to check. The frames are bare because the card opens a window of its own and
        // needs no root window around it.
        for (int i = 0; i < 2; ++i) {
            h.frame(
                now,
                [&](kit::Ui& ui) {
                    gui::show_card(ui, "intro", gui::INTRO_OFFSET, 1.0f, gui::INTRO_WIDTH,
                                   [&] { gui::intro_card(ui, app, report); });
                },
                true);
        }
    }
    void outcome(float e = 1.0f, double now = 0.0) {
        for (int i = 0; i < 2; ++i) {
            h.frame(
                now,
                [&](kit::Ui& ui) {
                    gui::show_card(ui, "outcome", ImVec2(0, 0), gui::outcome_opacity(e),
                                   gui::OUTCOME_WIDTH,
                                   [&] { gui::outcome_card(ui, app, e, action); });
                },
                true);
        }
    }

    // A text that was not painted fails the test but does not stop it: the caller gets an empty
    // item and its other checks still run. Read the result before drawing again, since the next
    // frame clears the recorder.
    const kit::Painted& shown(std::string_view text) const {
        const kit::Painted* p = h.recorder.text(text);
        EXPECT_NE(p, nullptr) << text;
        static const kit::Painted none;
        return p ? *p : none;
    }

    // A passed Blend step followed by Real words.
    static Outcome passed_blend() {
        Outcome o;
        // The fractions are there to test rounding on the card: 52.4 shows as "52", 55.6 as "56",
        // 31.42 as "31.4 s" and the best of 40.2 as "40".
        o.record.wpm = 52.4;
        o.record.raw_wpm = 55.6;
        o.record.accuracy = 96.5;
        o.record.errors = 1;
        o.record.secs = 31.42;
        o.best_wpm = 40.2;
        o.passed = true;
        o.step = Step::Blend;
        o.next = Step::Words;
        return o;
    }

    test::Headless h{1120.0f, 780.0f};
    GuiApp app;
    gui::IntroReport report;
    gui::OutcomeAction action = gui::OutcomeAction::None;
};

TEST_F(Cards, IntroOfAStagesFirstUnitLeadsWithTheStageIntroInAmber) {
    // Unit 0 opens the stage and must show the stage's intro above its own; unit 1 must show only
    // its own.
    for (const std::size_t unit : {0u, 1u}) {
        SCOPED_TRACE(unit);
        begin(unit);
        intro();
        const Unit& u = home_row().units[unit];
        EXPECT_EQ(shown(std::string(home_row().title) + " › " + std::string(u.title)).colour,
                  gui::GREY);
        EXPECT_EQ(shown(u.title).face, kit::Face::Strong);
        EXPECT_EQ(shown(u.title).size, 28.0f);
        EXPECT_EQ(shown(u.intro).size, 17.0f);
        EXPECT_EQ(shown(u.intro).colour, gui::TEXT);
        const kit::Painted* stage_intro = h.recorder.text(home_row().intro);
        if (unit == 0) {
            ASSERT_NE(stage_intro, nullptr);
            EXPECT_EQ(stage_intro->colour, gui::AMBER);
            EXPECT_EQ(stage_intro->size, 17.0f);
            EXPECT_LT(stage_intro->rect.Min.y, shown(u.intro).rect.Min.y);
        } else {
            EXPECT_EQ(stage_intro, nullptr);
        }
        EXPECT_EQ(shown("Meet the key, Blend, Real words, then Checkpoint. Each step needs 92% "
                        "accuracy; the checkpoint needs 95% and a steady new key.")
                      .colour,
                  gui::GREY);
        EXPECT_EQ(shown("or just start typing").colour, gui::GREY);
        EXPECT_NE(h.recorder.text("Back"), nullptr);
    }
}

TEST_F(Cards, TheIntroShowsAKeyboardFrom620PointsOfHeight) {
    // Gives the top of the sentence below the keyboard, in a window of the given height. `intro()`
    // draws two frames, so the card is measured again after the resize.
    const auto sentence_top = [&](float height) {
        h.resize(1120.0f, height);
        intro();
        return shown("Meet the key, Blend, Real words, then Checkpoint. Each step needs 92% "
                     "accuracy; the checkpoint needs 95% and a steady new key.")
            .rect.Min.y;
    };
    // The two heights lie on either side of the limit: 619 is the last without a keyboard, 620 the
    // first with one. If the card grows by H, its top rises by H/2 while the sentence sits H
    // further down inside it, a net move of H/2.
    const float without = sentence_top(619.0f);
    const float with = sentence_top(620.0f);
    // The card is centred: the sentence moves down by half the keyboard and its gap.
    EXPECT_GT(with - without, gui::keyboard_height(34.0f) / 2);
}

TEST_F(Cards, TheCardFrameTakesTheCardsOpacity) {
    struct Case {
        float e;
        const char* wpm;
        const char* accuracy;
        float opacity;
    };
    app.tutor.outcome = passed_blend();
    // `e` is the progress of the fade. At 0 the speed and accuracy count from zero and the card
    // has opacity 0.6; at 1 both show their final values at full opacity.
    for (const Case c : {Case{0.0f, "0", "0.0%", 0.6f}, Case{1.0f, "52", "96.5%", 1.0f}}) {
        SCOPED_TRACE(c.e);
        outcome(c.e);
        EXPECT_EQ(shown(c.wpm).colour, gui::AMBER);
        EXPECT_EQ(shown(c.wpm).size, 40.0f);
        EXPECT_FLOAT_EQ(shown(c.wpm).opacity, c.opacity);
        EXPECT_EQ(shown(c.accuracy).colour, gui::GREEN);
        EXPECT_EQ(shown("1").colour, gui::RED); // errors: final at once
        // The card's fill must be painted exactly once and carry the same opacity as the text on
        // it, or the two would fade apart.
        std::size_t frames = 0;
        for (const kit::Painted& p : h.recorder.items) {
            if (p.shape == kit::Shape::Rect && p.colour == gui::CARD_FILL) {
                EXPECT_FLOAT_EQ(p.opacity, c.opacity);
                EXPECT_EQ(p.rounding, 14.0f);
                EXPECT_NEAR(p.rect.GetWidth(), gui::OUTCOME_WIDTH + 36.0f, 0.5f);
                ++frames;
            }
        }
        EXPECT_EQ(frames, 1u);
    }
}

TEST_F(Cards, APassedStep) {
    app.tutor.outcome = passed_blend();
    // The target begins "fj", so the x in second place is wrong. The "1 left uncorrected" below is
    // counted from these characters.
    app.tutor.drill->session.typed = {U'f', U'x'}; // one left wrong
    outcome();
    EXPECT_EQ(shown(home_row().units[0].title).colour, gui::GREY);
    EXPECT_EQ(shown("Blend passed").colour, gui::GREEN);
    EXPECT_EQ(shown("Blend passed").size, 26.0f);
    EXPECT_EQ(shown("Next up: Real words.").colour, gui::GREEN);
    EXPECT_EQ(shown("Next up: Real words.").face, kit::Face::Italic);
    EXPECT_EQ(shown("raw 56 wpm · 31.4 s · 1 left uncorrected · unit best 40 wpm").colour,
              gui::GREY);
    EXPECT_EQ(shown("Missed").colour, gui::GREY);
    // This line follows from the empty list of missed keys, not from the error count, which is 1
    // here.
    EXPECT_EQ(shown("nothing. Flawless.").colour, gui::GREEN);
    EXPECT_EQ(h.recorder.text_containing("• "), nullptr);
    EXPECT_NE(h.recorder.text("Retry (r)"), nullptr);
    EXPECT_NE(h.recorder.text("Overview (esc)"), nullptr);
}

TEST_F(Cards, AFailedCheckpointWithReasonsAndMissedKeys) {
    Outcome o;
    o.record.wpm = 30.0;
    // With one decimal 94.99 is printed as "95.0%", yet it lies below the 95 a checkpoint needs,
    // so the figure must be red.
    o.record.accuracy = 94.99;
    o.step = Step::Checkpoint;
    o.next = Step::Blend;
    o.reasons = {"Accuracy 94% is below 95%.", "f was missed too often."};
    o.missed = {MissedKey{U'f', 3, 9}, MissedKey{U'j', 1, 8}};
    app.tutor.outcome = o;
    outcome();
    EXPECT_EQ(shown("Checkpoint: not yet").colour, gui::RED);
    EXPECT_EQ(shown("Back to Blend for another round.").colour, gui::RED);
    EXPECT_EQ(shown("95.0%").colour, gui::RED); // the unrounded value decides
    EXPECT_EQ(shown("0").colour, gui::GREEN);   // no errors
    // Speed, time and best were left unset in this outcome: the first two print as zero, and a
    // missing best reads "first try".
    EXPECT_EQ(shown("raw 0 wpm · 0.0 s · 0 left uncorrected · unit best first try").colour,
              gui::GREY);
    const kit::Painted& first = shown("• Accuracy 94% is below 95%.");
    const kit::Painted& second = shown("• f was missed too often.");
    EXPECT_EQ(first.colour, gui::RED);
    EXPECT_EQ(second.colour, gui::RED);
    EXPECT_LT(first.rect.Min.y, second.rect.Min.y);
    EXPECT_EQ(shown("3/9").colour, gui::GREY);
    EXPECT_EQ(shown("1/8").colour, gui::GREY);
    // Missed keys run from left to right in the order of the list, each with its two counts as
    // "3/9".
    EXPECT_LT(shown("3/9").rect.Min.x, shown("1/8").rect.Min.x);
    EXPECT_EQ(h.recorder.text("nothing. Flawless."), nullptr);
}

TEST_F(Cards, HeadlinesAndTheMainButtonsLabel) {
    struct Case {
        bool passed, completed, badge;
        Step step;
        std::optional<Step> next;
        const char* headline;
        kit::Rgba colour;
        const char* button;
    };
    const std::string unit(home_row().units[0].title);
    // The cases below keep bare pointers into this string, so it must outlive the loop.
    const std::string complete = "Unit complete. " + unit + " is yours.";
    // A completed unit gives the same headline with or without a badge; only the button differs. A
    // step that repeats itself asks for another try, and a pass with no next step leaves the
    // headline empty and grey.
    for (const Case c : {
             Case{true, true, true, Step::Checkpoint, std::nullopt, complete.c_str(), gui::GREEN,
                  "Celebrate (Enter)"},
             Case{true, true, false, Step::Checkpoint, std::nullopt, complete.c_str(), gui::GREEN,
                  "Next unit (Enter)"},
             Case{false, false, false, Step::Meet, Step::Meet, "Once more, a little slower.",
                  gui::RED, "Continue (Enter)"},
             Case{true, false, false, Step::Words, std::nullopt, "", gui::GREY, "Continue (Enter)"},
         }) {
        SCOPED_TRACE(c.button);
        Outcome o;
        o.passed = c.passed;
        o.unit_completed = c.completed;
        // The badge is an index, and 0 is a valid one: what counts is whether the optional holds a
        // value.
        o.new_badge = c.badge ? std::optional<std::size_t>(0) : std::nullopt;
        o.step = c.step;
        o.next = c.next;
        const gui::HeadlineText headline = gui::outcome_headline(o, unit);
        EXPECT_EQ(headline.text, c.headline);
        EXPECT_EQ(headline.colour, c.colour);
        EXPECT_EQ(gui::continue_label(o), c.button);
    }
}

TEST_F(Cards, ButtonsReportTheirClicks) {
    app.tutor.outcome = passed_blend();
    // The first draw finds where the button is; the press and the release then need frames of
    // their own, because ImGui detects a click from the change between frames. `at` is a copy, so
    // it outlasts the redraws. Last, the pointer leaves the window so that it hovers nothing in
    // the next draw.
    const auto click = [&](std::string_view text, auto draw) {
        draw();
        const ImVec2 at = shown(text).rect.GetCenter();
        h.pointer(at, true);
        draw();
        h.pointer(at, false);
        draw();
        h.pointer(ImVec2(-1, -1), false);
    };
    struct Case {
        const char* button;
        gui::OutcomeAction action;
    };
    for (const Case c : {Case{"Retry (r)", gui::OutcomeAction::Retry},
                         Case{"Overview (esc)", gui::OutcomeAction::Overview}}) {
        // Reset first, so that the report of the button before cannot pass for this one's.
        action = gui::OutcomeAction::None;
        click(c.button, [&] { outcome(); });
        EXPECT_EQ(action, c.action) << c.button;
    }
    click("Back", [&] { intro(); });
    EXPECT_TRUE(report.back);
    EXPECT_FALSE(report.begin);
}

TEST_F(Cards, AFailedSaveIsShownInRedBesideTheOutcome) {
    // The data folder cannot be made: a file stands where it would go.
    test::ScratchHome home("tessary-failed-save");
    // The file must be in place before the tutor is created and the drill saved.
    std::ofstream(home.root() / "data") << "not a folder";
    app.tutor = Tutor::create();
    ASSERT_TRUE(app.tutor.start(0, 0));
    // The loop runs over a copy of the target, so typing into the session cannot disturb it.
    // Typing the target exactly makes the step pass, as the headline below expects.
    for (const char32_t c : std::vector<char32_t>(app.tutor.drill->session.target)) {
        app.tutor.drill->session.type_char(c);
    }
    // A save that fails does not fail the drill: `finish()` still succeeds and the error goes into
    // the notice.
    ASSERT_TRUE(app.tutor.finish());
    ASSERT_TRUE(app.tutor.notice);
    // `rfind` from position 0 finds a match only at the very start, so this tests the prefix and
    // leaves the system's own error text open.
    ASSERT_EQ(app.tutor.notice->rfind("could not save profile: ", 0), 0u);
    outcome();
    EXPECT_EQ(shown(*app.tutor.notice).colour, gui::RED);
    EXPECT_NE(h.recorder.text("Meet the key passed"), nullptr); // the outcome as ever

    // Only this drill's own save shows there, not an older notice of the overview.
    app.tutor.outcome->save_notice.reset();
    // With the outcome's own save notice empty, a notice on the tutor must not reach the card.
    app.tutor.notice = "could not save config: read-only";
    outcome();
    EXPECT_EQ(h.recorder.text("could not save config: read-only"), nullptr);
}

TEST_F(Cards, TheBackdropDimsTheWholeWindowUnderTheCard) {
    for (int i = 0; i < 2; ++i) {
        h.frame(
            0.0,
            [&](kit::Ui& ui) {
                gui::draw_backdrop(ui, gui::CARD_BACKDROP);
                gui::show_card(ui, "intro", gui::INTRO_OFFSET, 1.0f, gui::INTRO_WIDTH,
                               [&] { gui::intro_card(ui, app, report); });
            },
            true);
    }
    // The backdrop is drawn first, so it is the first item recorded, and it must cover all of the
    // 1120 by 780 window.
    const kit::Painted& dim = h.recorder.items.front();
    EXPECT_EQ(dim.colour, kit::premul(0, 0, 0, 170));
    EXPECT_EQ(dim.rect.Min.x, 0.0f);
    EXPECT_EQ(dim.rect.Min.y, 0.0f);
    EXPECT_EQ(dim.rect.GetWidth(), 1120.0f);
    EXPECT_EQ(dim.rect.GetHeight(), 780.0f);
    // The toolkit draws its windows in this order, the last on top.
    const ImVector<ImGuiWindow*>& order = ImGui::GetCurrentContext()->Windows;
    // Position in the window list; a lower number is drawn earlier and so lies underneath.
    const auto at = [&](const char* name) {
        return std::find(order.begin(), order.end(), ImGui::FindWindowByName(name)) - order.begin();
    };
    EXPECT_LT(at("backdrop"), at("intro"));
    // The card stands 20 points above the centre.
    const ImGuiWindow* card = ImGui::FindWindowByName("intro");
    // Half of 780 is 390, less the 20 of the offset; across, half of 1120 is 560. The tolerance
    // leaves room for window positions on whole pixels.
    EXPECT_NEAR(card->Pos.y + card->Size.y / 2, 390.0f - 20.0f, 0.5f);
    EXPECT_NEAR(card->Pos.x + card->Size.x / 2, 560.0f, 0.5f);
}

TEST(OutcomeFade, FromSixtyPercentToFullIn09Seconds) {
    EXPECT_FLOAT_EQ(gui::outcome_opacity(gui::outcome_fade(5.0, 5.0)), 0.6f);
    // Halfway, 0.45 of 0.9 seconds, the fade is already at 0.875, which is 1 - 0.5³: fast at
    // first, then slowing.
    EXPECT_FLOAT_EQ(gui::outcome_fade(5.45, 5.0), 0.875f);
    EXPECT_FLOAT_EQ(gui::outcome_opacity(gui::outcome_fade(5.9, 5.0)), 1.0f);
    // Times outside the fade are clamped: long after it the value stays 1, and before its start it
    // is 0 rather than negative.
    EXPECT_FLOAT_EQ(gui::outcome_fade(99.0, 5.0), 1.0f);
    EXPECT_FLOAT_EQ(gui::outcome_fade(4.0, 5.0), 0.0f);
}

} // namespace
} // namespace tessary
