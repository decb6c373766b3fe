// The typing view as drawn: the text's colours and caret, the live figures,
// the compact layout, the prompt and the repaints it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "headless.h"
#include "views/palette.h"
#include "views/typing.h"
#include "views/widgets.h"

namespace tessary {
namespace {

using namespace std::chrono_literals;

// The channels are already multiplied by alpha: 153 of 255 is an opacity of 0.6, so 144, 54, 54
// comes from 240, 90, 90.
constexpr kit::Rgba WRONG_SPACE = kit::premul(144, 54, 54, 153);
// A fixed instant keeps the timed figures independent of the real clock, and the hour keeps it
// distinct from a default `Instant`.
const Instant T0 = Instant{} + 1h;

// A test starts a drill, feeds keys to its session, draws the view and then reads the recorder,
// which holds what the latest frame painted. The same context serves all draws of one test, so
// what the view remembers between frames, such as the caret's place, carries over from one draw to
// the next.
class TypingView : public ::testing::Test {
  protected:
    // Five characters but four glyphs, as the space paints none. The colour lists in the tests
    // therefore have four entries.
    void SetUp() override { start("fj fj"); }

    // Replaces the whole drill, so typed text, keystrokes and times begin afresh, while the app's
    // flash and the drawing context are left as they were.
    void start(const char* text, std::uint32_t attempt = 1) {
        app.tutor.drill = ActiveDrill{Session::create(text), 0, 0, attempt, Step::Meet};
    }
    Session& session() { return app.tutor.drill->session; }
    // The stamp is taken from the number of keystrokes already recorded, so a second call carries
    // on in time. For "fx" the f falls at T0 and the x at T0 + 200 ms.
    void type(std::u32string_view keys) {
        for (char32_t c : keys) {
            session().type_char(c, T0 + 200ms * session().keystrokes.size());
        }
    }

    kit::Repaint draw(double now = 0.0) {
        return h.frame(
            now, [&](kit::Ui& ui) { gui::typing_view(ui, app); }, true);
    }

    // The drill's characters as painted, in order (spaces paint no glyph).
    std::vector<kit::Painted> glyphs() const {
        // The mono face tells the drill's characters from the other texts of the view. Copies are
        // returned, so a test can keep them past the next draw.
        std::vector<kit::Painted> out;
        for (const kit::Painted& p : h.recorder.items) {
            if (p.shape == kit::Shape::Text && p.face == kit::Face::Mono) {
                out.push_back(p);
            }
        }
        return out;
    }
    std::vector<kit::Rgba> glyph_colours() const {
        std::vector<kit::Rgba> out;
        for (const kit::Painted& p : glyphs()) {
            out.push_back(p.colour);
        }
        return out;
    }
    // A live figure: its value is painted just before its caption.
    const kit::Painted& cell(std::string_view caption) const {
        // Steps back one element in the recorder's list, so painting anything between a value and
        // its caption would break every figure check. The reference points into the recorder and
        // should be read before the next draw.
        const kit::Painted* c = h.recorder.text(caption);
        EXPECT_NE(c, nullptr) << caption;
        return *(c - 1);
    }
    // Colour and corner radius are both needed, so that an amber box with another radius is not
    // taken for the caret. Gives null when no item matches.
    const kit::Painted* caret() const {
        for (const kit::Painted& p : h.recorder.items) {
            if (p.shape == kit::Shape::Rect && p.colour == gui::AMBER && p.rounding == 5.0f) {
                return &p;
            }
        }
        return nullptr;
    }
    // The caret box stands 2 points left of and 4 above the glyph it covers.
    void expect_caret_at(ImVec2 glyph_top_left) const {
        const kit::Painted* c = caret();
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_NE(c, nullptr);
        EXPECT_NEAR(c->rect.Min.x + 2.0f, glyph_top_left.x, 0.01f);
        EXPECT_NEAR(c->rect.Min.y + 4.0f, glyph_top_left.y, 0.01f);
    }

