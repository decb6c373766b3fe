// The overview as the learner sees it: the course map on the left, the
// selected unit and the course progress on the right, and the pointer on both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app.h"
#include "curriculum.h"
#include "headless.h"
#include "keyboard.h"
#include "kit/paint.h"
#include "scratch_home.h"
#include "standing.h"
#include "utf8.h"
#include "views/overview.h"
#include "views/palette.h"

namespace tessary {
namespace {

using kit::Face;
using kit::Painted;

// Each test edits the profile, config or selection in `app`, paints the lessons panel or the unit
// page headlessly, then looks up texts and shapes by content, colour and position. panel() and
// page() work out the course standing from the tutor anew on every frame, so an edit shows in the
// next one drawn. Clicks need an earlier frame, because their position is read from a painted
// rectangle. What a click did is read from `seen` for the panel, from `page_start` for the Start
// button, or from `app` itself for settings and the screen.
constexpr double FRAME = 1.0 / 60.0;

// Fields not named here, such as the timestamp, keep their defaults.
Record record(const char* unit, const char* step, double wpm, bool passed) {
    return Record{.unit = unit, .step = step, .wpm = wpm, .passed = passed};
}

// The first `count` units of the stage.
void complete(GuiApp& app, std::size_t stage, std::size_t count) {
    // Appends without clearing or checking the range: a second call for the same stage lists its
    // units twice, and `count` must not exceed the stage's number of units.
    for (std::size_t u = 0; u < count; ++u) {
        app.tutor.profile.completed_units.emplace_back(curriculum::STAGES[stage].units[u].id);
    }
}

// Tall enough that every stage card is on screen, so nothing is clipped.
class Overview : public ::testing::Test {
  protected:
    // Members are built in this order, so the scratch home exists before the GuiApp is constructed
    // and outlives it.
    test::ScratchHome scratch{"tessary-overview"};
    test::Headless h{1120.0f, 3200.0f};
    GuiApp app;
    // Moves on by one FRAME with each panel() or page() call, so time never stands still or runs
    // back between frames.
    double now = 0.0;

    // What the panel reported over the frames since the last call.
    gui::LessonsReport seen;
    // Handed to unit_page on each page() call; the fixture itself does not clear it between
    // frames.
    bool page_start = false;

    // A click spans several frames and may be reported in any one of them, so each frame gets a
    // fresh report that is merged into `seen`. The latest clicked unit wins, while `start` stays
    // true once set, until a test assigns `seen = {}`.
    kit::Repaint panel() {
        return h.frame(now += FRAME, [&](kit::Ui& ui) {
            gui::LessonsReport report;
            gui::lessons_panel(ui, app, standing::course(app.tutor), report);
            if (report.clicked) {
                seen.clicked = report.clicked;
            }
            seen.start = seen.start || report.start;
        });
    }
    kit::Repaint page() {
        return h.frame(now += FRAME, [&](kit::Ui& ui) {
            gui::unit_page(ui, app, standing::course(app.tutor), page_start);
        });
    }

    // Matches the whole text, not a part of it. A missing text fails the test without stopping it,
    // and the blank item lets the checks that follow run. The reference belongs to the recorder,
    // so take what you need from it before drawing another frame.
    const Painted& text(std::string_view t) {
        const Painted* p = h.recorder.text(t);
        EXPECT_NE(p, nullptr) << "no text \"" << t << "\"";
        static const Painted none;
        return p ? *p : none;
    }

    // Returns the first match in paint order; where the number of matches matters, the tests use
    // recorder.count instead.
    const Painted& shape(kit::Shape kind, kit::Rgba colour) {
        for (const Painted& p : h.recorder.items) {
            if (p.shape == kind && p.colour == colour) {
                return p;
            }
        }
        ADD_FAILURE() << "no such shape";
        static const Painted none;
        return none;
    }

