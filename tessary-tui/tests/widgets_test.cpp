// The shared widgets: keyboard, mastery colours, hints, rows and chips.
#include <gtest/gtest.h>

#include "support.h"
#include "ui/keyboard_view.h"
#include "ui/palette.h"
#include "ui/paragraph.h"
#include "ui/widgets.h"

namespace tessary::ui {
namespace {

using test::find;

const Style LIT = style::on(palette::BLACK, palette::YELLOW, BOLD);
const Style PLAIN = style::on(palette::BASIC_GREY, palette::KEY_FACE);

Buffer keyboard(std::optional<char32_t> target, bool fingers = false) {
    Buffer buf = Buffer::blank(Rect{0, 0, 60, 5});
    KeyboardView view;
    view.target = target;
    view.finger_colours = fingers;
    render_keyboard(buf, buf.area, view);
    return buf;
}

// Legend cell of key i in row r at width 60: each line centred on its own
// (offsets 4, 3, 6 and 8 for widths 52, 54, 47 and 44), then the indent.
const Cell& key_cell(const Buffer& buf, int row, int i) {
    constexpr int OFFSET[4] = {4, 3, 6, 8};
    constexpr int INDENT[4] = {0, 2, 3, 4};
    return buf.at(OFFSET[row] + INDENT[row] + 4 * i + 1, row);
}

TEST(Keyboard, LinesHaveTheirWidthsAndCentreEachOnItsOwn) {
    std::vector<std::size_t> widths;
    for (const Line& l : keyboard_lines(KeyboardView{})) {
        widths.push_back(l.width());
    }
    EXPECT_EQ(widths, (std::vector<std::size_t>{52, 54, 47, 44, 49}));
    Buffer buf = keyboard(std::nullopt);
    EXPECT_EQ(buf.row_text(0).substr(0, 10), "     `   1");
    EXPECT_EQ(buf.row_text(2).substr(0, 14), "          a   ");
    EXPECT_EQ(buf.row_text(4), "      shift                space                shift       ");
}

TEST(Keyboard, LightsTheTargetAndTheShiftOfTheOtherHand) {
    // No target: base legends, nothing lit.
    Buffer none = keyboard(std::nullopt);
    EXPECT_EQ(key_cell(none, 1, 0).symbol, U'q');
    EXPECT_EQ(key_cell(none, 0, 1).symbol, U'1');
    EXPECT_EQ(key_cell(none, 1, 10).symbol, U'[');
    EXPECT_EQ(key_cell(none, 2, 0).style, PLAIN);
    EXPECT_EQ(none.at(6, 4).style, PLAIN);

    // "A" (left pinky): shifted legends everywhere, A and the right Shift lit.
    Buffer a = keyboard(U'A');
    EXPECT_EQ(key_cell(a, 1, 0).symbol, U'Q');
    EXPECT_EQ(key_cell(a, 0, 1).symbol, U'!');
    EXPECT_EQ(key_cell(a, 1, 10).symbol, U'{');
    EXPECT_EQ(key_cell(a, 2, 0).symbol, U'A');
    EXPECT_EQ(key_cell(a, 2, 0).style, LIT);
    EXPECT_EQ(key_cell(a, 2, 1).style, PLAIN);
    EXPECT_EQ(a.at(6, 4).style, PLAIN); // left Shift
    EXPECT_EQ(a.at(48, 4).style, LIT);  // right Shift

    // "P" (right pinky) lights the left Shift; "p" no Shift at all.
    Buffer big_p = keyboard(U'P');
    EXPECT_EQ(big_p.at(6, 4).style, LIT);
    EXPECT_EQ(big_p.at(48, 4).style, PLAIN);
    Buffer p = keyboard(U'p');
    EXPECT_EQ(key_cell(p, 1, 9).style, LIT);
    EXPECT_EQ(p.at(6, 4).style, PLAIN);
    EXPECT_EQ(p.at(48, 4).style, PLAIN);

    // The space lights only the space bar; an unknown character nothing.
    Buffer space = keyboard(U' ');
    EXPECT_EQ(space.at(20, 4).style, LIT);
    EXPECT_EQ(key_cell(space, 2, 3).style, PLAIN);
    Buffer accent = keyboard(U'é');
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(key_cell(accent, 2, i).style, PLAIN);
    }
}

TEST(Keyboard, FingerColoursAndHeat) {
    Buffer buf = keyboard(U'f', true);
    EXPECT_EQ(key_cell(buf, 2, 0).style, style::on(palette::WHITE, 97));  // a: left pinky
    EXPECT_EQ(key_cell(buf, 2, 1).style, style::on(palette::WHITE, 67));  // s: ring
    EXPECT_EQ(key_cell(buf, 2, 2).style, style::on(palette::WHITE, 72));  // d: middle
    EXPECT_EQ(key_cell(buf, 2, 3).style, LIT);                            // f: the target
    EXPECT_EQ(key_cell(buf, 2, 4).style, style::on(palette::WHITE, 137)); // g: index
    EXPECT_EQ(buf.at(20, 4).style, style::on(palette::WHITE, 240));       // the space bar
    EXPECT_EQ(buf.at(6, 4).style, PLAIN); // Shift takes no finger colour

    Buffer heat = Buffer::blank(Rect{0, 0, 60, 5});
    KeyboardView view;
    view.heat = [](char32_t c) -> std::optional<Colour> {
        if (c == U'a') {
            return palette::RED;
        }
        return std::nullopt;
    };
    view.finger_colours = false;
    render_keyboard(heat, heat.area, view);
    EXPECT_EQ(key_cell(heat, 2, 0).style, style::on(palette::BLACK, palette::RED));
    EXPECT_EQ(key_cell(heat, 2, 1).style, PLAIN);
}

TEST(Mastery, GradesByHitsMissesAndSlowness) {
    struct Case {
        KeyStats stats;
        std::optional<double> median;
        std::optional<Colour> want;
    };
    const std::vector<Case> cases = {
        {{4, 4, 0.0, 0}, 100.0, std::nullopt},        // too few hits, whatever the errors
        {{5, 1, 100.0, 5}, 100.0, palette::RED},      // miss 0.2
        {{20, 1, 100.0, 10}, 100.0, palette::GREEN},  // miss 0.05 exactly: not above
        {{20, 1, 151.0, 10}, 100.0, palette::YELLOW}, // slow: over 1.5 x median
        {{20, 2, 151.0, 10}, 100.0, palette::RED},    // slow and miss 0.1
        {{20, 0, 150.0, 10}, 100.0, palette::GREEN},  // exactly 1.5 x is not slow
        {{20, 0, 400.0, 4}, 100.0, palette::GREEN},   // 4 samples are too few to be slow
        {{20, 0, 400.0, 10}, std::nullopt, palette::GREEN},
        {{100, 13, 100.0, 10}, 100.0, palette::RED}, // miss 0.13
        {{100, 6, 100.0, 10}, 100.0, palette::YELLOW},
    };
    for (const Case& c : cases) {
        Profile p;
        p.keys["a"] = c.stats;
        EXPECT_EQ(mastery_colour(p, c.median, U'a'), c.want)
            << c.stats.hits << " hits, " << c.stats.errors << " errors";
    }
    EXPECT_EQ(mastery_colour(Profile{}, 100.0, U'a'), std::nullopt);
}

TEST(Widgets, RowsChipsHintsAndPanel) {
    std::vector<Span> row = detail_row("a label of twenty ch", "1");
    EXPECT_EQ(row[0].text, "a label of twenty ch");
    EXPECT_EQ(row[1].text, "1" + std::string(19, ' '));
    EXPECT_EQ(detail_row("time", "")[0].text, "time          ");
    EXPECT_EQ(row[0].style, style::fg(palette::GREY));

    std::vector<Span> item = stat_item("WPM", " 42", palette::YELLOW);
    EXPECT_EQ(Line(item).plain(), "WPM  42    ");
    EXPECT_EQ(item[1].style, style::fg(palette::YELLOW, BOLD));

    const std::vector<char32_t> keys = {U'f', U' '};
    Line chips = key_chips("New: ", keys, palette::YELLOW);
    EXPECT_EQ(chips.plain(), "New:  f   ␣  ");
    EXPECT_EQ(chips.spans[1].style, LIT);
    EXPECT_EQ(chips.spans[2].style, Style{});

    Buffer buf = Buffer::blank(Rect{0, 0, 30, 1});
    const std::vector<Hint> hints = {{"Esc", "back"}, {"q", "quit"}};
    render_hints(buf, buf.area, hints);
    EXPECT_EQ(buf.row_text(0), "      Esc back   q quit       ");
    EXPECT_EQ(buf.at(6, 0).style, style::fg(palette::YELLOW, BOLD));
    EXPECT_EQ(buf.at(9, 0).style, style::fg(palette::GREY));
    EXPECT_EQ(buf.at(14, 0).style, Style{});

    // Chips are whole: wrapping keeps a key's padding and a badge's name.
    EXPECT_TRUE(chip("★ Anchored", palette::GREEN).whole);
    Line figure;
    add_key_figure(figure, U'q', palette::RED, "3/9");
    EXPECT_EQ(figure.plain(), " q  3/9  ");
    EXPECT_TRUE(figure.spans[0].whole && figure.spans[1].whole);
    EXPECT_FALSE(figure.spans[2].whole);

    Buffer framed = Buffer::blank(Rect{0, 0, 12, 3});
    Block b = panel("Unit");
    b.render(framed, framed.area);
    EXPECT_EQ(framed.row_text(0), "┌ Unit ────┐");
    EXPECT_EQ(framed.at(0, 0).style, style::fg(palette::GREY));
    EXPECT_EQ(framed.at(2, 0).style, style::fg(palette::YELLOW, BOLD));
    EXPECT_EQ(b.inner(framed.area), (Rect{2, 1, 8, 1}));
}

TEST(Widgets, HintsFitTheirRowWhole) {
    const std::vector<Hint> hints = {
        {"Esc", "quit unit"},    {"Tab", "new text"},      {"Ctrl+W", "delete word"},
        {"F1", "hide keyboard"}, {"F2", "finger colours"},
    };
    struct Case {
        int width;
        std::string row; // blanks at the ends dropped
    };
    // Three blanks apart where they fit, then two, then one; then whole hints
    // left out from the end.
    const Case cases[] = {
        {88, "Esc quit unit   Tab new text   Ctrl+W delete word   F1 hide keyboard   F2 finger "
             "colours"},
        {87, "Esc quit unit  Tab new text  Ctrl+W delete word  F1 hide keyboard  F2 finger "
             "colours"},
        {80, "Esc quit unit Tab new text Ctrl+W delete word F1 hide keyboard F2 finger colours"},
        {79, "Esc quit unit   Tab new text   Ctrl+W delete word   F1 hide keyboard"},
        {60, "Esc quit unit   Tab new text   Ctrl+W delete word"},
        {12, "Esc quit uni"}, // not even one fits: the first, cut
    };
    for (const Case& c : cases) {
        Buffer buf = Buffer::blank(Rect{0, 0, c.width, 1});
        render_hints(buf, buf.area, hints);
        std::string row = buf.row_text(0);
        row.erase(0, row.find_first_not_of(' '));
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, c.row) << c.width;
    }
}