    // Large enough for the full layout: less the margins, 1064 by 744 remain.
    test::Headless h{1120.0f, 780.0f};
    GuiApp app;
};

TEST_F(TypingView, BeforeTheFirstKeystroke) {
    draw();
    // The f under the caret turns black to stand out from the amber box; what is still to be typed
    // is grey.
    EXPECT_EQ(glyph_colours(), (std::vector{gui::BLACK, gui::GREY, gui::GREY, gui::GREY}));
    expect_caret_at(glyphs()[0].rect.Min);
    EXPECT_EQ(cell("time").text, "0:00");
    EXPECT_EQ(cell("time").colour, gui::TEXT);
    EXPECT_EQ(cell("errors").text, "0");
    EXPECT_EQ(cell("errors").colour, gui::GREEN);
    // With no keystroke yet there is nothing to divide by, and the figure reads full accuracy.
    EXPECT_EQ(cell("accuracy").text, "100.0%");
    EXPECT_EQ(cell("accuracy").colour, gui::GREEN);
    EXPECT_EQ(cell("wpm").colour, gui::AMBER);
    ASSERT_NE(h.recorder.text("Start typing when ready. Next"), nullptr);
    ASSERT_NE(h.recorder.text("left index finger"), nullptr);
    EXPECT_EQ(h.recorder.text("left index finger")->colour, gui::GREY);
    // Built from the curriculum's own titles, so renaming a stage or unit does not break the test.
    const std::string crumb = std::string(curriculum::STAGES[0].title) + " › " +
                              std::string(curriculum::STAGES[0].units[0].title) + " ›";
    ASSERT_NE(h.recorder.text(crumb), nullptr);
    ASSERT_NE(h.recorder.text("Meet the key"), nullptr);
    EXPECT_EQ(h.recorder.text("Meet the key")->face, kit::Face::Strong);
    EXPECT_EQ(h.recorder.text("Meet the key")->colour, gui::AMBER);
    EXPECT_EQ(h.recorder.text_containing("attempt"), nullptr);
    ASSERT_NE(h.recorder.text("Esc leave unit   ·   Tab new text   ·   Backspace fix   ·   "
                              "Alt+Backspace delete word"),
              nullptr);
}

TEST_F(TypingView, AWrongLetterIsTheTargetInRedUnderlinedAndStaysCounted) {
    type(U"fx");
    draw();
    const std::vector<kit::Painted> g = glyphs();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[1].text, "j"); // the target, not the typed "x"
    EXPECT_EQ(glyph_colours(), (std::vector{gui::TEXT, gui::RED, gui::GREY, gui::GREY}));
    // Asserted before the loop, which would otherwise pass without checking anything if no red
    // line were painted.
    ASSERT_EQ(h.recorder.count(kit::Shape::Line, gui::RED), 1u);
    for (const kit::Painted& p : h.recorder.items) {
        if (p.shape == kit::Shape::Line && p.colour == gui::RED) {
            // In a monospaced face the distance between two neighbours is the width of one
            // character.
            const float pitch = g[1].rect.Min.x - g[0].rect.Min.x;
            EXPECT_EQ(p.width, 2.0f);
            EXPECT_NEAR(p.rect.Min.x, g[1].rect.Min.x, 0.01f);
            EXPECT_NEAR(p.rect.GetWidth(), pitch, 0.01f);
            EXPECT_GT(p.rect.Min.y, g[1].rect.Min.y);
        }
    }
    EXPECT_EQ(cell("errors").text, "1");
    EXPECT_EQ(cell("errors").colour, gui::RED);
    // One wrong press out of two gives 50.0%.
    EXPECT_EQ(cell("accuracy").text, "50.0%");
    EXPECT_EQ(cell("accuracy").colour, gui::RED);
    EXPECT_NE(h.recorder.text("Next"), nullptr);

