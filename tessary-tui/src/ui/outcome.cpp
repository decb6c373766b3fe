// The judgement of a finished drill.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app.h"
#include "curriculum.h"
#include "draw.h"
#include "headline.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "widgets.h"

namespace tessary::ui {

namespace {

// The two headlines that name a step read o.next unchecked, so headline::choose may return them
// only for an outcome that has a next step. With no headline the line is empty, not missing.
Line message(const Outcome& o, const Unit& unit) {
    const Style ok = style::fg(palette::GREEN, ITALIC);
    const Style bad = style::fg(palette::RED, ITALIC);
    switch (headline::choose(o)) {
    case Headline::UnitComplete:
        return Line(fmt::format("Unit complete: {} is yours.", unit.title), ok);
    case Headline::NextUp:
        return Line(fmt::format("Next up: {}.", step_name(*o.next)), ok);
    case Headline::OnceMore:
        return Line("Once more, a little slower.", bad);
    case Headline::BackTo:
        return Line(fmt::format("Back to {} for another round.", step_name(*o.next)), bad);
    case Headline::None:
        break;
    }
    return Line("", style::fg(palette::GREY, ITALIC));
}

} // namespace

// Needs both the drill and its outcome, and draws nothing without them. The panel goes down first,
// then its inner area is cut into five bands that are filled from top to bottom.
void draw_outcome(Buffer& buf, const Rect& area, const TuiApp& app) {
    if (!app.tutor.drill || !app.tutor.outcome) {
        return;
    }
    const Outcome& o = *app.tutor.outcome;
    const Record& r = o.record;
    const ActiveDrill& d = *app.tutor.drill;
    const Unit& unit = curriculum::STAGES[d.stage].units[d.unit];

    // A failed save of this drill is told here too, below the reasons; the box
    // grows by its rows where the terminal has them.
    Paragraph notice;
    notice.wrap = Wrap::Trimmed;
    if (o.save_notice) {
        notice.lines.push_back(Line(*o.save_notice, style::fg(palette::RED)));
    }
    const int width = std::min(area.width, 72);
    // The rows are counted before the box is placed because its height depends on them. The width
    // has to match that of the band the notice is drawn in, or the text would wrap into another
    // number of rows.
    const int notice_rows = notice.rows(width - 6);
    const Rect box = centred(area, width, 15 + notice_rows);
    buf.clear(box);
    Block block = panel(o.passed ? fmt::format("{} passed", step_name(o.step))
                                 : fmt::format("{} — not yet", step_name(o.step)));
    block.render(buf, box);
    // The Length bands ask for 4 + 3 + 2 + 1 = 10 rows, and the Min band, for the reasons and the
    // notice, takes the rest. In a short box it is also the first to shrink.
    const std::vector<Rect> bands =
        split(block.inner(box), Direction::Vertical,
              {Constraint::length(4), Constraint::length(3), Constraint::min(2),
               Constraint::length(2), Constraint::length(1)});

    Paragraph head;
    head.alignment = Alignment::Center;
    head.lines.push_back(Line(std::string(unit.title), style::fg(palette::GREY)));
    head.lines.push_back(Line({
        Span{fmt::format("{:.0f}", r.wpm), style::fg(palette::YELLOW, BOLD)},
        Span{" wpm      ", style::fg(palette::GREY)},
        Span{fmt::format("{:.1f}%", r.accuracy),
             style::fg(o.passed ? palette::GREEN : palette::RED, BOLD)},
        Span{" accuracy", style::fg(palette::GREY)},
    }));
    head.lines.push_back(message(o, unit));
    head.render(buf, bands[0]);

    auto inset = [](const Rect& band) { return band.inset(2, 0, 2, 0); };

    // The inset takes 2 columns from each side, so a narrower band would end up with a negative
    // width.
    if (bands[1].width >= 4) {
        // The error count comes from the record, but the number left uncorrected is asked of the
        // session.
        const std::size_t left = d.session.left_uncorrected();
        const std::array<std::array<Detail, 2>, 2> rows = {{
            {{{"raw speed", fmt::format("{:.0f} wpm", r.raw_wpm)},
              {"time", fmt::format("{:.1f} s", r.secs)}}},
            {{{"errors", fmt::format("{} ({} left)", r.errors, left)},
              {"unit best", o.best_wpm ? fmt::format("{:.0f} wpm", *o.best_wpm) : "first try"}}},
        }};
        const Rect area = inset(bands[1]);
        Paragraph details;
        details.lines = detail_lines(rows, area.width);
        details.render(buf, area);
    }

    Paragraph reasons;
    reasons.wrap = Wrap::Trimmed;
    for (const std::string& reason : o.reasons) {
        reasons.lines.push_back(Line({Span{"• ", style::fg(palette::RED)}, Span{reason, {}}}));
    }
    const Rect told = inset(bands[2]);
    // The notice takes its rows from the bottom of the band and the reasons get what is left. With
    // 3 rows and a 2-row notice the reasons have 1; a band no taller than the notice leaves them
    // none.
    const int kept = std::min(told.height, notice_rows);
    reasons.render(buf, Rect{told.x, told.y, told.width, told.height - kept});
    notice.render(buf, Rect{told.x, told.bottom() - kept, told.width, kept});

    Paragraph missed;
    missed.wrap = Wrap::Trimmed;
    Line line({Span{"Missed: ", style::fg(palette::GREY)}});
    for (const MissedKey& k : o.missed) {
        add_key_figure(line, k.key, palette::RED, fmt::format("{}/{}", k.errors, k.hits));
    }
    if (o.missed.empty()) {
        line.spans.push_back(Span{"nothing. Flawless.", style::fg(palette::GREEN)});
    }
    missed.lines.push_back(std::move(line));
    missed.render(buf, inset(bands[3]));

    // A new badge is tested before a completed unit, so an outcome with both offers the
    // celebration.
    const std::array<Hint, 4> hints = {
        Hint{"Enter", o.new_badge        ? "celebrate"
                      : o.unit_completed ? "next unit"
                                         : "continue"},
        Hint{"r", "retry"},
        Hint{"s", "stats"},
        Hint{"Esc", "overview"},
    };
    render_hints(buf, bands[4], hints);
}

} // namespace tessary::ui
