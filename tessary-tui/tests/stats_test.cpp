// The statistics screen: the rows and dates it derives from the profile, and
// the cells it draws at the sizes a learner uses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support.h"
#include "ui/keyboard_view.h"
#include "ui/palette.h"
#include "ui/stats.h"

namespace tessary {
namespace {

using test::find;
using test::render;
using test::shows;
using test::style_of;
using ui::Buffer;
using ui::Rect;
namespace palette = ui::palette;
namespace style = ui::style;

constexpr std::uint64_t LEAP_DAY_LAST_SECOND = 1709251199; // 2024-02-29 23:59:59 UTC

Record record(std::string unit, std::string step, double wpm, std::uint64_t timestamp) {
    Record r;
    r.unit = std::move(unit);
    r.step = std::move(step);
    r.wpm = wpm;
    r.timestamp = timestamp;
    return r;
}

// Records over four days, two units practised once and one over three steps
// whose last drill falls one second after the leap day; one unit completed
// without records. Keys: a slow and often missed, ; missed but with too few
// latency samples, d missed once, f solid, j with too few hits to judge.
Profile fixture() {
    Profile p;
    p.sessions = {
        record("k", "meet", 41.5, 1709035200),                      // 2024-02-27
        record("fj", "meet", 52.49, 1709110800),                    // 2024-02-28
        record("fj", "blend", 30.2, 1709111100),                    // 2024-02-28
        record("d", "meet", 60.0, LEAP_DAY_LAST_SECOND),            // 2024-02-29
        record("fj", "checkpoint", 47.5, LEAP_DAY_LAST_SECOND + 1), // 2024-03-01
    };
    p.completed_units = {"s"};
    p.keys["a"] = KeyStats{20, 5, 300.0, 20};
    p.keys[";"] = KeyStats{10, 2, 500.0, 3};
    p.keys["d"] = KeyStats{30, 1, 150.0, 30};
    p.keys["f"] = KeyStats{40, 0, 150.0, 40};
    p.keys["j"] = KeyStats{4, 3, 100.0, 4};
    return p;
}

// `n` cells of row y from column x, as UTF-8.
std::string cells(const Buffer& buf, int x, int y, int n) {
    std::vector<char32_t> out;
    for (int i = x; i < x + n; ++i) {
        if (buf.at(i, y).symbol != 0) {
            out.push_back(buf.at(i, y).symbol);
        }
    }
    return utf8::encode(out);
}

// Column x from row `top` down through row `bottom`, as UTF-8.
std::string column(const Buffer& buf, int x, int top, int bottom) {
    std::vector<char32_t> out;
    for (int y = top; y <= bottom; ++y) {
        out.push_back(buf.at(x, y).symbol);
    }
    return utf8::encode(out);
}

// The style of the legend cell of key `c` within rows top..bottom.
std::optional<ui::Style> key_style(const Buffer& buf, char32_t c, int top, int bottom) {
    for (int y = top; y <= bottom; ++y) {
        for (int x = 1; x + 1 < buf.area.width; ++x) {
            const ui::Cell& cell = buf.at(x, y);
            if (cell.symbol == c && buf.at(x - 1, y).symbol == U' ' &&
                buf.at(x - 1, y).style == cell.style) {
                return cell.style;
            }
        }
    }
    return std::nullopt;
}

TEST(UnitRows, OneRowPerPractisedUnitInCurriculumOrder) {
    const std::vector<ui::UnitRow> rows = ui::unit_rows(fixture());
    const std::vector<ui::UnitRow> want = {
        // Three steps: all count as tries, the best is over all of them, the
        // last date is the latest record's, one second past the leap day.
        {"Home Row › F and J: home", "3", "52", "2024-03-01"},
        {"Home Row › D", "1", "60", "2024-02-29"},
        {"Home Row › K", "1", "42", "2024-02-27"},
    };
    EXPECT_EQ(rows, want); // S is completed but has no records: no row
    EXPECT_TRUE(ui::unit_rows(Profile{}).empty());

    Profile odd;
    odd.sessions = {record("fj", "meet", std::nan(""), 5), record("fj", "meet", 33.4, 10),
                    record("nosuchunit", "meet", 90.0, 20),
                    record("fj", "words", std::nan(""), 86400)};
    EXPECT_EQ(ui::unit_rows(odd),
              (std::vector<ui::UnitRow>{{"Home Row › F and J: home", "3", "33", "1970-01-02"}}));
    odd.sessions = {record("fj", "meet", std::nan(""), 5)};
    EXPECT_EQ(ui::unit_rows(odd)[0].best, "");
}

class StatsScreen : public test::TempHome {
  protected:
    TuiApp app(Profile profile) {
        TuiApp a = TuiApp::create(Tutor{});
        a.tutor.profile = std::move(profile);
        a.screen = Screen::Stats;
        return a;
    }
};

TEST_F(StatsScreen, EmptyProfile) {
    const TuiApp a = app(Profile{});
    for (auto [w, h] : {std::pair{60, 16}, std::pair{80, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Buffer buf = render(a, w, h);
        auto title = find(buf, " Speed history (no drills yet) ");
        ASSERT_TRUE(title);
        EXPECT_EQ(*title, std::make_pair(1, 0));
        EXPECT_EQ(buf.at(2, 0).style, style::fg(palette::YELLOW, ui::BOLD));
        for (int y = 1; y <= 6; ++y) {
            EXPECT_EQ(cells(buf, 1, y, w - 2), std::string(static_cast<std::size_t>(w - 2), ' '));
        }
        // Both tables show their headings and nothing under them.
        const int head = w >= 64 ? 16 : 9;
        auto unit = find(buf, "Unit ");
        ASSERT_TRUE(unit);
        EXPECT_EQ(*unit, std::make_pair(2, head));
        EXPECT_EQ(style_of(buf, "Unit "), style::fg(palette::YELLOW, ui::BOLD));
        EXPECT_TRUE(shows(buf, "Key  Miss  Speed"));
        EXPECT_EQ(cells(buf, 1, head + 1, w - 2).find_first_not_of(" │"), std::string::npos);
        EXPECT_EQ(find(buf, "Esc back")->second, h - 1);
        EXPECT_EQ(shows(buf, "Key mastery"), w >= 64);
    }
    // The keyboard of an empty profile is the plain one: no key has a colour.
    const Buffer buf = render(a, 80, 24);
    Buffer plain = Buffer::blank(buf.area);
    ui::render_keyboard(plain, Rect{2, 9, 76, 5}, ui::KeyboardView{});
    for (int y = 9; y <= 13; ++y) {
        for (int x = 2; x < 78; ++x) {
            EXPECT_EQ(buf.at(x, y), plain.at(x, y)) << x << "," << y;
        }
    }
}

TEST_F(StatsScreen, FixtureProfileAt80x24) {
    const Buffer buf = render(app(fixture()), 80, 24);
    // Title with the drill count, the peak bar and the last ten's mean (46.3).
    EXPECT_EQ(find(buf, "Speed over the last 5 drills (peak 60 wpm, recent average 46)"),
              std::make_pair(2, 0));
    // Bars 42, 52, 30, 60, 48 from the left in the six inner rows: eighths of
    // round(v * 48 / 60).
    EXPECT_EQ(column(buf, 2, 1, 6), " ▂████");
    EXPECT_EQ(column(buf, 3, 1, 6), "▂█████");
    EXPECT_EQ(column(buf, 4, 1, 6), "   ███");
    EXPECT_EQ(column(buf, 5, 1, 6), "██████");
    EXPECT_EQ(column(buf, 6, 1, 6), " ▆████");
    EXPECT_EQ(column(buf, 7, 1, 6), "      ");
    EXPECT_EQ(buf.at(5, 1).style, style::fg(palette::YELLOW));

    // Mastery: a needs work, d and f solid, j and untried keys unknown.
    const ui::Style plain = style::on(palette::BASIC_GREY, palette::KEY_FACE);
    EXPECT_EQ(key_style(buf, U'a', 9, 13), style::on(palette::BLACK, palette::RED));
    EXPECT_EQ(key_style(buf, U'd', 9, 13), style::on(palette::BLACK, palette::GREEN));
    EXPECT_EQ(key_style(buf, U'f', 9, 13), style::on(palette::BLACK, palette::GREEN));
    EXPECT_EQ(key_style(buf, U'j', 9, 13), plain);
    EXPECT_EQ(key_style(buf, U'k', 9, 13), plain);

    // Units practised: columns of 25, 5, 5 and 10 cells from x = 2.
    EXPECT_EQ(cells(buf, 2, 16, 48), "Unit                      Tries Best  Last      ");
    EXPECT_EQ(cells(buf, 2, 17, 48), "Home Row › F and J: home  3     52    2024-03-01");
    EXPECT_EQ(cells(buf, 2, 18, 48), "Home Row › D              1     60    2024-02-29");
    EXPECT_EQ(cells(buf, 2, 19, 48), "Home Row › K              1     42    2024-02-27");
    EXPECT_EQ(buf.at(40, 17).style, style::fg(palette::GREY));
    EXPECT_EQ(buf.at(2, 17).style, ui::Style{});
    EXPECT_EQ(cells(buf, 2, 20, 48), std::string(48, ' '));

    // Weakest keys by falling miss rate; ; has 3 latency samples, so no ratio.
    // The 24 inner columns cannot hold two blanks between columns; one each.
    EXPECT_EQ(find(buf, " Weakest keys "), std::make_pair(53, 15));
    EXPECT_EQ(cells(buf, 54, 16, 24), "Key  Miss  Speed  Seen  ");
    EXPECT_EQ(cells(buf, 54, 17, 24), " a   25%   2.0x   20    ");
    EXPECT_EQ(cells(buf, 54, 18, 24), " ;   20%   —      10    ");
    EXPECT_EQ(cells(buf, 54, 19, 24), " d   3%    1.0x   30    ");
    EXPECT_EQ(cells(buf, 54, 20, 24), std::string(24, ' ')); // j has 4 hits: never listed
    EXPECT_EQ(buf.at(54, 17).style, style::on(palette::BLACK, palette::RED, ui::BOLD));
    EXPECT_EQ(buf.at(56, 17).style, style::on(palette::BLACK, palette::RED, ui::BOLD));
    EXPECT_EQ(buf.at(57, 17).style, ui::Style{});
    EXPECT_EQ(buf.at(72, 17).style, style::fg(palette::GREY));
    EXPECT_EQ(buf.at(54, 16).style, style::fg(palette::YELLOW, ui::BOLD));
    EXPECT_EQ(find(buf, "Esc back")->second, 23);
}

TEST_F(StatsScreen, SmallSizesDropTheMasteryPanelOrTheTables) {
    const TuiApp a = app(fixture());
    // Narrower than 64: no mastery panel, the tables take its rows.
    for (auto [w, h] : {std::pair{60, 16}, std::pair{63, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        const Buffer buf = render(a, w, h);
        EXPECT_FALSE(shows(buf, "Key mastery"));
        EXPECT_EQ(find(buf, " Units practised ")->second, 8);
        EXPECT_EQ(find(buf, "Home Row › ")->second, 10);
        EXPECT_EQ(buf.at(0, h - 2).symbol, U'└');
        // At 60 columns one blank between key columns keeps Key, Miss and
        // Speed whole.
        EXPECT_TRUE(shows(buf, " ;   20%   —"));
        EXPECT_TRUE(shows(buf, " a   25%   2.0x"));
    }
    const Buffer buf63 = render(a, 63, 24);
    EXPECT_EQ(find(buf63, "Home Row › K")->second, 12);
    // 16 rows at 64 columns: speed and mastery take 15, the tables none.
    const Buffer low = render(a, 64, 16);
    EXPECT_TRUE(shows(low, "Key mastery"));
    EXPECT_FALSE(shows(low, "Units practised"));
    EXPECT_EQ(low.at(0, 14).symbol, U'└');
    EXPECT_EQ(find(low, "Esc back")->second, 15);
}

TEST_F(StatsScreen, LongHistoryShowsTheLatestBarsThatFit) {
    Profile p;
    for (int i = 1; i <= 500; ++i) {
        p.sessions.push_back(record("fj", "meet", i, 1700000000 + 60 * i));
    }
    const Buffer buf = render(app(std::move(p)), 80, 24);
    // The last 76 drills: 425 to 500; the mean of the last ten is 495.5.
    EXPECT_TRUE(shows(buf, "Speed over the last 76 drills (peak 500 wpm, recent average 496)"));
    EXPECT_EQ(column(buf, 2, 1, 6), "▁█████"); // 425 of 500: 41 eighths
    EXPECT_EQ(column(buf, 77, 1, 6), "██████");
    EXPECT_EQ(column(buf, 78, 1, 6), "      ");
    EXPECT_TRUE(shows(buf, "Home Row › F and J: home  500   500"));
}

TEST_F(StatsScreen, OddSpeedsDrawNoBarsAndNoNonsense) {
    Profile p;
    p.sessions = {record("fj", "meet", -3.0, 0), record("fj", "meet", std::nan(""), 0),
                  record("fj", "meet", 0.4, 0), record("fj", "meet", 2.5, 0)};
    p.keys["a"] = KeyStats{10, 5, 0.0, 10}; // a median of 0: no ratio to show
    const Buffer buf = render(app(std::move(p)), 80, 24);
    EXPECT_TRUE(shows(buf, "Speed over the last 4 drills (peak 3 wpm"));
    EXPECT_EQ(column(buf, 2, 1, 6), "      ");
    EXPECT_EQ(column(buf, 3, 1, 6), "      ");
    EXPECT_EQ(column(buf, 4, 1, 6), "      ");
    EXPECT_EQ(column(buf, 5, 1, 6), "██████");
    EXPECT_TRUE(shows(buf, " a   50%   —"));
}

TEST_F(StatsScreen, DrawsOnlyInsideItsArea) {
    const TuiApp a = app(fixture());
    for (auto [w, h] : {std::pair{60, 16}, std::pair{63, 16}, std::pair{64, 16}, std::pair{64, 20},
                        std::pair{80, 16}, std::pair{80, 24}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        Buffer buf = Buffer::blank(Rect{0, 0, w + 12, h + 6});
        const Rect area{5, 3, w, h};
        ui::draw(buf, area, a);
        for (int y = 0; y < buf.area.height; ++y) {
            for (int x = 0; x < buf.area.width; ++x) {
                if (!(x >= area.x && x < area.right() && y >= area.y && y < area.bottom())) {
                    ASSERT_EQ(buf.at(x, y), ui::Cell{}) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(buf.at(5, 3).symbol, U'┌');
        EXPECT_TRUE(shows(buf, "Esc back"));
    }
}

} // namespace
} // namespace tessary
