// The statistics screen: heat colours, chart scale, and the whole screen of
// an empty and of a well-used profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "headless.h"
#include "kit/paint.h"
#include "painted.h"
#include "views/palette.h"
#include "views/stats.h"

namespace tessary {
namespace {

using test::painted;

KeyStats stats(std::uint32_t hits, std::uint32_t errors, double latency, std::uint32_t samples) {
    return KeyStats{hits, errors, latency, samples};
}

TEST(KeyHeat, ColoursAtTheGradeThresholds) {
    Profile p;
    p.keys["a"] = stats(4, 4, 100, 4);    // too few hits, however many misses
    p.keys["b"] = stats(5, 1, 100, 5);    // miss 0.2
    p.keys["c"] = stats(20, 1, 100, 10);  // miss exactly 0.05, not slow
    p.keys["d"] = stats(20, 1, 400, 10);  // slow, miss exactly 0.05
    p.keys["e"] = stats(20, 0, 400, 4);   // slow latency, but too few samples
    p.keys["g"] = stats(20, 2, 100, 10);  // miss 0.1
    p.keys["h"] = stats(20, 3, 100, 10);  // miss 0.15
    p.keys["i"] = stats(20, 0, 100, 10);  // median partner
    p.keys["A"] = stats(50, 40, 100, 50); // capital: its own key only
    const std::optional<double> median = p.median_latency();
    ASSERT_EQ(median, 100.0);
    struct Case {
        char32_t key;
        std::optional<double> median;
        std::optional<kit::Rgba> want;
    };
    const Case cases[] = {
        {U'a', median, std::nullopt},
        {U'b', median, gui::RED},
        {U'c', median, gui::GREEN},
        {U'd', median, gui::AMBER},
        {U'e', median, gui::GREEN},
        {U'g', median, gui::AMBER},
        {U'h', median, gui::RED},
        {U'z', median, std::nullopt},
        // Without a median nothing is slow.
        {U'd', std::nullopt, gui::GREEN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gui::key_heat_colour(c.median, p, c.key), c.want)
            << static_cast<char>(c.key) << (c.median ? " with median" : " without median");
    }
}

TEST(SpeedChart, ScaleAndGridLabels) {
    struct Case {
        std::vector<float> series;
        float top;
        std::array<std::string, 3> labels;
    };
    const Case cases[] = {
        {{12.0f, 40.0f, 30.0f}, 44.0f, {"11", "22", "33"}},
        // The floor of 1: a chart of zeros still has a scale.
        {{0.0f, 0.0f}, 1.1f, {"0", "1", "1"}},
        {{}, 1.1f, {"0", "1", "1"}},
    };
    for (const Case& c : cases) {
        const float top = gui::chart_top(c.series);
        EXPECT_NEAR(top, c.top, 1e-4);
        EXPECT_EQ(gui::grid_labels(top), c.labels);
    }
}

TEST(SpeedChart, TheLastEightyRecordsOldestFirst) {
    Profile p;
    for (int i = 0; i < 100; ++i) {
        Record r;
        r.wpm = i;
        p.sessions.push_back(r);
    }
    const std::vector<float> series = gui::speed_series(p);
    ASSERT_EQ(series.size(), 80u);
    EXPECT_EQ(series.front(), 20.0f);
    EXPECT_EQ(series.back(), 99.0f);
}

std::size_t texts_sized(const test::Headless& h, float size) {
    return static_cast<std::size_t>(
        std::count_if(h.recorder.items.begin(), h.recorder.items.end(), [&](const kit::Painted& p) {
            return p.shape == kit::Shape::Text && p.size == size;
        }));
}

// Two frames, as the toolkit's tables fit their columns in the first.
kit::Repaint draw(test::Headless& h, const Tutor& tutor, bool& back) {
    kit::Repaint r;
    for (int frame = 0; frame < 2; ++frame) {
        r = h.frame(frame, [&](kit::Ui& ui) { gui::stats_screen(ui, tutor, back); });
    }
    return r;
}

TEST(StatsScreen, AnEmptyProfile) {
    test::Headless h(1120, 2000);
    Tutor tutor;
    bool back = false;
    const kit::Repaint r = draw(h, tutor, back);
    EXPECT_FALSE(r.after) << "the statistics ask for no repaint";
    EXPECT_FALSE(back);

    const kit::Painted& title = painted(h.recorder, "Statistics");
    EXPECT_EQ(title.size, 28.0f);
    EXPECT_EQ(title.face, kit::Face::Strong);
    EXPECT_EQ(title.colour, gui::AMBER);
    // Back sits at the right edge of the header row.
    EXPECT_GT(painted(h.recorder, "Back (esc)").rect.Min.x, 900.0f);
    EXPECT_EQ(painted(h.recorder, "no drills yet").colour, gui::GREY);
    EXPECT_EQ(h.recorder.text_containing("last "), nullptr);
    // The plot box alone: no grid, no line, no dots.
    EXPECT_EQ(h.recorder.count(kit::Shape::Rect, gui::PANEL_FILL), 1u);
    EXPECT_EQ(texts_sized(h, 11.0f), 0u);
    EXPECT_EQ(h.recorder.count(kit::Shape::Line, gui::AMBER), 0u);
    EXPECT_EQ(h.recorder.count(kit::Shape::Circle, gui::AMBER), 0u);

    for (const char* legend : {"solid", "shaky", "needs work", "not enough data"}) {
        EXPECT_EQ(painted(h.recorder, legend).face, kit::Face::Strong) << legend;
    }
    EXPECT_EQ(painted(h.recorder, "solid").colour, gui::GREEN);
    EXPECT_EQ(painted(h.recorder, "not enough data").colour, gui::GREY);
    for (const char* head : {"Unit", "Tries", "Best", "Last"}) {
        EXPECT_EQ(painted(h.recorder, head).colour, gui::GREY) << head;
    }
    EXPECT_EQ(h.recorder.text_containing("›"), nullptr);
    EXPECT_EQ(painted(h.recorder, "Nothing yet. Weak keys appear after a few drills.").colour,
              gui::GREY);
    EXPECT_EQ(h.recorder.text("Miss rate"), nullptr);
    // One frame for each of the four sections.
    EXPECT_EQ(h.recorder.count(kit::Shape::RectStroke, gui::FAINT_WHITE), 4u);
}

// 300 drills over four units of the course and one unit the course does not
// know, a day apart from 2000-01-01, and a few keys with misses.
Tutor used_tutor() {
    Tutor tutor;
    const char* units[] = {"e", "zz-edited", "fj", "k", "d"};
    for (int i = 0; i < 300; ++i) {
        Record r;
        r.unit = units[i % 5];
        r.step = "blend";
        r.wpm = (i % 50) + 0.25;
        r.timestamp = 946684800ull + static_cast<std::uint64_t>(i) * 86400ull;
        tutor.profile.sessions.push_back(r);
    }
    Profile& p = tutor.profile;
    p.keys["a"] = stats(50, 10, 200, 50);
    p.keys["s"] = stats(40, 2, 100, 40);
    p.keys["d"] = stats(30, 3, 150, 30);
    p.keys["q"] = stats(6, 3, 0, 3);
    p.keys["f"] = stats(100, 0, 100, 100);
    return tutor;
}

TEST(StatsScreen, AWellUsedProfile) {
    test::Headless h(1120, 2000);
    const Tutor tutor = used_tutor();
    bool back = false;
    const kit::Repaint r = draw(h, tutor, back);
    EXPECT_FALSE(r.after);

    // The chart and its caption: the last 80 drills, also those of the unit
    // the course does not know; the average of the last 10 (40.25 … 49.25).
    EXPECT_EQ(painted(h.recorder, "last 80 drills · peak 49 wpm · recent average 45").colour,
              gui::GREY);
    EXPECT_EQ(h.recorder.count(kit::Shape::Line, gui::AMBER), 1u);
    EXPECT_EQ(h.recorder.count(kit::Shape::Circle, gui::AMBER), 80u);
    EXPECT_EQ(h.recorder.count(kit::Shape::Line, gui::FAINT_WHITE), 3u);
    // top = 1.1 × 49.25 = 54.175
    for (const char* label : {"14", "27", "41"}) {
        const kit::Painted& p = painted(h.recorder, label);
        EXPECT_EQ(p.size, 11.0f) << label;
        EXPECT_EQ(p.colour, gui::GREY) << label;
    }

    // Units practised: curriculum order, not the order of first practice;
    // tries, best in amber, the UTC date of the last drill.
    const char* rows[][4] = {
        {"Home Row › F and J: home", "60", "47", "2000-10-24"},
        {"Home Row › D", "60", "49", "2000-10-26"},
        {"Home Row › K", "60", "48", "2000-10-25"},
        {"Top Row › E", "60", "45", "2000-10-22"},
    };
    float above = 0.0f;
    for (const auto& row : rows) {
        const kit::Painted& unit = painted(h.recorder, row[0]);
        EXPECT_GT(unit.rect.Min.y, above) << row[0];
        above = unit.rect.Min.y;
        const kit::Painted& best = painted(h.recorder, row[2]);
        EXPECT_EQ(best.colour, gui::AMBER) << row[0];
        EXPECT_NEAR(best.rect.GetCenter().y, unit.rect.GetCenter().y, 1.0f) << row[0];
        const kit::Painted& last = painted(h.recorder, row[3]);
        EXPECT_EQ(last.colour, gui::GREY) << row[0];
        EXPECT_NEAR(last.rect.GetCenter().y, unit.rect.GetCenter().y, 1.0f) << row[0];
    }
    EXPECT_EQ(
        std::count_if(h.recorder.items.begin(), h.recorder.items.end(),
                      [](const kit::Painted& p) { return p.text.find("›") != std::string::npos; }),
        4);
    EXPECT_EQ(h.recorder.text_containing("zz-edited"), nullptr);

    // Weakest keys, worst first; the median of the keys with 5 samples or
    // more is 150, and "q" has too few samples for a speed.
    const char* weak[][3] = {
        {"50%", "—", "6"}, {"20%", "1.3x", "50"}, {"10%", "1.0x", "30"}, {"5%", "0.7x", "40"}};
    above = 0.0f;
    for (const auto& row : weak) {
        const kit::Painted& miss = painted(h.recorder, row[0]);
        EXPECT_GT(miss.rect.Min.y, above) << row[0];
        above = miss.rect.Min.y;
        EXPECT_NEAR(painted(h.recorder, row[1]).rect.GetCenter().y, miss.rect.GetCenter().y, 1.0f)
            << row[1];
    }
    EXPECT_EQ(painted(h.recorder, "Seen").colour, gui::GREY);
    EXPECT_EQ(h.recorder.text("Nothing yet. Weak keys appear after a few drills."), nullptr);

    // The two tables stand side by side, each in half of the width.
    const kit::Painted& units_head = painted(h.recorder, "Units practised");
    const kit::Painted& weak_head = painted(h.recorder, "Weakest keys");
    EXPECT_NEAR(units_head.rect.Min.y, weak_head.rect.Min.y, 0.5f);
    EXPECT_GT(weak_head.rect.Min.x, 1120.0f / 2.0f - 20.0f);
}

TEST(StatsScreen, BackIsReportedWhenClicked) {
    test::Headless h;
    const Tutor tutor;
    bool back = false;
    draw(h, tutor, back);
    const ImVec2 at = painted(h.recorder, "Back (esc)").rect.GetCenter();
    h.pointer(at, false);
    h.frame(2, [&](kit::Ui& ui) { gui::stats_screen(ui, tutor, back); });
    h.pointer(at, true);
    h.frame(3, [&](kit::Ui& ui) { gui::stats_screen(ui, tutor, back); });
    EXPECT_FALSE(back);
    h.pointer(at, false);
    h.frame(4, [&](kit::Ui& ui) { gui::stats_screen(ui, tutor, back); });
    EXPECT_TRUE(back);
}

} // namespace
} // namespace tessary