    // Press and release at a point, one frame each, after a frame of hovering.
    template <class Draw> void click(ImVec2 at, Draw draw) {
        // `at` is a copy, so it stays valid although the draws below repaint the item it was
        // computed from.
        h.pointer(at, false);
        draw();
        h.pointer(at, true);
        draw();
        h.pointer(at, false);
        draw();
    }
};

// The text is added to each check because a failure is reported at these shared lines and would
// not otherwise say which item was wrong.
void expect_text(const Painted& p, kit::Rgba colour, Face face, float size) {
    EXPECT_EQ(p.colour, colour) << p.text;
    EXPECT_EQ(p.face, face) << p.text;
    EXPECT_EQ(p.size, size) << p.text;
}

TEST_F(Overview, NewLearnerSeesTheFirstStageOpenAndTheRestLocked) {
    panel();
    expect_text(text("Tessary"), gui::AMBER, Face::Strong, 30);
    expect_text(text("one key at a time"), gui::GREY, Face::Proportional, 16);

    const Stage& home = curriculum::STAGES[0];
    expect_text(text("▶ Home Row"), gui::AMBER, Face::Strong, 18);
    expect_text(text("0/9"), gui::GREY, Face::Proportional, 16);
    expect_text(text(home.intro), gui::GREY, Face::Proportional, 16);
    // The first unit is ready, the others listed but locked.
    expect_text(text("▶"), gui::AMBER, Face::Proportional, 15);
    expect_text(text(home.units[0].title), gui::TEXT, Face::Proportional, 15);
    expect_text(text("f j"), gui::GREY, Face::Mono, 14);
    // Home Row has nine units and one is open, which leaves eight locked dots; seven stages less
    // the open one leave six locked titles.
    EXPECT_EQ(h.recorder.count(kit::Shape::Text, gui::DARK_GREY), 8u + 6u); // "·" and "○ …"
    for (std::size_t u = 1; u < home.units.size(); ++u) {
        expect_text(text(home.units[u].title), gui::GREY, Face::Proportional, 15);
    }
    // The selected first unit is highlighted: a 30-point row with its texts
    // at fixed offsets, centred on it.
    const ImRect row = shape(kit::Shape::Rect, kit::premul(56, 44, 13, 56)).rect;
    EXPECT_EQ(row.GetHeight(), 30.0f);
    const std::pair<const char*, float> offsets[] = {
        {"▶", 10}, {"F and J: home", 32}, {"f j", 200}};
    // The lookup takes whole texts, so "▶" finds the unit's icon and not the stage header "▶ Home
    // Row".
    for (const auto& [t, dx] : offsets) {
        EXPECT_EQ(text(t).rect.Min.x, row.Min.x + dx) << t;
        EXPECT_FLOAT_EQ(text(t).rect.GetCenter().y, row.GetCenter().y) << t;
    }
    // One row is selected; only the open stage has the amber outline.
    EXPECT_EQ(h.recorder.count(kit::Shape::Rect, kit::premul(56, 44, 13, 56)), 1u);
    EXPECT_EQ(h.recorder.count(kit::Shape::RectStroke, kit::premul(179, 140, 42, 179)), 1u);
    EXPECT_EQ(h.recorder.count(kit::Shape::RectStroke, kit::premul(128, 100, 30, 128)), 1u);
    // One faint outline for each of the six locked stages.
    EXPECT_EQ(h.recorder.count(kit::Shape::RectStroke, kit::premul(8, 8, 8, 8)), 6u);

    for (std::size_t s = 1; s < curriculum::STAGES.size(); ++s) {
        const Stage& stage = curriculum::STAGES[s];
        expect_text(text("○ " + std::string(stage.title)), gui::DARK_GREY, Face::Strong, 18);
        expect_text(text(stage.intro), gui::GREY, Face::Proportional, 16);
        // A locked stage shows its title and intro but does not list its units; the first unit's
        // title is the sample checked.
        EXPECT_EQ(h.recorder.text(stage.units[0].title), nullptr) << stage.title;
    }
    // Without sessions there is no best speed to show.
    EXPECT_EQ(h.recorder.text_containing("wpm"), nullptr);
}

TEST_F(Overview, CompletedStageShowsItsBadgeAndCounters) {
    complete(app, 0, 9);
    complete(app, 1, 3);
    // complete() only fills the list of units, so the badge has to be awarded separately.
    app.tutor.profile.award("home", 1);
    // The best speed counts every step, failed attempts too.
    app.tutor.profile.sessions = {record("fj", "meet", 30.0, true),
                                  record("fj", "checkpoint", 41.6, false)};
    panel();
    expect_text(text("★ Home Row"), gui::GREEN, Face::Strong, 18);
    expect_text(text("★ Anchored badge"), gui::GREEN, Face::Italic, 16);
    EXPECT_EQ(h.recorder.text(curriculum::STAGES[0].intro), nullptr);
    expect_text(text("9/9"), gui::GREY, Face::Proportional, 16);
    EXPECT_EQ(h.recorder.count(kit::Shape::Text, gui::GREEN), 2u + 9u + 3u); // title, badge, ✓
    // The best is 41.6, shown rounded as 42. It belongs to "fj", the first unit, which is also the
    // selected one, so the highlighted row is the right one to measure the 10-point margin from.
    const Painted& best = text("42 wpm");
    expect_text(best, gui::GREY, Face::Proportional, 13);
    EXPECT_EQ(best.rect.Max.x,
              shape(kit::Shape::Rect, kit::premul(56, 44, 13, 56)).rect.Max.x - 10);

    expect_text(text("▶ Top Row"), gui::AMBER, Face::Strong, 18);
    expect_text(text("3/10"), gui::GREY, Face::Proportional, 16);
}

TEST_F(Overview, RowKeysStopAtSix) {
    app.tutor.config.allow_skipping = true; // every stage lists its units
    panel();
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            // Decoded so that the limit of six counts characters and not UTF-8 bytes.
            const std::vector<char32_t> keys = utf8::decode(unit.keys);
            if (keys.size() > 6) {
                std::string want;
                // Builds the expected text: six labels joined by five spaces, with none at the
                // end.
                for (std::size_t i = 0; i < 6; ++i) {
                    if (i > 0) {
                        want += ' ';
                    }
                    want += keyboard::label(keys[i]);
                }
                expect_text(text(want), gui::GREY, Face::Mono, 14);
                // A seventh label would follow after a space, so finding the six labels plus a
                // space would mean the row did not stop.
                EXPECT_EQ(h.recorder.text_containing(want + " "), nullptr) << unit.title;
            }
        }
    }
    // The fluency units have no keys: their rows hold only icon and title.
    const Stage& fluency = curriculum::STAGES[6];
    const Painted& title = text(fluency.units[0].title);
    for (const Painted& p : h.recorder.items) {
        if (p.shape == kit::Shape::Text && p.face == Face::Mono) {
            // Two vertical spans overlap when each begins before the other ends. Key labels are
            // the monospaced texts, so none of them may share the title's height.
            EXPECT_FALSE(p.rect.Min.y < title.rect.Max.y && p.rect.Max.y > title.rect.Min.y)
                << p.text;
        }
    }
}

