/*
 * Draws the statistics screen: a speed chart, a keyboard coloured by key mastery, and two tables
 * side by side. stats_screen runs the frame: it asks for the median latency once and hands it to
 * both the map and the weakest-keys table, and it feeds the units table from one course standing.
 * The arithmetic for the series, the chart's scale, the grid labels and the key colours sits in
 * functions that draw nothing. The profile is read and not changed; a click on Back is reported
 * through `back`.
 */
#include "views/stats.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "calendar.h"
#include "curriculum.h"
#include "kit/column.h"
#include "kit/paint.h"
#include "kit/row.h"
#include "mastery.h"
#include "standing.h"
#include "views/palette.h"
#include "views/widgets.h"

namespace tessary::gui {

namespace {

constexpr std::size_t CHART_DRILLS = 80;
constexpr float PLOT_HEIGHT = 150.0f;
constexpr float PLOT_INSET = 12.0f;
constexpr std::array<float, 3> GRID = {0.25f, 0.5f, 0.75f};
constexpr float HEAT_KEY = 38.0f;
constexpr float WEAK_CHIP = 26.0f;

const kit::FrameStyle SECTION = card_frame(-1.0f);

// A section frame of the given width (< 0: all available) around `contents`.
void section(kit::Ui& ui, float width, const std::function<void()>& contents) {
    // A copy, so that the width can differ per section while begin and end get the same style.
    kit::FrameStyle style = SECTION;
    style.width = width;
    kit::begin_frame(ui, style);
    contents();
    kit::end_frame(ui, style);
}

void heading(kit::Ui& ui, std::string_view text) {
    kit::label(ui, text, kit::strong(18.0f));
}

struct Legend {
    const char* text;
    kit::Rgba colour;
    kit::Rgba fill;
};

// The text colours of the three grades repeat those in key_heat_colour, so change them together.
// Their fills are the same colours premultiplied at 77/255: GREEN's 220 becomes 66.
constexpr Legend LEGEND[] = {
    {"solid", GREEN, kit::premul(37, 66, 42, 77)},
    {"shaky", AMBER, kit::premul(77, 60, 18, 77)},
    {"needs work", RED, kit::premul(72, 27, 27, 77)},
    {"not enough data", GREY, KEY_GREY},
};

// A table with the toolkit's alternating row shading, 18 between columns and
// 6 between rows; false when it is not shown.
bool begin_grid(const char* id, int columns) {
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(9.0f, 3.0f));
    const bool open = ImGui::BeginTable(id, columns,
                                        ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit |
                                            ImGuiTableFlags_NoPadOuterX);
    // Popped before the result is used, so the style stack stays balanced when no table opens.
    // EndTable() is due only after true, which is why both callers return early on false.
    ImGui::PopStyleVar();
    return open;
}

// Steps to the next column before drawing, so the calls after a TableNextRow() fill the row from
// left to right. Make one call per column, or the cells shift.
void cell(kit::Ui& ui, std::string_view text, const kit::TextStyle& style) {
    ImGui::TableNextColumn();
    kit::label(ui, text, style);
}

void head_row(kit::Ui& ui, std::initializer_list<std::string_view> names) {
    ImGui::TableNextRow();
    for (std::string_view name : names) {
        cell(ui, name, kit::body(GREY));
    }
}

} // namespace

std::optional<kit::Rgba> key_heat_colour(std::optional<double> median, const Profile& profile,
                                         char32_t key) {
    // A key without a grade gets no colour at all, which differs from a poor grade.
    const std::optional<Mastery> grade = mastery::grade(profile, median, key);
    if (!grade) {
        return std::nullopt;
    }
    switch (*grade) {
    case Mastery::Solid:
        return GREEN;
    case Mastery::Shaky:
        return AMBER;
    case Mastery::NeedsWork:
        return RED;
    }
    return std::nullopt;
}

std::vector<float> speed_series(const Profile& profile) {
    const std::vector<double> speeds = standing::recent_speeds(profile, CHART_DRILLS);
    return std::vector<float>(speeds.begin(), speeds.end());
}

