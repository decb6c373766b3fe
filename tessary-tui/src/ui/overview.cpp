// The home screen: the course list, the selected unit, the learner's progress.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app.h"
#include "curriculum.h"
#include "draw.h"
#include "keyboard.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "standing.h"
#include "utf8.h"
#include "widgets.h"

namespace tessary::ui {

namespace {

// How a state shows: a stage's symbol, a unit's mark, the word on the Unit
// panel and their colour.
struct StateLook {
    std::string_view symbol;
    std::string_view mark;
    std::string_view word;
    Colour colour;
};

// Indexed by UnitState.
constexpr std::array<StateLook, 3> STATE_LOOKS = {{
    {"○", "·", "Locked", palette::DIM},
    {"▼", "▶", "Ready to start", palette::YELLOW},
    {"★", "✓", "Completed", palette::GREEN},
}};

// The state's number is the index, so a new UnitState needs its own row in the table at the same
// place.
const StateLook& look(UnitState s) {
    return STATE_LOOKS[static_cast<std::size_t>(s)];
}

// Gives the labels of at most the first five keys, with blanks between. With one-column labels
// that is 5 + 4 = 9 columns, inside the 10 that unit_line pads to.
std::string keys_text(std::string_view keys) {
    std::vector<char32_t> chars = utf8::decode(keys);
    std::string out;
    for (std::size_t i = 0; i < chars.size() && i < 5; ++i) {
        if (i > 0) {
            out += ' ';
        }
        out += keyboard::label(chars[i]);
    }
    return out;
}

// The badge is named once the whole stage is Completed; until then the line ends at the count of
// finished units.
Line stage_line(const Stage& stage, const StageStanding& st) {
    const StateLook& sl = look(st.state);
    Line line({
        Span{fmt::format("{} {}", sl.symbol, stage.title), style::fg(sl.colour, BOLD)},
        Span{fmt::format("   {}/{}", st.completed, stage.units.size()), style::fg(palette::GREY)},
    });
    if (st.state == UnitState::Completed) {
        line.spans.push_back(
            Span{fmt::format("   {} badge", stage.badge), style::fg(palette::GREEN, ITALIC)});
    }
    return line;
}

// The bar of a selected unit covers mark, title and keys; the best speed stays outside it and just
// changes colour.
Line unit_line(const Unit& unit, const UnitStanding& us, bool selected) {
    const StateLook& ul = look(us.state);
    const UnitRecords& rec = us.records;
    // Both forms are 8 columns wide to keep the rows level: "42 wpm" is set right in 7 columns
    // after one blank, and a unit without a best gets 8 blanks.
    std::string best = rec.best ? fmt::format(" {:>7}", fmt::format("{:.0f} wpm", *rec.best))
                                : std::string(8, ' ');
    std::string row = fmt::format("  {} {} {}", ul.mark, pad_right(unit.title, 21),
                                  pad_right(keys_text(unit.keys), 10));
    return Line({
        Span{std::move(row),
             selected ? style::on(palette::BLACK, palette::YELLOW, BOLD) : style::fg(ul.colour)},
        Span{std::move(best), style::fg(selected ? palette::YELLOW : palette::GREY)},
    });
}

// The course list: a blank row between stages, each stage's row, then its
// units'. Only the rows that fit are built, scrolled to keep the selected
// unit in the middle where they do not all fit.
void draw_lessons(Buffer& buf, const Rect& area, const TuiApp& app, const CourseStanding& course) {
    Block block = panel("Lessons");
    block.render(buf, area);
    const Rect inner = block.inner(area);
    // The first pass counts the list's rows and finds the selected unit's row. A stage has its
    // title row and, from the second stage on, a blank row above it. If the first stage had 6
    // units, unit index 2 of the second would be at row 1 + 6 + 2 + 2 = 11.
    std::size_t total = 0;
    std::size_t selected = 0;
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        total += s > 0 ? 2 : 1;
        if (app.selection.stage == s) {
            selected = total + app.selection.unit;
        }
        total += curriculum::STAGES[s].units.size();
    }
    const std::size_t h = static_cast<std::size_t>(inner.height);
    std::size_t first = 0;
    if (total > h) {
        std::size_t half = h / 2;
        // Sizes are unsigned, so the subtraction is made only when it cannot wrap. With 70 rows
        // and 20 shown, a selection at 35 starts the view at 25, one at 3 starts it at 0, and one
        // at 68 is held to 70 - 20 = 50.
        first = std::min(selected > half ? selected - half : 0, total - h);
    }
    const std::size_t end = first + h;
    Paragraph p;
    // In the second pass row++ runs for rows scrolled off the top too, so the numbering stays in
    // step with the count above. The test s > 0 comes before it, so the first stage uses up no
    // blank row.
    std::size_t row = 0;
    const auto shown = [&](std::size_t r) { return r >= first && r < end; };
    for (std::size_t s = 0; s < curriculum::STAGES.size() && row < end; ++s) {
        const Stage& stage = curriculum::STAGES[s];
        const StageStanding& st = course.stages[s];
        if (s > 0 && shown(row++)) {
            p.lines.emplace_back();
        }
        if (shown(row++)) {
            p.lines.push_back(stage_line(stage, st));
        }
        for (std::size_t u = 0; u < stage.units.size(); ++u) {
            if (shown(row++)) {
                p.lines.push_back(
                    unit_line(stage.units[u], st.units[u], app.selection == UnitIndex{s, u}));
            }
        }
    }
    p.render(buf, inner);
}

// The selection indexes both the curriculum and the standing, so the two must hold the same stages
// and units in the same order.
void draw_unit(Buffer& buf, const Rect& area, const TuiApp& app, const CourseStanding& course) {
    const UnitIndex sel = app.selection;
    const Stage& stage = curriculum::STAGES[sel.stage];
    const Unit& unit = stage.units[sel.unit];
    const UnitStanding& us = course.stages[sel.stage].units[sel.unit];
    const StateLook& sl = look(us.state);
    Paragraph p;
    p.block = panel("Unit");
    p.wrap = Wrap::Trimmed;
    p.lines.push_back(Line({
        Span{fmt::format("{} › ", stage.title), style::fg(palette::GREY)},
        Span{std::string(unit.title), style::mods(BOLD)},
    }));
    p.lines.push_back(Line(std::string(sl.word), style::fg(sl.colour, BOLD)));
    p.lines.emplace_back();
    p.lines.push_back(Line(std::string(unit.intro)));
    p.lines.emplace_back();
    const std::vector<char32_t> keys = utf8::decode(unit.keys);
    if (!keys.empty()) {
        p.lines.push_back(key_chips("New: ", keys, palette::YELLOW));
    }
    // The pool is thinned of the space and of the unit's new keys, which have chips of their own
    // above. A unit with nothing left shows no Known line.
    std::vector<char32_t> known;
    for (char32_t c : curriculum::pool(sel.stage, sel.unit)) {
        if (c != U' ' && std::find(keys.begin(), keys.end(), c) == keys.end()) {
            known.push_back(c);
        }
    }
    if (!known.empty()) {
        Line line = key_chips("Known: ", known, palette::DARK_GREY);
        line.style = style::fg(palette::BASIC_GREY);
        p.lines.push_back(std::move(line));
    }
    const UnitRecords& rec = us.records;
    // Attempts are shown along with a best speed, so a unit tried without setting one shows
    // neither.
    if (rec.best) {
        p.lines.emplace_back();
        p.lines.push_back(Line({
            Span{"Best ", style::fg(palette::GREY)},
            Span{fmt::format("{:.0f} wpm", *rec.best), style::fg(palette::YELLOW)},
            Span{fmt::format("   {} attempts", rec.attempts), style::fg(palette::GREY)},
        }));
    }
    p.render(buf, area);
}

// The text is built in full first, and a notice is fitted in at the end, when the rows the text
// needs can be counted.
void draw_progress(Buffer& buf, const Rect& area, const TuiApp& app, const CourseStanding& course) {
    const Tutor& t = app.tutor;
    const Profile& prof = t.profile;
    Paragraph p;
    p.block = panel("Progress");
    p.wrap = Wrap::Trimmed;
    p.lines.push_back(Line({
        Span{"Units    ", style::fg(palette::GREY)},
        Span{fmt::format("{} of {}", course.completed, 54), {}},
    }));
    const std::optional<double> recent = prof.recent_wpm(10);
    p.lines.push_back(Line({
        Span{"Sessions ", style::fg(palette::GREY)},
        Span{fmt::format("{}", prof.sessions.size()), {}},
        Span{"     ", {}},
        // Label and figure stay on one row.
        Span{"Recent ", style::fg(palette::GREY), true},
        Span{recent ? fmt::format("{:.0f} wpm", *recent) : std::string("—"), {}, true},
    }));
    p.lines.emplace_back();
    Line badges({Span{"Badges   ", style::fg(palette::GREY)}});
    bool any = false;
    for (const Stage& stage : curriculum::STAGES) {
        if (prof.has_badge(stage.id)) {
            any = true;
            badges.spans.push_back(chip(fmt::format("★ {}", stage.badge), palette::GREEN));
            badges.spans.push_back(Span{" ", {}});
        }
    }
    if (!any) {
        badges.spans.push_back(Span{"none yet", style::fg(palette::GREY, ITALIC)});
    }
    p.lines.push_back(std::move(badges));
    p.lines.emplace_back();
    // Without a frontier the reward line is left out. A stage of 6 units with 4 completed gives "2
    // more units", and the plural goes when 1 is left. The next stage's title is looked up only if
    // there is such a stage.
    if (const std::optional<UnitIndex>& f = course.frontier) {
        const Stage& stage = curriculum::STAGES[f->stage];
        const std::size_t left = stage.units.size() - course.stages[f->stage].completed;
        std::string unlock =
            f->stage + 1 < curriculum::STAGES.size()
                ? fmt::format(" and unlock {}", curriculum::STAGES[f->stage + 1].title)
                : std::string();
        p.lines.push_back(Line({
            Span{"Next reward  ", style::fg(palette::GREY)},
            Span{fmt::format("{} more unit{} in {} to earn the {} badge{}.", left,
                             left == 1 ? "" : "s", stage.title, stage.badge, unlock),
                 {}},
        }));
    }
    const std::vector<WeakKey> weak = prof.weak_keys(6, 5);
    if (!weak.empty()) {
        p.lines.emplace_back();
        Line line({Span{"Weak keys ", style::fg(palette::GREY)}});
        for (const WeakKey& k : weak) {
            // miss_rate is a fraction: 0.2 is shown as 20%.
            add_key_figure(line, k.key, palette::RED, fmt::format("{:.0f}%", k.miss_rate * 100.0));
        }
        p.lines.push_back(std::move(line));
    }
    if (!t.notice) {
        p.render(buf, area);
        return;
    }
    Paragraph n;
    // The same wrapping as the panel's, so the rows counted here still hold if the line moves into
    // p.
    n.wrap = p.wrap;
    n.lines.push_back(Line(*t.notice, style::fg(palette::RED)));
    const Rect inner = p.block->inner(area);
    const int notice_rows = std::min(inner.height, n.rows(inner.width));
    // The 1 is the blank row between text and notice. In 14 inner rows, 10 of text and 2 of notice
    // need 13 and fit; 12 of text would need 15, and the notice is then drawn over the bottom rows
    // instead.
    if (p.rows(inner.width) + 1 + notice_rows <= inner.height) {
        p.lines.emplace_back();
        p.lines.push_back(std::move(n.lines.front()));
        p.render(buf, area);
        return;
    }
    // The notice is the only report of a refused start or a failed save: on a
    // short panel it keeps the bottom rows and the other lines give way.
    p.render(buf, area);
    const Rect bottom{inner.x, inner.y + inner.height - notice_rows, inner.width, notice_rows};
    // The text may already have been drawn here, so the rows are emptied before the notice goes
    // in.
    buf.clear(bottom);
    n.render(buf, bottom);
}

} // namespace

