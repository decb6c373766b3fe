// The cell buffer and the widget layer: exact cells for the layout rules.
#include <gtest/gtest.h>

#include "ui/block.h"
#include "ui/buffer.h"
#include "ui/gauge.h"
#include "ui/layout.h"
#include "ui/paragraph.h"
#include "ui/sparkline.h"
#include "ui/table.h"

namespace tessary::ui {
namespace {

std::vector<int> sizes(const std::vector<Rect>& rects, bool vertical) {
    std::vector<int> out;
    for (const Rect& r : rects) {
        out.push_back(vertical ? r.height : r.width);
    }
    return out;
}

TEST(Split, SharesTheSpaceByTheRules) {
    using C = Constraint;
    struct Case {
        int total;
        std::vector<Constraint> constraints;
        std::vector<int> want;
    };
    const std::vector<Case> cases = {
        // The typing screen's bands: the Min band takes what is left.
        {24, {C::length(3), C::min(5), C::length(1), C::length(6), C::length(1)}, {3, 13, 1, 6, 1}},
        {16, {C::length(3), C::min(5), C::length(1), C::length(0), C::length(1)}, {3, 11, 1, 0, 1}},
        // Percentages round down; the spare cell goes to the last band.
        {61, {C::percentage(50), C::percentage(50)}, {30, 31}},
        {12, {C::percentage(55), C::percentage(45)}, {6, 6}},
        {20, {C::percentage(55), C::percentage(45)}, {11, 9}},
        // Too little room: the Min band shrinks to 0, then later bands are cut.
        {8, {C::length(3), C::min(5), C::length(1)}, {3, 4, 1}},
        {3, {C::length(3), C::min(5), C::length(1)}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        Rect area{2, 5, 10, c.total};
        std::vector<Rect> got = split(area, Direction::Vertical, c.constraints);
        EXPECT_EQ(sizes(got, true), c.want) << "total " << c.total;
        int y = area.y;
        for (const Rect& r : got) {
            EXPECT_EQ(r.y, y);
            EXPECT_EQ(r.x, 2);
            y += r.height;
        }
    }
    std::vector<Rect> cols =
        split(Rect{4, 0, 80, 3}, Direction::Horizontal, {C::percentage(50), C::percentage(50)});
    EXPECT_EQ(cols[1], (Rect{44, 0, 40, 3}));
}

TEST(Centred, PutsTheOddCellRightAndBelow) {
    EXPECT_EQ(centred(Rect{0, 0, 81, 25}, 72, 22), (Rect{4, 1, 72, 22}));
    EXPECT_EQ(centred(Rect{0, 0, 60, 16}, 72, 22), (Rect{0, 0, 60, 16}));
}

std::vector<std::string> rows_of(const Line& line, int width, Wrap wrap) {
    std::vector<std::string> out;
    for (const Row& row : layout_line(line, width, wrap)) {
        Line l;
        std::string text;
        for (const Glyph& g : row) {
            text += static_cast<char>(g.c);
        }
        out.push_back(text);
    }
    return out;
}

TEST(Wrap, BreaksAtWordsAndTrimsOrKeepsBlanks) {
    using V = std::vector<std::string>;
    EXPECT_EQ(rows_of(Line("the cat  sat on the mat"), 8, Wrap::Trimmed),
              (V{"the cat", "sat on", "the mat"}));
    // Blanks at the end of the line stay as far as they fit.
    EXPECT_EQ(rows_of(Line("   lead and trail   "), 9, Wrap::Trimmed), (V{"lead and", "trail   "}));
    EXPECT_EQ(rows_of(Line("   "), 9, Wrap::Trimmed), (V{""}));
    // Untrimmed: the line's own indent stays; blanks at a break end the row.
    EXPECT_EQ(rows_of(Line("     indented text here"), 14, Wrap::Untrimmed),
              (V{"     indented ", "text here"}));
    // A word longer than a row is cut into row-sized pieces.
    EXPECT_EQ(rows_of(Line("ab /very/long/path"), 6, Wrap::Trimmed),
              (V{"ab", "/very/", "long/p", "ath"}));
    EXPECT_EQ(rows_of(Line(""), 6, Wrap::Trimmed), (V{""}));
    EXPECT_EQ(rows_of(Line("no wrap at all"), 6, Wrap::None), (V{"no wrap at all"}));
}

TEST(Wrap, KeepsWholeSpansOnOneRow) {
    using V = std::vector<std::string>;
    // A chip and its padding: " b c " is one word to the wrapper.
    const Line chips({Span{"aaa", {}}, Span{" ", {}}, Span{" b c ", {}, true}, Span{" ", {}},
                      Span{" d ", {}, true}});
    EXPECT_EQ(rows_of(chips, 7, Wrap::Trimmed), (V{"aaa", " b c ", " d "}));
    EXPECT_EQ(rows_of(chips, 12, Wrap::Trimmed), (V{"aaa  b c ", " d "}));
    // Adjacent whole spans hold together: a chip and its figure.
    const Line figures({Span{" x ", {}, true}, Span{" 1/2", {}, true}, Span{"  ", {}},
                        Span{" y ", {}, true}, Span{" 3/4", {}, true}});
    EXPECT_EQ(rows_of(figures, 10, Wrap::Trimmed), (V{" x  1/2", " y  3/4"}));
}

TEST(Wrap, EvenWidthFillsTheRowsAlike) {
    const Line line("one two three four five six seven");
    // Greedy at 30 leaves "seven" alone; 18 columns give two rows as well.
    EXPECT_EQ(rows_of(line, 30, Wrap::Trimmed),
              (std::vector<std::string>{"one two three four five six", "seven"}));
    EXPECT_EQ(even_width(line, 30, Wrap::Trimmed), 18);
    EXPECT_EQ(rows_of(line, 18, Wrap::Trimmed),
              (std::vector<std::string>{"one two three four", "five six seven"}));
    // A line of one row keeps the width, blanks at its end and all.
    EXPECT_EQ(even_width(Line(" bar   "), 30, Wrap::Untrimmed), 30);
    EXPECT_EQ(even_width(line, 30, Wrap::None), 30);

    Paragraph p;
    p.wrap = Wrap::Trimmed;
    p.even = true;
    p.lines = {line, Line(), Line("one two")};
    EXPECT_EQ(p.rows(30), 4);
    p.drop_blank_lines_beyond(30, 3);
    EXPECT_EQ(p.lines.size(), 2u);
    p.lines.insert(p.lines.begin(), Line());
    p.drop_blank_lines_beyond(30, 4); // fits already
    EXPECT_EQ(p.lines.size(), 3u);
}

TEST(Paragraph, AlignsCutsAndStylesCells) {
    Buffer buf = Buffer::blank(Rect{0, 0, 11, 3});
    Paragraph p;
    p.alignment = Alignment::Center;
    Line line({Span{"ab", style::fg(1)}, Span{"c", style::fg(2, BOLD)}}, style::on(9, 4));
    p.lines = {line, Line("abcd"), Line("a long line that is cut")};
    p.lines[2].alignment = Alignment::Left;
    p.render(buf, buf.area);
    // 11 - 3 = 8 spare cells: 4 on each side; 11 - 4 = 7: 3 left, 4 right.
    EXPECT_EQ(buf.row_text(0), "    abc    ");
    EXPECT_EQ(buf.row_text(1), "   abcd    ");
    EXPECT_EQ(buf.row_text(2), "a long line");
    // Span colours win over the line's, the line's fill the gaps; cells no
    // span covers keep their style.
    EXPECT_EQ(buf.at(4, 0).style, (Style{1, 4, 0}));
    EXPECT_EQ(buf.at(6, 0).style, (Style{2, 4, BOLD}));
    EXPECT_EQ(buf.at(3, 0).style, Style{});

    // A trimmed row keeps a styled blank at the end of its line (a chip's
    // right edge) but centres by its visible text.
    Buffer chips = Buffer::blank(Rect{0, 0, 8, 1});
    Paragraph q;
    q.alignment = Alignment::Center;
    q.wrap = Wrap::Trimmed;
    q.lines = {Line({Span{"ab", {}}, Span{" ", style::bg(3)}})};
    q.render(chips, chips.area);
    EXPECT_EQ(chips.row_text(0), "   ab   ");
    EXPECT_EQ(chips.at(5, 0).style, style::bg(3));
}

TEST(Block, DrawsBorderTitleAndPadsTheInside) {
    Buffer buf = Buffer::blank(Rect{0, 0, 12, 4});
    Block b;
    b.title = Line(" Title that is long ");
    b.padding = Padding{1, 1, 0, 0};
    b.render(buf, buf.area);
    EXPECT_EQ(buf.row_text(0), "┌ Title tha┐");
    EXPECT_EQ(buf.row_text(1), "│          │");
    EXPECT_EQ(buf.row_text(3), "└──────────┘");
    EXPECT_EQ(b.inner(buf.area), (Rect{2, 1, 8, 2}));
    EXPECT_EQ(b.inner(Rect{0, 0, 3, 1}), (Rect{2, 1, 0, 0}));
}

TEST(Gauge, FillsTheRoundedShare) {
    Buffer buf = Buffer::blank(Rect{0, 0, 10, 1});
    render_gauge(buf, buf.area, 0.25, style::bg(236), style::on(220, 236));
    EXPECT_EQ(buf.row_text(0), "███       "); // 2.5 cells round up to 3
    EXPECT_EQ(buf.at(2, 0).style, (Style{220, 236, 0}));
    EXPECT_EQ(buf.at(9, 0).style, (Style{std::nullopt, 236, 0}));
    Buffer full = Buffer::blank(Rect{0, 0, 4, 1});
    render_gauge(full, full.area, 7.0, {}, {});
    EXPECT_EQ(full.row_text(0), "████");
}

TEST(Sparkline, ScalesToTheLargestValueInEighths) {
    Buffer buf = Buffer::blank(Rect{0, 0, 4, 2});
    const std::vector<std::uint64_t> values = {8, 4, 1, 0, 99};
    render_sparkline(buf, buf.area, values, style::fg(220));
    // Heights in eighths of the 2 rows: 16, 8, 2, 0 (the fifth value does not fit).
    EXPECT_EQ(buf.row_text(0), "█   ");
    EXPECT_EQ(buf.row_text(1), "██▂ ");
}

TEST(Table, LaysOutColumnsAndCutsRows) {
    Buffer buf = Buffer::blank(Rect{0, 0, 20, 3});
    Table t;
    t.header = std::vector<Line>{Line("Unit"), Line("Tries")};
    t.header_style = style::fg(220, BOLD);
    t.widths = {Constraint::min(4), Constraint::length(5)};
    t.column_spacing = 2;
    t.rows = {
        {Line("Home Row › F and J"), Line("3")}, {Line("x"), Line("1")}, {Line("y"), Line("2")}};
    t.render(buf, buf.area);
    EXPECT_EQ(buf.row_text(0), "Unit           Tries");
    EXPECT_EQ(buf.row_text(1), "Home Row › F   3    ");
    EXPECT_EQ(buf.row_text(2), "x              1    ");
    EXPECT_EQ(buf.at(15, 0).style, (Style{220, std::nullopt, BOLD}));
}

TEST(Buffer, ClipsTextAndWideCharacters) {
    Buffer buf = Buffer::blank(Rect{0, 0, 5, 1});
    EXPECT_EQ(buf.put_text(3, 0, "abc", {}, 10), 5);
    EXPECT_EQ(buf.row_text(0), "   ab");
    buf.reset();
    buf.put_text(0, 0, "漢字x", {}, 3); // the second wide character does not fit whole
    EXPECT_EQ(buf.row_text(0), "漢   ");
    EXPECT_EQ(buf.at(1, 0).symbol, 0u);
}

} // namespace
} // namespace tessary::ui