float chart_top(std::span<const float> series) {
    // Starting at 1 keeps the result above zero for an empty or all-zero series; speed_chart
    // divides by it. A peak of 80 gives a top of 88, and grid labels of 22, 44 and 66.
    float peak = 1.0f;
    for (float v : series) {
        peak = std::max(peak, v);
    }
    return 1.1f * peak;
}

std::array<std::string, 3> grid_labels(float top) {
    std::array<std::string, 3> out;
    for (std::size_t i = 0; i < GRID.size(); ++i) {
        out[i] = fmt::format("{:.0f}", top * GRID[i]);
    }
    return out;
}

void speed_chart(kit::Ui& ui, std::span<const float> series, const Profile& profile) {
    heading(ui, "Speed");
    ImGui::SameLine();
    if (series.empty()) {
        kit::label(ui, "no drills yet", kit::body(GREY));
    } else {
        const float peak = *std::max_element(series.begin(), series.end());
        kit::label(ui,
                   fmt::format("last {} drills · peak {:.0f} wpm · recent average {:.0f}",
                               series.size(), peak, profile.recent_wpm(10).value_or(0.0)),
                   kit::body(GREY));
    }
    const ImRect box = kit::allocate(ImGui::GetContentRegionAvail().x, PLOT_HEIGHT);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    kit::fill_rect(ui, dl, box, PANEL_FILL, 10.0f);
    // A single point makes no line, and `last` below would be 0 and divide by zero. The box is
    // allocated by now, so the section keeps its height.
    if (series.size() < 2) {
        return;
    }
    const float top = chart_top(series);
    const float x0 = box.Min.x + PLOT_INSET;
    const float x1 = box.Max.x - PLOT_INSET;
    const float yb = box.Max.y - PLOT_INSET;
    const float h = yb - (box.Min.y + PLOT_INSET);
    const std::array<std::string, 3> labels = grid_labels(top);
    const kit::TextStyle small = kit::sized(11.0f, GREY);
    for (std::size_t i = 0; i < GRID.size(); ++i) {
        const float y = yb - GRID[i] * h;
        kit::line(ui, dl, ImVec2(x0, y), ImVec2(x1, y), FAINT_WHITE, 1.0f);
        const float text_h = kit::text_size(ui, labels[i], small).y;
        kit::paint_text(ui, dl, ImVec2(x0 + 2.0f, y - 2.0f - text_h), kit::Align::TopLeft,
                        labels[i], small);
    }
    std::vector<ImVec2> points(series.size());
    const float last = static_cast<float>(series.size() - 1);
    for (std::size_t i = 0; i < series.size(); ++i) {
        // The first point lands on x0 and the last on x1, whatever their number. With a top of 88,
        // a speed of 80 lies 80/88 of the height up, about 114.5 of 126.
        points[i] =
            ImVec2(x0 + (static_cast<float>(i) / last) * (x1 - x0), yb - (series[i] / top) * h);
    }
    kit::polyline(ui, dl, points.data(), static_cast<int>(points.size()), AMBER, 2.5f);
    for (const ImVec2& p : points) {
        kit::fill_circle(ui, dl, p, 3.0f, AMBER);
    }
}

void key_mastery_map(kit::Ui& ui, std::optional<double> median, const Profile& profile) {
    heading(ui, "Key mastery");
    for (const Legend& l : LEGEND) {
        ImGui::SameLine();
        pill(ui, l.text, l.colour, l.fill);
    }
    kit::gap(6.0f);
    KeyboardParams params;
    // Holds the profile by reference, which is fine as `params` lives no longer than this call.
    params.heat = [median, &profile](char32_t key) {
        return key_heat_colour(median, profile, key);
    };
    params.key_size = HEAT_KEY;
    params.show_fingers = false;
    // Must be given the same key size as `params`, or the keyboard sits off centre.
    kit::centre_next(keyboard_width(HEAT_KEY));
    draw_keyboard(ui, params);
}

