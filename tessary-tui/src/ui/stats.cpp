// The statistics screen: speed history, key mastery, units practised and the
// weakest keys, all read from the profile.
#include "stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "app.h"
#include "calendar.h"
#include "curriculum.h"
#include "draw.h"
#include "keyboard_view.h"
#include "layout.h"
#include "mastery.h"
#include "palette.h"
#include "sparkline.h"
#include "standing.h"
#include "table.h"
#include "widgets.h"

namespace tessary::ui {

namespace {

// Bars are whole words per minute; a speed read from an edited file may be
// anything, so it is kept in a range the sparkline's arithmetic can take.
constexpr double BAR_CAP = 1e12;

std::uint64_t bar_value(double wpm) {
    if (!(wpm > 0.0)) { // negative, zero or not a number
        return 0;
    }
    // Infinity also ends at the cap; converting a double too large for the integer type would be
    // undefined. 62.5 becomes 63, and speeds below 0.5 become 0.
    return static_cast<std::uint64_t>(std::round(std::min(wpm, BAR_CAP)));
}

void draw_speed(Buffer& buf, const Rect& band, const Profile& profile) {
    // render_sparkline drops values from the end when they outnumber its columns, which would lose
    // the latest drills, so the count is limited by the band's width first.
    const std::size_t room = static_cast<std::size_t>(std::max(0, band.width - 4));
    const std::size_t n = std::min(room, profile.sessions.size());
    std::vector<std::uint64_t> bars;
    bars.reserve(n);
    // Takes the last n sessions in stored order: with 100 sessions and room for 76, indices 24 to
    // 99.
    for (std::size_t i = profile.sessions.size() - n; i < profile.sessions.size(); ++i) {
        bars.push_back(bar_value(profile.sessions[i].wpm));
    }
    std::string title;
    // max_element on an empty range returns the end iterator, so the peak may only be read when
    // there is a bar. It is the highest of the bars drawn, not of the whole history.
    if (n > 0) {
        title = fmt::format("Speed over the last {} drills (peak {} wpm, recent average {:.0f})", n,
                            *std::max_element(bars.begin(), bars.end()),
                            profile.recent_wpm(10).value_or(0.0));
    } else {
        title = "Speed history (no drills yet)";
    }
    const Block block = panel(title);
    block.render(buf, band);
    render_sparkline(buf, block.inner(band), bars, style::fg(palette::YELLOW));
}

void draw_mastery(Buffer& buf, const Rect& band, const Profile& profile,
                  std::optional<double> median) {
    const Block block =
        panel("Key mastery: green solid, yellow shaky, red needs work, grey unknown");
    block.render(buf, band);
    KeyboardView view;
    // The profile is captured by reference, so the view must not outlive this call; it is used up
    // by render_keyboard below.
    view.heat = [&profile, median](char32_t key) { return mastery_colour(profile, median, key); };
    view.finger_colours = false;
    render_keyboard(buf, block.inner(band), view);
}

void draw_units(Buffer& buf, const Rect& area, const Profile& profile) {
    Table table;
    table.header = std::vector<Line>{Line("Unit"), Line("Tries"), Line("Best"), Line("Last")};
    table.header_style = style::fg(palette::YELLOW, BOLD);
    // The returned vector lives as long as the loop, so its strings can be moved into the table
    // instead of copied.
    for (UnitRow& row : unit_rows(profile)) {
        table.rows.push_back({Line(std::move(row.unit)), Line(std::move(row.tries)),
                              Line(std::move(row.best)),
                              Line(std::move(row.last), style::fg(palette::GREY))});
    }
    // One constraint per header cell, in the same order; the cells pushed above have to keep that
    // order too.
    table.widths = {Constraint::min(24), Constraint::length(5), Constraint::length(5),
                    Constraint::length(10)};
    table.column_spacing = 1;
    table.block = panel("Units practised");
    table.render(buf, area);
}

// The key's latency against the median, when the key has enough samples for
// the figure to mean something.
std::string speed_ratio(const Profile& profile, char32_t key, double median) {
    // The namespace is needed: an unqualified call would look up this function itself.
    const std::optional<double> ratio = mastery::speed_ratio(profile, key, median);
    return ratio ? fmt::format("{:.1f}x", *ratio) : std::string("—");
}

void draw_weak_keys(Buffer& buf, const Rect& area, const Profile& profile,
                    std::optional<double> median) {
    Table table;
    table.header = std::vector<Line>{Line("Key"), Line("Miss"), Line("Speed"), Line("Seen")};
    table.header_style = style::fg(palette::YELLOW, BOLD);
    for (const WeakKey& weak : profile.weak_keys(14, 5)) {
        table.rows.push_back({
            Line({key_chip(weak.key, palette::RED)}),
            Line(fmt::format("{:.0f}%", weak.miss_rate * 100.0)),
            Line(speed_ratio(profile, weak.key, median.value_or(1.0))),
            Line(fmt::format("{}", weak.hits), style::fg(palette::GREY)),
        });
    }
    table.widths = {Constraint::length(4), Constraint::length(5), Constraint::length(6),
                    Constraint::length(6)};
    // The block has to be set before the spacing below, which measures the panel's inner width. An
    // inner width of 27 gets two blanks between columns, 26 gets one.
    table.block = panel("Weakest keys");
    // The columns want 21 cells and two blanks between them; at 80 columns and
    // below the panel is narrower, and one blank keeps more columns whole.
    table.column_spacing = table.block->inner(area).width >= 21 + 3 * 2 ? 2 : 1;
    table.render(buf, area);
}

} // namespace

// Walks the curriculum rather than the profile, so the order is fixed and records whose unit is
// not in the curriculum give no row.
std::vector<UnitRow> unit_rows(const Profile& profile) {
    std::vector<UnitRow> rows;
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            const UnitRecords rec = standing::unit_records(profile, unit.id);
            if (!rec.last) {
                continue;
            }
            // Fills the fields in the order UnitRow declares them. A unit with records but no best
            // speed gets an empty cell rather than a zero.
            rows.push_back(UnitRow{
                fmt::format("{} › {}", stage.title, unit.title),
                fmt::format("{}", rec.attempts),
                rec.best ? fmt::format("{:.0f}", *rec.best) : std::string(),
                calendar::date_text(rec.last->timestamp),
            });
        }
    }
    return rows;
}

void draw_stats(Buffer& buf, const Rect& area, const TuiApp& app) {
    const Profile& profile = app.tutor.profile;
    // The second band gets no height below 64 columns, which leaves its rows to the others.
    const std::vector<Rect> bands =
        split(area, Direction::Vertical,
              {Constraint::length(8), Constraint::length(area.width >= 64 ? 7 : 0),
               Constraint::min(6), Constraint::length(1)});
    // Computed once and shared, so the keyboard colours and the weak key ratios are measured
    // against the same median.
    const std::optional<double> median = profile.median_latency();

    draw_speed(buf, bands[0], profile);
    // The map is drawn only at its full height; a narrow screen, or a band that came out shorter,
    // leaves it out.
    if (bands[1].height == 7) {
        draw_mastery(buf, bands[1], profile, median);
    }
    const std::vector<Rect> tables = split(
        bands[2], Direction::Horizontal, {Constraint::percentage(66), Constraint::percentage(34)});
    draw_units(buf, tables[0], profile);
    draw_weak_keys(buf, tables[1], profile, median);

    const std::array<Hint, 1> hints = {Hint{"Esc", "back"}};
    render_hints(buf, bands[3], hints);
}

} // namespace tessary::ui
