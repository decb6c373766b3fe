/*
 * Draws the two halves of the overview: the list of stages with their units, and the page of the
 * selected unit with its keys, the learner's progress and a keyboard. Both read a CourseStanding
 * worked out beforehand, whose stages and units are indexed side by side with curriculum::STAGES,
 * so the two must have the same shape. The list changes nothing itself: clicks go into a
 * LessonsReport, and the page hands a start back through a flag. Only the buttons at the top of
 * the page write to the app directly. The app's selection decides both the highlighted row and the
 * unit shown.
 */
#include "views/overview.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "curriculum.h"
#include "keyboard.h"
#include "kit/paint.h"
#include "kit/row.h"
#include "standing.h"
#include "utf8.h"
#include "views/palette.h"
#include "views/widgets.h"

namespace tessary::gui {

namespace {

// White at about 3%: the quiet outline of stage cards and the hover of a row.
constexpr kit::Rgba PANEL_FAINT = kit::premul(8, 8, 8, 8);
// Premultiplied like the others here: the colour channels are already scaled by the alpha, so none
// may be larger than it. Here 255, 200, 60 at one half gives 128, 100, 30.
constexpr kit::Rgba AMBER_OUTLINE = kit::premul(128, 100, 30, 128);
constexpr kit::Rgba SELECTED_FILL = kit::premul(56, 44, 13, 56);
constexpr kit::Rgba SELECTED_OUTLINE = kit::premul(179, 140, 42, 179);
constexpr kit::Rgba WEAK_RED = kit::premul(192, 72, 72, 204);

constexpr float ROW_HEIGHT = 30.0f;
constexpr std::size_t ROW_KEYS = 6;

// How a unit or stage state is shown, indexed by the state's value.
struct StateLook {
    // Stages and units have separate icons and title colours, so a locked unit can be greyed while
    // its stage keeps its own look.
    const char* stage_icon;
    const char* unit_icon;
    kit::Rgba colour;
    kit::Rgba stage_outline;
    kit::Rgba unit_title;
    const char* word;
};

// The order has to follow the values of UnitState. A state added there needs a row at the same
// place here.
constexpr StateLook LOOKS[] = {
    {"○", "·", DARK_GREY, PANEL_FAINT, GREY, "Locked"},
    {"▶", "▶", AMBER, AMBER_OUTLINE, TEXT, "Ready"},
    {"★", "✓", GREEN, PANEL_FAINT, TEXT, "Completed"},
};

const StateLook& look(UnitState state) {
    // Indexes without a range check, so a state beyond the table would read past its end.
    return LOOKS[static_cast<std::size_t>(state)];
}

const kit::FrameStyle CARD = card_frame(-1.0f);

kit::TextStyle italic(kit::Rgba colour) {
    return kit::TextStyle{16.0f, kit::Face::Italic, colour};
}

void row_chip(kit::Ui& ui, kit::Row& row, char32_t c, kit::Rgba fill, kit::Rgba text, float side) {
    // The place is claimed before the chip is drawn, so in a wrapping row the chip can still move
    // to the next line as a whole.
    kit::row_next(row, ImVec2(side, side));
    key_chip(ui, c, fill, text, side);
}

// A word on a tinted, rounded ground in its own colour.
void row_pill(kit::Ui& ui, kit::Row& row, std::string_view text, kit::Rgba colour) {
    kit::row_next(row, pill_size(ui, text));
    // The ground is the text's own colour at a quarter of its strength, so a pill needs only one
    // colour.
    pill(ui, text, colour, kit::at_opacity(colour, 0.25f));
}

std::size_t total_units() {
    std::size_t n = 0;
    for (const Stage& s : curriculum::STAGES) {
        n += s.units.size();
    }
    return n;
}

// ---- lessons panel ----

std::string row_keys(std::string_view keys) {
    std::string out;
    std::size_t n = 0;
    for (char32_t c : utf8::decode(keys)) {
        if (n == ROW_KEYS) {
            break;
        }
        // The space goes before each label but the first, so none trails. Seven keys give six
        // labels with five spaces between them; the seventh is dropped without a mark.
        if (n++ > 0) {
            out += ' ';
        }
        out += keyboard::label(c);
    }
    return out;
}

void unit_row(kit::Ui& ui, const Unit& unit, UnitIndex at, const UnitStanding& standing,
              bool selected, LessonsReport& report) {
    // Kept at 1 or more because InvisibleButton does not accept a width of zero, which a squeezed
    // panel could give.
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    // Each row's button is called "row", so the unit's index makes it unique within the stage;
    // lessons_panel adds the stage's index around it.
    ImGui::PushID(static_cast<int>(at.unit));
    const bool clicked = ImGui::InvisibleButton("row", ImVec2(width, ROW_HEIGHT));
    const bool hovered = ImGui::IsItemHovered();
    // The toolkit reports a double click on the second press, but a click only on release, so the
    // two can fall in different frames.
    const bool double_clicked = hovered && ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left);
    ImGui::PopID();
    // Refers to the item submitted last, so it has to be read before another one is added. The
    // whole row is then painted over the invisible button.
    const ImRect r(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Selection wins over hover: the selected row looks the same with the mouse on it.
    if (selected) {
        kit::fill_rect(ui, dl, r, SELECTED_FILL, 8.0f);
        kit::stroke_rect_inside(ui, dl, r, SELECTED_OUTLINE, 8.0f);
    } else if (hovered) {
        kit::fill_rect(ui, dl, r, PANEL_FAINT, 8.0f);
    }
    const StateLook& l = look(standing.state);
    const float y = r.GetCenter().y;
    kit::paint_text(ui, dl, ImVec2(r.Min.x + 10.0f, y), kit::Align::LeftCenter, l.unit_icon,
                    kit::sized(15, l.colour));
    kit::paint_text(ui, dl, ImVec2(r.Min.x + 32.0f, y), kit::Align::LeftCenter, unit.title,
                    kit::sized(15, l.unit_title));
    if (!unit.keys.empty()) {
        kit::paint_text(ui, dl, ImVec2(r.Min.x + 200.0f, y), kit::Align::LeftCenter,
                        row_keys(unit.keys), kit::TextStyle{14.0f, kit::Face::Mono, GREY});
    }
    // A unit without a best speed leaves the right end of the row empty.
    if (standing.records.best) {
        kit::paint_text(ui, dl, ImVec2(r.Max.x - 10.0f, y), kit::Align::RightCenter,
                        fmt::format("{:.0f} wpm", *standing.records.best), kit::sized(13, GREY));
    }
    // A double click names the unit as well, because in the frame of the second press `clicked` is
    // still false and the start would have no unit to go with it.
    if (clicked || double_clicked) {
        report.clicked = at;
    }
    if (double_clicked) {
        report.start = true;
    }
}

void stage_card(kit::Ui& ui, std::size_t s, const StageStanding& standing, const GuiApp& app,
                LessonsReport& report) {
    const Stage& stage = curriculum::STAGES[s];
    const StateLook& l = look(standing.state);
    const bool completed = standing.state == UnitState::Completed;

    const std::string title = fmt::format("{} {}", l.stage_icon, stage.title);
    const kit::TextStyle title_style = kit::strong(18, l.colour);
    const std::string counter = fmt::format("{}/{}", standing.completed, stage.units.size());
    // Measured from the title, but never lower than 16, so the counter fits beside it too.
    kit::Row head = kit::begin_row(std::max(kit::text_size(ui, title, title_style).y, 16.0f));
    kit::row_label(ui, head, title, title_style);
    kit::row_label(ui, head, counter, kit::body(GREY), true);

    if (completed) {
        kit::label(ui, fmt::format("★ {} badge", stage.badge), italic(GREEN));
    } else {
        kit::label(ui, stage.intro, kit::body(GREY), true);
    }
    kit::gap(4);
    // A stage without units counts as 0 instead of dividing by zero; 2 of 8 gives 0.25.
    const float fraction = stage.units.empty() ? 0.0f
                                               : static_cast<float>(standing.completed) /
                                                     static_cast<float>(stage.units.size());
    progress_bar(ui, completed ? GREEN : AMBER, fraction, 5.0f);
    // A locked stage stops after its bar, so its units are not listed and cannot be clicked.
    if (standing.state == UnitState::Locked) {
        return;
    }
    kit::gap(6);
    for (std::size_t u = 0; u < stage.units.size(); ++u) {
        const UnitIndex at{s, u};
        // Takes the standing at the same index as the unit, so standing.units needs an entry for
        // each unit of the stage.
        unit_row(ui, stage.units[u], at, standing.units[u], app.selection == at, report);
    }
}

// ---- unit page ----

// The chart symbol has no glyph in our faces: the button keeps room for it
// in spaces, and a small rising line is painted there instead.
std::string chart_room(const kit::Ui& ui, const kit::TextStyle& style) {
    // At least 1, so a missing or very thin space can neither divide by zero nor ask for a huge
    // string. At size 16 with a space 4.5 wide, 3.56 is rounded up to 4 spaces.
    const float space = std::max(1.0f, kit::text_size(ui, " ", style).x);
    return std::string(static_cast<std::size_t>(std::ceil(style.size / space)), ' ');
}

void paint_chart(kit::Ui& ui, ImVec2 at, float side, kit::Rgba colour) {
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Maps the unit square onto the symbol's box: with side 16, (0.5, 0.25) lies 8 right and 4
    // down from `at`. Y grows downwards, so the line rises as y falls from 0.74 to 0.22.
    const auto p = [&](float x, float y) { return ImVec2(at.x + x * side, at.y + y * side); };
    const ImVec2 axes[] = {p(0.08f, 0.08f), p(0.08f, 0.92f), p(0.95f, 0.92f)};
    kit::polyline(ui, dl, axes, 3, colour, 1.0f);
    const ImVec2 rise[] = {p(0.22f, 0.74f), p(0.45f, 0.48f), p(0.62f, 0.62f), p(0.9f, 0.22f)};
    kit::polyline(ui, dl, rise, 4, colour, 1.5f);
}

void top_buttons(kit::Ui& ui, Screen& screen, bool& settings_open) {
    const kit::TextStyle style = kit::body();
    const std::string room = chart_room(ui, style);
    const std::string stats = room + "  Stats";
    const std::string_view settings = "⚙  Settings";
    // Both buttons are measured before either is drawn, because the left one can only be placed
    // once the total width is known.
    const float width = kit::button_size(ui, stats, style).x + ImGui::GetStyle().ItemSpacing.x +
                        kit::button_size(ui, settings, style).x;
    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float right = ImGui::GetCurrentWindow()->WorkRect.Max.x;
    // Moves the pair to the right edge. Where it does not fit, it starts at the cursor and does
    // not slide off to the left.
    ImGui::SetCursorScreenPos(ImVec2(std::max(top.x, right - width), top.y));
    if (kit::button(ui, "##stats", stats, style)) {
        screen = Screen::Stats;
    }
    // Has to be read straight after the Stats button, while that is still the last item.
    const ImRect bb(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    // Finds the left end of the centred text. The leading spaces belong to that text, so the chart
    // lands on the room they keep.
    const float text_left = bb.GetCenter().x - kit::text_size(ui, stats, style).x * 0.5f;
    const float side = style.size;
    paint_chart(ui, ImVec2(text_left, bb.GetCenter().y - side * 0.5f), side,
                kit::text_colour(style));
    ImGui::SameLine();
    if (kit::button(ui, "##settings", settings, style)) {
        // A toggle: the same button opens the settings and closes them again.
        settings_open = !settings_open;
    }
}

// Gives whether the start button was clicked.
bool unit_card(kit::Ui& ui, const GuiApp& app, UnitIndex at, const UnitStanding& standing,
               std::span<const char32_t> new_keys, std::span<const char32_t> known) {
    const Stage& stage = curriculum::STAGES[at.stage];
    const Unit& unit = stage.units[at.unit];
    const StateLook& l = look(standing.state);
    const bool locked = standing.state == UnitState::Locked;

    kit::label(ui, fmt::format("{} › {}", stage.title, unit.title), kit::body(GREY));
    const kit::TextStyle title_style = kit::strong(26);
    // High enough for the title and for the state pill beside it, whichever is taller.
    kit::Row title = kit::begin_row(
        std::max(kit::text_size(ui, unit.title, title_style).y, pill_size(ui, l.word).y));
    kit::row_label(ui, title, unit.title, title_style);
    row_pill(ui, title, l.word, l.colour);

    kit::gap(6);
    kit::label(ui, unit.intro, kit::body(), true);
    kit::gap(12);
    // Either row of keys is left out when it would be empty, so no caption stands alone.
    if (!new_keys.empty()) {
        kit::Row row = kit::begin_row(40.0f);
        kit::row_label(ui, row, "New", kit::body(GREY));
        for (char32_t c : new_keys) {
            row_chip(ui, row, c, AMBER, BLACK, 40.0f);
        }
    }
    if (!known.empty()) {
        // The known keys grow with the course, so this row may wrap, unlike the one above.
        kit::Row row = kit::begin_row(26.0f, true);
        kit::row_label(ui, row, "Known", kit::body(GREY));
        for (char32_t c : known) {
            row_chip(ui, row, c, KEY_GREY, TEXT, 26.0f);
        }
    }

    kit::gap(12);
    const kit::TextStyle start_style = kit::strong(18, BLACK);
    const kit::ButtonLook start_look{AMBER, 10.0f, ImVec2(150, 44)};
    const std::string_view start_text = "Start (Enter)";
    kit::Row row = kit::begin_row(start_look.min_size.y);
    kit::row_next(row, kit::button_size(ui, start_text, start_style, start_look.min_size));
    // The size claimed in the row just before has to be worked out from the same text, style and
    // minimum as used here, or the text beside it would be misplaced. A locked unit passes false
    // as the last argument.
    const bool start = kit::button(ui, "##start", start_text, start_style, start_look, !locked);
    // Shown from the first attempt on; as long as no best speed is recorded it reads 0 wpm.
    if (standing.records.attempts > 0) {
        kit::row_paragraph(ui, row,
                           fmt::format("Best {:.0f} wpm · {} attempts",
                                       standing.records.best.value_or(0.0),
                                       standing.records.attempts),
                           kit::body(GREY));
    }
    if (locked) {
        kit::row_paragraph(ui, row,
                           "Finish the unit before this one, or allow skipping in Settings.",
                           kit::body(GREY));
    }
    if (app.tutor.notice) {
        kit::label(ui, *app.tutor.notice, kit::body(RED), true);
    }
    // The click is only passed on, so the rest of the card is still drawn in the frame of the
    // click.
    return start;
}

// For one unit left it reads "1 more unit in", for three "3 more units in". The part about
// unlocking is dropped for the last stage, where reading the next one would run past the end. d
// itself must be a valid stage.
std::string next_reward(const Profile& profile, std::size_t d) {
    const std::size_t left = standing::units_left(profile, d);
    const Stage& stage = curriculum::STAGES[d];
    const std::string unlock = d + 1 < curriculum::STAGES.size()
                                   ? fmt::format(" and unlock {}", curriculum::STAGES[d + 1].title)
                                   : std::string();
    return fmt::format("Next reward: {} more unit{} in {} earns the {} badge{}.", left,
                       left == 1 ? "" : "s", stage.title, stage.badge, unlock);
}

void progress_card(kit::Ui& ui, const CourseStanding& course, const Tutor& tutor) {
    const Profile& profile = tutor.profile;
    const std::size_t total = total_units();
    kit::Row summary = kit::begin_row(16.0f);
    kit::row_label(ui, summary, fmt::format("{} of {} units", course.completed, total),
                   kit::strong(16));
    kit::row_label(ui, summary, fmt::format("· {} drills", profile.sessions.size()),
                   kit::body(GREY));
    // Without a recent speed the part is left out, rather than showing a zero.
    if (const std::optional<double> recent = profile.recent_wpm(10)) {
        kit::row_label(ui, summary, fmt::format("· recent {:.0f} wpm", *recent), kit::body(GREY));
    }
    progress_bar(
        ui, GREEN,
        total == 0 ? 0.0f : static_cast<float>(course.completed) / static_cast<float>(total), 6.0f);

    kit::gap(6);
    // Collected before the row begins, because the row's height depends on whether there is a
    // badge at all.
    std::vector<std::string> earned;
    for (const Stage& stage : curriculum::STAGES) {
        if (profile.has_badge(stage.id)) {
            earned.push_back(fmt::format("★ {}", stage.badge));
        }
    }
    // As high as a badge once there is one, as a line of text before.
    const kit::TextStyle grey = kit::body(GREY);
    kit::Row badges = kit::begin_row(
        earned.empty() ? kit::text_size(ui, "Badges", grey).y : pill_size(ui, "★").y, true);
    kit::row_label(ui, badges, "Badges", grey);
    for (const std::string& badge : earned) {
        row_pill(ui, badges, badge, GREEN);
    }
    if (earned.empty()) {
        kit::row_label(ui, badges, "none yet", grey);
    }

    // Without a frontier there is no stage to promise a reward for, so the line is left out.
    if (course.frontier) {
        kit::label(ui, next_reward(profile, course.frontier->stage), kit::body(GREY), true);
    }

    const std::vector<WeakKey> weak = profile.weak_keys(6, 5);
    if (!weak.empty()) {
        kit::Row row = kit::begin_row(26.0f);
        kit::row_label(ui, row, "Weak keys", kit::body(GREY));
        for (const WeakKey& k : weak) {
            row_chip(ui, row, k.key, WEAK_RED, BLACK, 26.0f);
            // The rate is a fraction and is shown as a percentage: 0.08 reads 8%.
            kit::row_label(ui, row, fmt::format("{:.0f}%", k.miss_rate * 100.0), kit::body(GREY));
        }
    }
}

// Shown only where it fits in what is left of the visible area.
void keyboard_preview(kit::Ui& ui, const GuiApp& app, std::span<const char32_t> new_keys) {
    const float avail = ImGui::GetContentRegionAvail().x;
    // The key size follows the width: 508 gives (508 - 40) / 15.6 = 30. Below about 446 it stays
    // at 26, and from 664 on at 40.
    const float k = std::clamp((avail - 40.0f) / 15.6f, 26.0f, 40.0f);
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Compares the bottom of the visible part with the cursor, both in screen positions, so
    // scrolling the page changes the answer. When there is too little room nothing is drawn and no
    // height is taken.
    if (window->InnerRect.Max.y - window->DC.CursorPos.y < keyboard_height(k) + 8.0f) {
        return;
    }
    KeyboardParams params;
    params.marked.assign(new_keys.begin(), new_keys.end());
    params.key_size = k;
    if (!new_keys.empty()) {
        params.next_key = new_keys.front();
    }
    params.show_fingers = app.tutor.config.show_fingers;
    // Centres on a whole pixel: 600 available and a keyboard 467 wide leave 133, half of which is
    // rounded down to 66.
    window->DC.CursorPos.x += std::floor(std::max(0.0f, avail - keyboard_width(k)) * 0.5f);
    draw_keyboard(ui, params);
}

} // namespace

void lessons_panel(kit::Ui& ui, const GuiApp& app, const CourseStanding& course,
                   LessonsReport& report) {
    // Starts from an empty report, so a click from the frame before is not acted on twice.
    report = LessonsReport{};
    kit::label(ui, "Tessary", kit::strong(30, AMBER));
    kit::label(ui, "one key at a time", kit::body(GREY));
    kit::gap(10);
    // A region of its own that takes the rest of the panel: the stages scroll while the title
    // above stays put.
    ImGui::BeginChild("stages", ImVec2(0, 0), false);
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        const StageStanding& stage = course.stages[s];
        // The outline takes its colour from the stage's state, so a stage that is ready stands out
        // from the locked and completed ones.
        const kit::FrameStyle frame{PANEL_FILL, look(stage.state).stage_outline, 1.0f,
                                    12.0f,      ImVec4(12, 12, 12, 12),          -1.0f};
        // Unit indices start again at 0 in each stage, so without this the first rows of two
        // stages would share one id and their clicks would mix.
        ImGui::PushID(static_cast<int>(s));
        kit::begin_frame(ui, frame);
        stage_card(ui, s, stage, app, report);
        kit::end_frame(ui, frame);
        ImGui::PopID();
        kit::gap(8);
    }
    ImGui::EndChild();
}

void unit_page(kit::Ui& ui, GuiApp& app, const CourseStanding& course, bool& start) {
    // Drawn before the scrolling region begins, so the buttons stay in view while the page
    // scrolls.
    top_buttons(ui, app.screen, app.settings_open);
    kit::gap(6);
    // Used as an index without a check: the selection must always name an existing stage and unit.
    const UnitIndex at = app.selection;
    const Unit& unit = curriculum::STAGES[at.stage].units[at.unit];
    const std::vector<char32_t> new_keys = utf8::decode(unit.keys);
    std::vector<char32_t> known;
    for (char32_t c : curriculum::pool(at.stage, at.unit)) {
        // New keys have a row of their own and the space has nothing to show, so both are skipped.
        // A pool of a, s, d, f and space with d and f new leaves a and s.
        if (c != U' ' && std::find(new_keys.begin(), new_keys.end(), c) == new_keys.end()) {
            known.push_back(c);
        }
    }

    ImGui::BeginChild("unit page", ImVec2(0, 0), false);
    kit::begin_frame(ui, CARD);
    if (unit_card(ui, app, at, course.stages[at.stage].units[at.unit], new_keys, known)) {
        // Only ever set, never cleared, so the caller has to pass false in each frame.
        start = true;
    }
    kit::end_frame(ui, CARD);
    kit::gap(18);
    kit::begin_frame(ui, CARD);
    progress_card(ui, course, app.tutor);
    kit::end_frame(ui, CARD);
    kit::gap(18);
    // Comes last because it shows itself only if the cards above have left enough room.
    keyboard_preview(ui, app, new_keys);
    ImGui::EndChild();
    // Keeps the preview's pulse running.
    ui.repaint->request(1.0 / 30.0);
}

} // namespace tessary::gui