TEST(Widgets, DetailLinesFitTheirWidth) {
    const std::array<std::array<Detail, 2>, 2> rows = {{
        {{{"raw speed", "35 wpm"}, {"time", "141.8 s"}}},
        {{{"errors", "14 (10 left)"}, {"unit best", "first try"}}},
    }};
    auto text = [&rows](int width) {
        std::vector<std::string> out;
        for (const Line& l : detail_lines(rows, width)) {
            out.push_back(l.plain());
        }
        return out;
    };
    using V = std::vector<std::string>;
    // 14 and 20 columns where the right values fit (64 inside an 80-column
    // outcome box), then narrower value and label columns.
    EXPECT_EQ(text(64),
              (V{"raw speed     35 wpm              time          141.8 s             ",
                 "errors        14 (10 left)        unit best     first try           "}));
    EXPECT_EQ(text(52), (V{"raw speed     35 wpm         time          141.8 s        ",
                           "errors        14 (10 left)   unit best     first try      "}));
    EXPECT_EQ(text(46), (V{"raw speed  35 wpm        time       141.8 s       ",
                           "errors     14 (10 left)  unit best  first try     "}));
    for (int width : {64, 52, 46}) {
        for (const std::string& row : text(width)) {
            EXPECT_LE(row.find_last_not_of(' ') + 1, static_cast<std::size_t>(width)) << row;
        }
    }
}

} // namespace
} // namespace tessary::ui