TEST_F(Overview, ClickSelectsAUnitAndDoubleClickStartsIt) {
    panel();
    // K and S are still locked for a new learner, yet the panel reports clicks on them like on any
    // other row.
    const ImVec2 row = text("K").rect.GetCenter();
    click(row, [&] { panel(); });
    // Stops the test here if nothing was clicked, as the next line dereferences the optional.
    ASSERT_TRUE(seen.clicked);
    EXPECT_EQ(*seen.clicked, (UnitIndex{0, 2}));
    EXPECT_FALSE(seen.start);

    seen = {};
    const ImVec2 other = text("S").rect.GetCenter();
    click(other, [&] { panel(); });
    // This press comes two frames, or 1/30 s, after the one inside click(), with a release between
    // them, so the pair counts as a double click.
    h.pointer(other, true);
    panel();
    h.pointer(other, false);
    panel();
    EXPECT_EQ(seen.clicked, (UnitIndex{0, 3}));
    EXPECT_TRUE(seen.start);

    // Hovering alone reports nothing and fills the row faintly.
    seen = {};
    h.pointer(row, false);
    panel();
    panel();
    EXPECT_FALSE(seen.clicked);
    // The locked stages' outlines have the same colour, but they are RectStroke items and do not
    // count here.
    EXPECT_EQ(h.recorder.count(kit::Shape::Rect, kit::premul(8, 8, 8, 8)), 1u);
}