void units_practised_table(kit::Ui& ui, const CourseStanding& course) {
    heading(ui, "Units practised");
    if (!begin_grid("units", 4)) {
        return;
    }
    head_row(ui, {"Unit", "Tries", "Best", "Last"});
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        const Stage& stage = curriculum::STAGES[s];
        for (std::size_t u = 0; u < stage.units.size(); ++u) {
            // The standing is indexed in step with curriculum::STAGES: the same `s` and `u` must
            // mean the same unit in both.
            const UnitRecords& rec = course.stages[s].units[u].records;
            // No last record means nothing to list for this unit. The check also guards the read
            // of `rec.last` below; `best` can still be empty and is tested by itself.
            if (!rec.last) {
                continue;
            }
            ImGui::TableNextRow();
            cell(ui, fmt::format("{} › {}", stage.title, stage.units[u].title), kit::body());
            cell(ui, fmt::format("{}", rec.attempts), kit::body());
            // Only an edited file holds speeds that are not numbers.
            cell(ui, rec.best ? fmt::format("{:.0f}", *rec.best) : std::string("—"),
                 kit::body(AMBER));
            cell(ui, calendar::date_text(rec.last->timestamp), kit::body(GREY));
        }
    }
    ImGui::EndTable();
}

void weakest_keys_table(kit::Ui& ui, const Profile& profile, double median) {
    heading(ui, "Weakest keys");
    const std::vector<WeakKey> weak = profile.weak_keys(12, 5);
    if (weak.empty()) {
        kit::label(ui, "Nothing yet. Weak keys appear after a few drills.", kit::body(GREY), true);
        return;
    }
    if (!begin_grid("weak", 4)) {
        return;
    }
    head_row(ui, {"Key", "Miss rate", "Speed", "Seen"});
    for (const WeakKey& w : weak) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        key_chip(ui, w.key, FADED_RED, BLACK, WEAK_CHIP);
        // The miss rate is a fraction: 0.2 shows as 20%.
        cell(ui, fmt::format("{:.0f}%", w.miss_rate * 100.0), kit::body());
        const std::optional<double> ratio = mastery::speed_ratio(profile, w.key, median);
        cell(ui, ratio ? fmt::format("{:.1f}x", *ratio) : std::string("—"), kit::body());
        cell(ui, fmt::format("{}", w.hits), kit::body(GREY));
    }
    ImGui::EndTable();
}

void stats_screen(kit::Ui& ui, const Tutor& tutor, bool& back) {
    const Profile& profile = tutor.profile;
    const std::optional<double> median = profile.median_latency();

    // Header: the title, and Back at the right edge; both centred on the row.
    const kit::TextStyle title = kit::strong(28.0f, AMBER);
    constexpr std::string_view BACK = "Back (esc)";
    const ImVec2 back_size = kit::button_size(ui, BACK, kit::body());
    kit::Row row = kit::begin_row(std::max(kit::text_size(ui, "Statistics", title).y, back_size.y));
    kit::row_label(ui, row, "Statistics", title);
    kit::row_next_right(row, back_size);
    if (kit::button(ui, "##back", BACK, kit::body())) {
        back = true;
    }
    kit::gap(10.0f);

    // The header stays outside this child and so doesn't scroll away with the sections. EndChild()
    // is due whatever BeginChild() returns, so the result is ignored.
    ImGui::BeginChild("stats", ImVec2(0.0f, 0.0f), false);
    const std::vector<float> series = speed_series(profile);
    section(ui, -1.0f, [&] { speed_chart(ui, series, profile); });
    kit::gap(14.0f);
    section(ui, -1.0f, [&] { key_mastery_map(ui, median, profile); });
    kit::gap(14.0f);
    // Measured inside the child, where a scrollbar is already taken off the width. Of 816 points
    // with a spacing of 16, each table gets 400.
    const float column =
        (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) * 0.5f;
    // The records of all units in one pass: a long history is read once a frame.
    const CourseStanding course = standing::course(tutor);
    section(ui, column, [&] { units_practised_table(ui, course); });
    ImGui::SameLine();
    // The table needs a plain number, so 1.0 stands in when there is no median yet; the map above
    // takes the optional as it is.
    section(ui, column, [&] { weakest_keys_table(ui, profile, median.value_or(1.0)); });
    ImGui::EndChild();
}

} // namespace tessary::gui