    // Backspace: the letter is due again, the error stays counted.
    session().typed.pop_back();
    // Only `typed` was shortened; the recorded keystrokes still hold the wrong press. The
    // underline goes while the errors figure stays at 1.
    draw();
    EXPECT_EQ(glyph_colours(), (std::vector{gui::TEXT, gui::BLACK, gui::GREY, gui::GREY}));
    EXPECT_EQ(h.recorder.count(kit::Shape::Line, gui::RED), 0u);
    EXPECT_EQ(cell("errors").text, "1");
    EXPECT_EQ(cell("errors").colour, gui::RED);
}

TEST_F(TypingView, AWrongSpaceIsATranslucentRedBlock) {
    type(U"fjx");
    draw();
    const std::vector<kit::Painted> g = glyphs();
    ASSERT_EQ(g.size(), 4u);
    // The x stands in the space's place, so the caret is on the fourth character. That is the
    // third glyph, hence black at index 2.
    EXPECT_EQ(glyph_colours(), (std::vector{gui::TEXT, gui::TEXT, gui::BLACK, gui::GREY}));
    ASSERT_EQ(h.recorder.count(kit::Shape::Rect, WRONG_SPACE), 1u);
    for (const kit::Painted& p : h.recorder.items) {
        if (p.shape == kit::Shape::Rect && p.colour == WRONG_SPACE) {
            const float pitch = g[1].rect.Min.x - g[0].rect.Min.x;
            EXPECT_EQ(p.rounding, 3.0f);
            // The space has no glyph to measure against, so its place is worked out as one pitch
            // right of the j.
            EXPECT_NEAR(p.rect.Min.x, g[1].rect.Min.x + pitch, 0.01f);
            EXPECT_NEAR(p.rect.GetWidth(), pitch, 0.01f);
            EXPECT_NEAR(p.rect.Min.y, g[1].rect.Min.y, 0.01f);
        }
    }
    EXPECT_EQ(h.recorder.count(kit::Shape::Line, gui::RED), 0u);
    EXPECT_EQ(cell("errors").colour, gui::RED);
}

TEST_F(TypingView, TheCaretGlidesToTheNextCharacter) {
    // The first draw puts the caret straight on the f. The second, at the same time, learns of the
    // new target with no time passed, so the caret has not moved yet; by 1.2 it has arrived.
    draw(1.0);
    const ImVec2 first = glyphs()[0].rect.Min;
    type(U"f");
    draw(1.0);
    expect_caret_at(first); // on its way
    draw(1.035);
    // Adding 2 undoes the box's offset. The 0.1 margins prove a place strictly between the two
    // characters, not one that merely rounds to an end.
    EXPECT_GT(caret()->rect.Min.x + 2.0f, first.x + 0.1f);
    EXPECT_LT(caret()->rect.Min.x + 2.0f, glyphs()[1].rect.Min.x - 0.1f);
    draw(1.2);
    expect_caret_at(glyphs()[1].rect.Min);
}

TEST_F(TypingView, AWrappedTextPutsTheCaretOnItsLine) {
    // Two lines at this width: the caret moves down to the second.
    std::string text;
    // Sixteen words of four letters and fifteen spaces make 79 characters.
    for (int i = 0; i < 16; ++i) {
        text += i ? " fjfj" : "fjfj";
    }
    start(text.c_str());
    // Index 75 is 15 times 5, the first letter of the last word, so the caret lands on a character
    // that has a glyph. Many of these presses are wrong, which does not hold the caret back.
    type(std::u32string(75, U'f'));
    draw(0.0);
    const std::vector<kit::Painted> g = glyphs();
    const auto under = std::find_if(g.begin(), g.end(),
                                    [](const kit::Painted& p) { return p.colour == gui::BLACK; });
    ASSERT_NE(under, g.end());
    EXPECT_GT(under->rect.Min.y, g[0].rect.Min.y);
    expect_caret_at(under->rect.Min);
}

TEST_F(TypingView, DoneWhenEverythingIsTyped) {
    type(U"fj fj");
    draw(0.0);
    EXPECT_NE(h.recorder.text("Done"), nullptr);
    EXPECT_EQ(h.recorder.text_containing("Next"), nullptr);
    const std::vector<kit::Painted> g = glyphs();
    EXPECT_EQ(glyph_colours(), (std::vector{gui::TEXT, gui::TEXT, gui::TEXT, gui::TEXT}));
    const float pitch = g[1].rect.Min.x - g[0].rect.Min.x;
    // Past the end there is no glyph to cover, so the caret is expected one pitch right of the
    // last one, on the same line.
    expect_caret_at(ImVec2(g[3].rect.Min.x + pitch, g[3].rect.Min.y));
}

TEST_F(TypingView, CompactBelow900By700InsideTheMargins) {
    // The panel's margins take 56 points across and 36 down.
    struct Case {
        float w, h;
        float font;
    };
    // The pairs sit on either side of each limit: 955 - 56 = 899 is compact and 956 - 56 = 900 is
    // not; 735 - 36 = 699 is compact and 736 - 36 = 700 is not. Falling short in one direction is
    // enough.
    for (const Case c : {Case{1120, 780, 24}, Case{900, 640, 20}, Case{955, 780, 20},
                         Case{956, 780, 24}, Case{1120, 735, 20}, Case{1120, 736, 24}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        h.resize(c.w, c.h);
        draw();
        ASSERT_FALSE(glyphs().empty());
        EXPECT_EQ(glyphs()[0].size, c.font);
        // The step hint belongs to the full layout, so it must appear exactly when the font is 24.
        EXPECT_EQ(h.recorder.text(step_hint(Step::Meet)) != nullptr, c.font == 24);
    }
}

TEST_F(TypingView, AttemptLabelFromTheSecondAttempt) {
    start("fj", 2);
    draw();
    ASSERT_NE(h.recorder.text("attempt 2"), nullptr);
    EXPECT_EQ(h.recorder.text("attempt 2")->colour, gui::GREY);
}

TEST_F(TypingView, TimeCellInWholeMinutesAndSeconds) {
    struct Case {
        Clock::duration elapsed;
        const char* shown;
    };
    // Fractions are cut off, not rounded, so 5.9 s shows 0:05. Minutes run on past 59 instead of
    // turning into hours.
    for (const Case c : {Case{5900ms, "0:05"}, Case{75s, "1:15"}, Case{3600s, "60:00"}}) {
        // Setting both ends by hand fixes the elapsed time whatever the clock says.
        session().started = T0;
        session().finished = T0 + c.elapsed;
        draw();
        EXPECT_EQ(cell("time").text, c.shown);
    }
}

TEST_F(TypingView, AccuracyIsGreenFrom95) {
    struct Case {
        std::size_t presses, wrong;
        const char* shown;
        kit::Rgba colour;
    };
    // 19 of 20 is exactly 95% and still green. 37 of 39 is 94.87%, shown as 94.9% and red.
    for (const Case c : {Case{20, 1, "95.0%", gui::GREEN}, Case{39, 2, "94.9%", gui::RED}}) {
        session().keystrokes.assign(c.presses, Keystroke{0, U'f', U'f'});
        for (std::size_t i = 0; i < c.wrong; ++i) {
            session().keystrokes[i].typed = U'x';
        }
        draw();
        EXPECT_EQ(cell("accuracy").text, c.shown);
        EXPECT_EQ(cell("accuracy").colour, c.colour);
    }
}

TEST_F(TypingView, RepaintsWhileRunningOrFlashing) {
    struct Case {
        bool finished;
        std::optional<double> flash_at;
        bool repaint;
    };
    const double now = 10.0;
    // An unfinished drill asks for a repaint even without a flash. Once finished, a flash 0.34 s
    // old still does and one 0.36 s old does not, so the limit lies between.
    for (const Case c : {Case{false, std::nullopt, true}, Case{true, now - 0.34, true},
                         Case{true, now - 0.36, false}, Case{true, std::nullopt, false}}) {
        SCOPED_TRACE(testing::Message() << c.finished << " " << c.flash_at.value_or(-1));
        start("fj");
        if (c.finished) {
            type(U"fj");
        }
        app.flash.reset();
        if (c.flash_at) {
            app.flash = KeyFlash{U'j', true, *c.flash_at};
        }
        draw(now - 1.0); // lets the bar and caret settle
        // The answer of this second draw is the one that counts; the earlier frame may still ask
        // for repaints of its own.
        const kit::Repaint r = draw(now);
        EXPECT_EQ(r.after.has_value(), c.repaint);
        if (c.repaint) {
            // One frame at 60 per second.
            EXPECT_DOUBLE_EQ(*r.after, 1.0 / 60.0);
        }
    }
}

TEST(KeyboardKeySize, ShrinksToTheRoomLeftAndGoesBelow26) {
    struct Case {
        float w, h, block;
        std::optional<float> key;
    };
    // A keyboard is 16.57 key sizes wide (563.38 at 34). Width 1064 would allow about 64, so 52 is
    // the upper limit. At 440 a key of 26 takes 430.8 and 27 would take 447.4, so the width
    // decides. The last three cases lower the height: 389 just holds a key of 26, and one point
    // less leaves no keyboard.
    for (const Case c :
         {Case{1064, 744, 90, 52.0f}, Case{440, 744, 90, 26.0f}, Case{1064, 400, 90, 28.0f},
          Case{1064, 389, 90, 26.0f}, Case{1064, 388, 90, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_EQ(gui::keyboard_key_size(c.w, c.h, c.block), c.key);
    }
    // Never wider than its room, at every width a window allows (844 at 900).
    for (float w = 440.0f; w <= 1200.0f; w += 4.0f) {
        // Widths that give no key size are passed over, and 0.01 absorbs float rounding.
        if (const std::optional<float> k = gui::keyboard_key_size(w, 744, 90)) {
            EXPECT_LE(gui::keyboard_width(*k), w + 0.01f) << w;
        }
    }
}

// The view has to cope with an empty drill: it paints nothing and asks for no repaint, so an idle
// app is not kept drawing.
TEST_F(TypingView, NothingWithoutADrill) {
    app.tutor.drill.reset();
    const kit::Repaint r = draw();
    EXPECT_TRUE(h.recorder.items.empty());
    EXPECT_FALSE(r.after);
}

} // namespace
} // namespace tessary