TEST_F(Overview, UnitPageOfANewLearner) {
    const kit::Repaint repaint = page();
    // The page asks for another frame by itself, without input; the optional must hold a value
    // before it is read below.
    ASSERT_TRUE(repaint.after);
    EXPECT_DOUBLE_EQ(*repaint.after, 1.0 / 30.0);

    expect_text(text("Home Row › F and J: home"), gui::GREY, Face::Proportional, 16);
    expect_text(text("F and J: home"), gui::WHITE, Face::Strong, 26);
    expect_text(text("Ready"), gui::AMBER, Face::Strong, 16);
    expect_text(text("New"), gui::GREY, Face::Proportional, 16);
    EXPECT_EQ(h.recorder.text("Known"), nullptr); // only the space and its own keys before it
    const Painted& start = text("Start (Enter)");
    expect_text(start, gui::BLACK, Face::Strong, 18);
    EXPECT_EQ(start.opacity, 1.0f);
    EXPECT_EQ(h.recorder.text_containing("Best"), nullptr);

    expect_text(text("0 of 54 units"), gui::WHITE, Face::Strong, 16);
    expect_text(text("· 0 drills"), gui::GREY, Face::Proportional, 16);
    EXPECT_EQ(h.recorder.text_containing("recent"), nullptr);
    expect_text(text("Badges"), gui::GREY, Face::Proportional, 16);
    expect_text(text("none yet"), gui::GREY, Face::Proportional, 16);
    expect_text(text("Next reward: 9 more units in Home Row earns the Anchored badge and "
                     "unlock Top Row."),
                gui::GREY, Face::Proportional, 16);
    EXPECT_EQ(h.recorder.text("Weak keys"), nullptr);
}

TEST_F(Overview, LockedUnitCannotBeStarted) {
    // The fourth unit, with none before it completed.
    app.selection = UnitIndex{0, 3};
    app.tutor.notice = "Locked. Finish the unit before it, or allow skipping in Settings.";
    page();
    expect_text(text("Locked"), gui::DARK_GREY, Face::Strong, 16);
    EXPECT_EQ(h.recorder.count(kit::Shape::Rect, kit::premul(19, 19, 21, 64)), 1u);
    expect_text(text("Finish the unit before this one, or allow skipping in Settings."), gui::GREY,
                Face::Proportional, 16);
    expect_text(text(*app.tutor.notice), gui::RED, Face::Proportional, 16);
    // Nothing is completed here, so "Known" depends on the units placed before this one and not on
    // the learner's progress.
    expect_text(text("Known"), gui::GREY, Face::Proportional, 16);

    const Painted& start = text("Start (Enter)");
    EXPECT_LT(start.opacity, 1.0f); // the disabled look
    click(start.rect.GetCenter(), [&] { page(); });
    EXPECT_FALSE(page_start);

    // Once the unit is open the same click starts it.
    app.tutor.config.allow_skipping = true;
    // Drawn once more so that the button is painted enabled, then looked up again, since `start`
    // refers to an earlier frame.
    page();
    click(text("Start (Enter)").rect.GetCenter(), [&] { page(); });
    EXPECT_TRUE(page_start);
}

TEST_F(Overview, UnitRecordsAndCourseProgress) {
    complete(app, 0, 2);
    // Awarded in reverse stage order on purpose for the badge check at the end.
    app.tutor.profile.award("fluency", 2);
    app.tutor.profile.award("home", 1);
    app.selection = UnitIndex{0, 1};
    app.tutor.profile.sessions = {
        record("d", "meet", 30.0, true), record("d", "blend", 41.6, false),
        record("fj", "meet", 20.0, true), record("d", "checkpoint", 20.0, true)};
    page();
    expect_text(text("Completed"), gui::GREEN, Face::Strong, 16);
    EXPECT_EQ(text("Start (Enter)").opacity, 1.0f);
    // Only the three "d" records count: the best is the failed 41.6, rounded to 42, and the "fj"
    // drill is left out.
    expect_text(text("Best 42 wpm · 3 attempts"), gui::GREY, Face::Proportional, 16);
    expect_text(text("2 of 54 units"), gui::WHITE, Face::Strong, 16);
    expect_text(text("· 4 drills"), gui::GREY, Face::Proportional, 16);
    // The average runs over all units: (30 + 41.6 + 20 + 20) / 4 = 27.9, shown as 28.
    expect_text(text("· recent 28 wpm"), gui::GREY, Face::Proportional, 16);
    // Badges in stage order, whatever order they were earned in.
    const Painted& anchored = text("★ Anchored");
    const Painted& fluent = text("★ Fluent");
    expect_text(anchored, gui::GREEN, Face::Strong, 16);
    // Both references point into the recorder's items, which lie in paint order, so the lower
    // address was painted first.
    EXPECT_LT(&anchored, &fluent);
    EXPECT_EQ(h.recorder.text("none yet"), nullptr);
}

