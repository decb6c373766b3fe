/*
 * Draws the typing screen for the active drill: header with live figures, progress bar, text card,
 * next-key prompt, on-screen keyboard and key hints. typing_view opens the panel and asks for the
 * next repaint; typing_layout measures first and draws afterwards, because the text's height
 * decides whether the keyboard fits and how large its keys are. The session is only read here. The
 * number of characters typed serves as the index of the next one, and the caret, the prompt, the
 * progress bar and the highlighted key all follow from it.
 */
#include "views/typing.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "keyboard.h"
#include "kit/row.h"
#include "utf8.h"
#include "views/palette.h"
#include "views/panels.h"
#include "views/widgets.h"
#include "wrap.h"

namespace tessary::gui {

namespace {

constexpr float MAX_TEXT_WIDTH = 980.0f;
constexpr float FLASH_SECONDS = 0.35f;
constexpr double FRAME = 1.0 / 60.0;
// What the text card and the rows around the keyboard need of the height.
constexpr float CHROME_HEIGHT = 150.0f;
// Multiplied by the key size to give the keyboard's height: keys of 50 need 285 points.
constexpr float KEYBOARD_ROWS_HEIGHT = 5.0f * 1.14f; // in key sizes
constexpr std::string_view HINT =
    "Esc leave unit   ·   Tab new text   ·   Backspace fix   ·   Alt+Backspace delete word";

float item_spacing_x() {
    return ImGui::GetStyle().ItemSpacing.x;
}

// One live figure, painted with its right edge at `right`; gives its left edge.
float stat_cell(kit::Ui& ui, ImDrawList* dl, float right, float centre_y, std::string_view caption,
                std::string_view value, kit::Rgba colour) {
    const kit::TextStyle value_style = kit::strong(17.0f, colour);
    const kit::TextStyle caption_style = kit::sized(12.0f, GREY);
    const ImVec2 v = kit::text_size(ui, value, value_style);
    const ImVec2 c = kit::text_size(ui, caption, caption_style);
    // Padding, caption, gap, value, padding. The painting below walks the same sum backwards from
    // `right`, so the two must agree.
    const float width = 10.0f + c.x + item_spacing_x() + v.x + 10.0f;
    const float height = 4.0f + std::max(v.y, c.y) + 4.0f;
    const ImRect cell(ImVec2(right - width, centre_y - height * 0.5f),
                      ImVec2(right, centre_y + height * 0.5f));
    kit::fill_rect(ui, dl, cell, CARD_FILL, 8.0f);
    kit::paint_text(ui, dl, ImVec2(right - 10.0f, centre_y), kit::Align::RightCenter, value,
                    value_style);
    kit::paint_text(ui, dl, ImVec2(right - 10.0f - v.x - item_spacing_x(), centre_y),
                    kit::Align::RightCenter, caption, caption_style);
    return cell.Min.x;
}

// Agrees with the height in stat_cell as long as the 17-point value is the taller of its two
// texts. typing_header reserves its row by it.
float stat_cell_height(const kit::Ui& ui) {
    return 8.0f + kit::text_size(ui, "0", kit::strong(17.0f)).y;
}

// wpm, accuracy, errors, time from left to right, ending at `right`; gives
// the left edge of the group.
float live_stats(kit::Ui& ui, ImDrawList* dl, const Session& s, float right, float centre_y) {
    // The cast drops fractions, so the clock shows 0:59 until a full minute has passed.
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(s.elapsed()).count();
    const std::size_t errors = s.errors();
    const double accuracy = s.accuracy();
    // Built from right to left: each cell returns its left edge and the next ends one spacing
    // before it. The calls therefore run in the reverse of the order on screen.
    float x = right;
    x = stat_cell(ui, dl, x, centre_y, "time", clock_text(secs), TEXT);
    x = stat_cell(ui, dl, x - item_spacing_x(), centre_y, "errors", std::to_string(errors),
                  errors == 0 ? GREEN : RED);
    // The colour goes by the unrounded figure: 94.96 prints as 95.0% and is red.
    x = stat_cell(ui, dl, x - item_spacing_x(), centre_y, "accuracy",
                  fmt::format("{:.1f}%", accuracy), accuracy >= 95.0 ? GREEN : RED);
    return stat_cell(ui, dl, x - item_spacing_x(), centre_y, "wpm", fmt::format("{:.0f}", s.wpm()),
                     AMBER);
}

} // namespace

// Either side being short is enough: 1200 by 699 is compact, exactly 900 by 700 is not.
bool compact(float width, float height) {
    return width < 900.0f || height < 700.0f;
}

TypingMetrics typing_metrics(const kit::Ui& ui, const Session& session, float width, float height) {
    TypingMetrics m;
    m.font = kit::TextStyle{compact(width, height) ? 20.0f : 24.0f, kit::Face::Mono, TEXT};
    // The advance of the glyph itself: the characters are placed one by one.
    ImFont* font = kit::font_of(ui, m.font);
    const ImVec2 glyph =
        font->CalcTextSizeA(m.font.size * kit::PIXELS_PER_POINT, FLT_MAX, 0.0f, "m");
    m.char_width = glyph.x;
    m.line_height = glyph.y;
    m.width = std::min(width, MAX_TEXT_WIDTH);
    // Leaves 48 points of the card free of text. With a width of 980 and characters 14 wide, 932 /
    // 14 gives 66 columns. The clamp comes before the cast, so a very narrow panel can't turn a
    // negative number into a huge column count.
    const float fit = m.char_width > 0.0f ? std::floor((m.width - 48.0f) / m.char_width) : 0.0f;
    const std::size_t columns = static_cast<std::size_t>(std::clamp(fit, 10.0f, 72.0f));
    m.lines = wrap::wrap_ranges(session.target, columns);
    m.line_pitch = 1.75f * m.line_height;
    // Four lines of height 28 have a pitch of 49 and make a block of 4 * 49 + 48 = 244.
    m.block_height = m.line_pitch * static_cast<float>(m.lines.size()) + 48.0f;
    return m;
}

std::optional<float> keyboard_key_size(float width, float height, float block_height) {
    // The rule's size draws the keyboard wider than the panel from about 800
    // to 860 points: it shrinks to fit there.
    float k = fit_key_size(std::clamp((width - 40.0f) / 15.6f, 26.0f, 52.0f), width);
    // What the text leaves for the keyboard. At a height of 640 and a block of 244 this is 246, so
    // keys of 52, which need 296.4, shrink to 43.
    const float room = (height - CHROME_HEIGHT) - block_height;
    if (KEYBOARD_ROWS_HEIGHT * k > room) {
        k = std::floor(room / KEYBOARD_ROWS_HEIGHT);
    }
    // Below 26 there is no keyboard at all. A negative `room` ends here too.
    return k >= 26.0f ? std::optional<float>(k) : std::nullopt;
}

std::optional<float> flash_age(const std::optional<KeyFlash>& flash, double now) {
    if (!flash) {
        return std::nullopt;
    }
    // A fraction of the flash's duration, not seconds: 0.07 s after the key press it is 0.2. From
    // 1 on the flash counts as over.
    const auto age = static_cast<float>((now - flash->at) / FLASH_SECONDS);
    return age < 1.0f ? std::optional<float>(age) : std::nullopt;
}

std::string clock_text(long long seconds) {
    // Negative times show as 0:00. Minutes aren't split into hours: 65 gives 1:05 and 3600 gives
    // 60:00.
    const long long s = std::max(0LL, seconds);
    std::string out = std::to_string(s / 60) + ":";
    if (s % 60 < 10) {
        out += "0";
    }
    return out + std::to_string(s % 60);
}

void typing_view(kit::Ui& ui, const GuiApp& app) {
    // Returns before the panel is opened, so begin and end stay paired.
    if (!app.tutor.drill) {
        return;
    }
    const ActiveDrill& drill = *app.tutor.drill;
    const Stage& stage = curriculum::STAGES[drill.stage];
    begin_central_panel(ui, PANEL_FILL, 28.0f, 18.0f);
    typing_layout(ui, drill, stage, stage.units[drill.unit], app.tutor.config, app.flash, ui.now);
    end_central_panel();
    // The clock has to advance while the drill runs, and a flash from the last key has to fade out
    // after it. Once both are over, no more frames are requested from here.
    if (!drill.session.finished || flash_age(app.flash, ui.now)) {
        ui.repaint->request(FRAME);
    }
}

void typing_layout(kit::Ui& ui, const ActiveDrill& drill, const Stage& stage, const Unit& unit,
                   const Config& config, const std::optional<KeyFlash>& flash, double now) {
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const float left = ImGui::GetCursorScreenPos().x;
    // Taken before anything is drawn, while the cursor is still at the panel's top; the hint is
    // placed from it at the end.
    const float bottom = ImGui::GetCursorScreenPos().y + avail.y;
    const Session& s = drill.session;
    const TypingMetrics m = typing_metrics(ui, s, avail.x, avail.y);
    const std::optional<float> key =
        config.show_keyboard ? keyboard_key_size(avail.x, avail.y, m.block_height) : std::nullopt;
    const float key_size = key.value_or(0.0f);
    // Without a keyboard its share is 0 and the text may use the space. A block taller than the
    // limit scrolls inside the child, which is at least 80 high when the block is.
    const float text_limit =
        std::max(avail.y - CHROME_HEIGHT - KEYBOARD_ROWS_HEIGHT * key_size, 80.0f);

    typing_header(ui, drill, stage, unit, compact(avail.x, avail.y));
    kit::gap(6.0f);
    // An empty target counts as done, which also avoids dividing zero by zero.
    const float done =
        s.target.empty() ? 1.0f
                         : static_cast<float>(s.typed.size()) / static_cast<float>(s.target.size());
    progress_bar(ui, AMBER, ui.animate("progress", done, 0.15f), 5.0f);
    kit::gap(12.0f);
    ImGui::BeginChild("text", ImVec2(avail.x, std::min(m.block_height, text_limit)), false,
                      ImGuiWindowFlags_NoBackground);
    typing_text(ui, m, drill);
    ImGui::EndChild();
    kit::gap(8.0f);
    next_key_prompt(ui, drill);
    kit::gap(8.0f);
    if (key) {
        KeyboardParams params;
        params.key_size = key_size;
        // With everything typed there is no next key, and the index would be past the end.
        if (s.typed.size() < s.target.size()) {
            params.next_key = s.target[s.typed.size()];
        }
        params.show_fingers = config.show_fingers;
        if (const std::optional<float> age = flash_age(flash, now)) {
            params.flash_key = flash->key;
            params.flash_age = *age;
            params.flash_correct = flash->correct;
        }
        // The maximum keeps the keyboard at the left edge, not beyond it, when it is wider than
        // the panel.
        ImGui::SetCursorScreenPos(
            ImVec2(left + std::max(0.0f, avail.x - keyboard_width(key_size)) * 0.5f,
                   ImGui::GetCursorScreenPos().y));
        draw_keyboard(ui, params);
    }
    const ImVec2 hint = kit::text_size(ui, HINT, kit::body());
    ImGui::SetCursorScreenPos(
        ImVec2(left + std::max(0.0f, avail.x - hint.x) * 0.5f, bottom - hint.y));
    hint_line(ui);
}

void typing_header(kit::Ui& ui, const ActiveDrill& drill, const Stage& stage, const Unit& unit,
                   bool compact_view) {
    const kit::TextStyle step_style = kit::strong(18.0f, AMBER);
    const float height = std::max(stat_cell_height(ui), kit::text_size(ui, "Ag", step_style).y);
    const ImRect row = kit::allocate(ImGui::GetContentRegionAvail().x, height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float centre_y = row.GetCenter().y;
    // The figures go first because their left edge sets where the items on the left are cut off.
    const float stats_left = live_stats(ui, dl, drill.session, row.Max.x, centre_y);

    // The left-hand items give way to the figures when the row is short.
    dl->PushClipRect(row.Min, ImVec2(stats_left - item_spacing_x(), row.Max.y), true);
    float x = row.Min.x;
    // Painted straight to the draw list, which doesn't move the layout cursor, so `x` is advanced
    // by hand.
    const auto item = [&](std::string_view text, const kit::TextStyle& style) {
        kit::paint_text(ui, dl, ImVec2(x, centre_y), kit::Align::LeftCenter, text, style);
        x += kit::text_size(ui, text, style).x + item_spacing_x();
    };
    item(fmt::format("{} › {} ›", stage.title, unit.title), kit::body(GREY));
    item(step_name(drill.step), step_style);
    if (drill.attempt >= 2) {
        item(fmt::format("attempt {}", drill.attempt), kit::body(GREY));
    }
    if (!compact_view) {
        item(step_hint(drill.step), kit::TextStyle{16.0f, kit::Face::Italic, GREY});
    }
    dl->PopClipRect();
}

void typing_text(kit::Ui& ui, const TypingMetrics& m, const ActiveDrill& drill) {
    const ImRect area = kit::allocate(ImGui::GetContentRegionAvail().x, m.block_height);
    const float centre_x = area.GetCenter().x;
    const ImRect card(ImVec2(centre_x - m.width * 0.5f, area.Min.y),
                      ImVec2(centre_x + m.width * 0.5f, area.Min.y + m.block_height));
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // The 4 extra points leave room around the card's edge. Intersecting with the current clip
    // keeps a scrolled card inside the child.
    dl->PushClipRect(ImVec2(card.Min.x - 4.0f, card.Min.y - 4.0f),
                     ImVec2(card.Max.x + 4.0f, card.Max.y + 4.0f), true);
    kit::fill_rect(ui, dl, card, CARD_FILL, 16.0f);
    kit::stroke_rect_inside(ui, dl, card, FAINT_WHITE, 16.0f, 1.0f);

    std::size_t longest = m.lines.empty() ? 1 : 0;
    for (const auto& [start, end] : m.lines) {
        longest = std::max(longest, end - start);
    }
    // Lines share one left edge, and the longest of them is centred: 60 characters of 14 start 420
    // left of the middle.
    const float left = centre_x - m.char_width * static_cast<float>(longest) * 0.5f;
    const auto line_top = [&](std::size_t j) {
        return card.Min.y + m.top_pad + static_cast<float>(j) * m.line_pitch;
    };

    const Session& s = drill.session;
    const std::size_t n = s.typed.size();
    // Starts just past the end of the last line, where the caret belongs when the text is
    // complete. The search below replaces this when some line holds position `n`; ranges exclude
    // their end.
    std::size_t caret_line = m.lines.empty() ? 0 : m.lines.size() - 1;
    std::size_t caret_column = m.lines.empty() ? 0 : m.lines.back().second - m.lines.back().first;
    for (std::size_t j = 0; j < m.lines.size(); ++j) {
        if (m.lines[j].first <= n && n < m.lines[j].second) {
            caret_line = j;
            caret_column = n - m.lines[j].first;
            break;
        }
    }
    const float cx =
        ui.animate("cursor_x", left + static_cast<float>(caret_column) * m.char_width, 0.07f);
    const float cy = ui.animate("cursor_y", line_top(caret_line), 0.07f);
    // Filled before the text, so that the character at the caret is painted on top of it.
    kit::fill_rect(ui, dl,
                   ImRect(ImVec2(cx - 2.0f, cy - 4.0f),
                          ImVec2(cx + m.char_width + 2.0f, cy + m.line_height + 4.0f)),
                   AMBER, 5.0f);

    kit::TextStyle style = m.font;
    for (std::size_t j = 0; j < m.lines.size(); ++j) {
        const float top = line_top(j);
        for (std::size_t i = m.lines[j].first; i < m.lines[j].second; ++i) {
            const char32_t want = s.target[i];
            const ImVec2 at(left + static_cast<float>(i - m.lines[j].first) * m.char_width, top);
            const bool wrong = i < n && s.typed[i] != want;
            // A space has no glyph to turn red, so a mistyped one is shown by filling its cell.
            if (wrong && want == U' ') {
                kit::fill_rect(ui, dl,
                               ImRect(at, ImVec2(at.x + m.char_width, at.y + m.line_height)),
                               at_opacity(RED, 0.6f), 3.0f);
                continue;
            }
            if (want == U' ') {
                continue;
            }
            if (wrong) {
                const float y = top + m.line_height + 2.0f;
                kit::line(ui, dl, ImVec2(at.x, y), ImVec2(at.x + m.char_width, y), RED, 2.0f);
            }
            // With n = 5, character 5 is black on the caret, those from 6 on are grey, and 0 to 4
            // are red or plain by whether they were typed right.
            style.colour = i == n ? BLACK : i > n ? GREY : wrong ? RED : TEXT;
            kit::paint_text(ui, dl, at, kit::Align::TopLeft, utf8::encode(want), style);
        }
    }
    dl->PopClipRect();
}

void next_key_prompt(kit::Ui& ui, const ActiveDrill& drill) {
    constexpr float CHIP = 30.0f;
    const kit::TextStyle grey = kit::body(GREY);
    const float label_height = kit::text_size(ui, "Next", grey).y;
    const Session& s = drill.session;
    const bool more = s.typed.size() < s.target.size();
    // Depends on the panel's width alone, so the prompt doesn't shift as the key and finger name
    // change. Rounded to 1/32 point: a width of 801.1 gives 220.55, which becomes 220.5625.
    const float blank =
        std::round(std::max(ImGui::GetContentRegionAvail().x - 360.0f, 0.0f) * 0.5f * 32.0f) /
        32.0f;
    kit::Row row = kit::begin_row(more ? std::max(CHIP, label_height) : label_height);
    kit::row_next(row, label_height);
    ImGui::GetCurrentWindow()->DC.CursorPos.x += blank;
    // Leaves before `s.target` is indexed below, which would be past the end here.
    if (!more) {
        kit::label(ui, "Done", grey);
        return;
    }
    kit::label(ui, s.started ? "Next" : "Start typing when ready. Next", grey);
    const char32_t next = s.target[s.typed.size()];
    kit::row_next(row, CHIP);
    key_chip(ui, next, AMBER, BLACK, CHIP);
    // A character the lookup doesn't know gets its chip but no finger name.
    if (const auto finger = keyboard::lookup(next)) {
        std::string name(keyboard::finger_name(finger->first));
        if (finger->second) {
            name += " with shift";
        }
        kit::row_label(ui, row, name, grey);
    }
}

// typing_layout measures the same text in the same style to centre it, so change both together.
void hint_line(kit::Ui& ui) {
    kit::label(ui, HINT, kit::body(GREY));
}

} // namespace tessary::gui