// The standing is worked out once and handed to all three panels, so they agree on it within a
// frame.
void draw_overview(Buffer& buf, const Rect& area, const TuiApp& app) {
    const std::vector<Rect> rows =
        split(area, Direction::Vertical,
              {Constraint::length(3), Constraint::min(5), Constraint::length(1)});
    Paragraph header;
    header.alignment = Alignment::Center;
    header.lines = {
        Line("T E S S A R Y", style::fg(palette::YELLOW, BOLD)),
        Line("one key at a time", style::fg(palette::GREY, ITALIC)),
    };
    header.render(buf, rows[0]);

    const std::vector<Rect> cols = split(rows[1], Direction::Horizontal,
                                         {Constraint::percentage(50), Constraint::percentage(50)});
    const CourseStanding course = standing::course(app.tutor);
    draw_lessons(buf, cols[0], app, course);
    // With 12 rows the shares round down to 6 and 5, and the spare row goes to the lower panel,
    // giving 6 and 6.
    const std::vector<Rect> right = split(cols[1], Direction::Vertical,
                                          {Constraint::percentage(55), Constraint::percentage(45)});
    draw_unit(buf, right[0], app, course);
    draw_progress(buf, right[1], app, course);

    const std::array<Hint, 7> hints = {
        Hint{"↑↓", "choose"},  Hint{"Enter", "start"}, Hint{"n", "next up"}, Hint{"s", "stats"},
        Hint{"o", "settings"}, Hint{"?", "help"},      Hint{"q", "quit"},
    };
    render_hints(buf, rows[2], hints);
}

} // namespace tessary::ui