TEST_F(Overview, NextRewardCountsWhatIsLeftOfTheFrontierStage) {
    struct Case {
        std::size_t full_stages;
        std::size_t units_of_next;
        const char* line; // none: no line at all
    };
    // With 7 of the nine Home Row units done, 2 are left; with 8 done, 1 is left and the wording
    // turns singular. Fluency is the last stage, so its line has no "unlock" part, and with all
    // seven stages full there is no line.
    const Case cases[] = {
        {0, 7,
         "Next reward: 2 more units in Home Row earns the Anchored badge and unlock Top Row."},
        {0, 8, "Next reward: 1 more unit in Home Row earns the Anchored badge and unlock Top Row."},
        {6, 2, "Next reward: 1 more unit in Fluency earns the Fluent badge."},
        {7, 0, nullptr},
    };
    for (const Case& c : cases) {
        // complete() appends, so the units of the previous case have to go first.
        app.tutor.profile.completed_units.clear();
        for (std::size_t s = 0; s < c.full_stages; ++s) {
            complete(app, s, curriculum::STAGES[s].units.size());
        }
        // The last case has no eighth stage to index, so the call is skipped.
        if (c.units_of_next > 0) {
            complete(app, c.full_stages, c.units_of_next);
        }
        page();
        const Painted* p = h.recorder.text_containing("Next reward");
        if (c.line) {
            ASSERT_NE(p, nullptr) << c.line;
            EXPECT_EQ(p->text, c.line);
        } else {
            // The message is evaluated only when the check fails, and then `p` is not null.
            EXPECT_EQ(p, nullptr) << p->text;
        }
    }
}

TEST_F(Overview, WeakKeysShowTheirMissRates) {
    // The values are hits, errors, latency and latency samples: 5 errors in 20 hits give the 25%
    // expected below. The "j" key would show 3 / 4 = 75% if it were not left out.
    app.tutor.profile.keys["f"] = KeyStats{20, 5, 200.0, 20};
    app.tutor.profile.keys["j"] = KeyStats{4, 3, 200.0, 4}; // too few hits to judge
    page();
    expect_text(text("Weak keys"), gui::GREY, Face::Proportional, 16);
    expect_text(text("25%"), gui::GREY, Face::Proportional, 16);
    EXPECT_EQ(h.recorder.text("75%"), nullptr);
}

TEST_F(Overview, TopButtonsOpenSettingsAndStats) {
    page();
    // Kept as a point, not a reference, because it serves two clicks with frames drawn in between:
    // the first opens the settings and the second closes them.
    const ImVec2 settings = text("⚙  Settings").rect.GetCenter();
    click(settings, [&] { page(); });
    EXPECT_TRUE(app.settings_open);
    click(settings, [&] { page(); });
    EXPECT_FALSE(app.settings_open);

    // The chart is painted in the room left before "  Stats".
    const Painted* stats = h.recorder.text_containing("  Stats");
    ASSERT_NE(stats, nullptr);
    bool chart = false;
    // Looks for any line that lies within the first 17 points of the label, allowing 1 point of
    // overhang on the left.
    for (const Painted& p : h.recorder.items) {
        chart = chart || (p.shape == kit::Shape::Line && p.rect.Min.x >= stats->rect.Min.x - 1 &&
                          p.rect.Max.x <= stats->rect.Min.x + 17);
    }
    EXPECT_TRUE(chart);
    EXPECT_LT(stats->rect.Max.x, settings.x);
    click(stats->rect.GetCenter(), [&] { page(); });
    EXPECT_EQ(app.screen, Screen::Stats);
}

} // namespace
} // namespace tessary
