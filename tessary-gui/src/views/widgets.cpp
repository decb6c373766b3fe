/*
 * Paints the on-screen keyboard and the small controls that go with it, in immediate mode: a call
 * takes its space at the ImGui cursor and draws in the same pass, and nothing is kept between
 * frames. draw_keyboard turns next_key into a finger and a shift flag through keyboard::lookup,
 * picks a fill and label colour for each key, and hands them to draw_key, which lays the flash and
 * the marked ring on top. Movement comes from ui.now alone. The size functions use the same
 * constants as the painting, so the two have to change together.
 */
#include "views/widgets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "keyboard.h"
#include "kit/paint.h"
#include "kit/row.h"
#include "utf8.h"
#include "views/palette.h"

namespace tessary::gui {

namespace {

// With this gap, keys and rows step by 1.14 key sizes; at key size 34 the gap is 4.76 and the step
// 38.76.
constexpr float GAP = 0.14f;         // of the key size
constexpr float SHIFT_WIDTH = 1.75f; // of the key size
// Left indent of each row in key sizes. draw_keyboard indexes this by row number, so it needs an
// entry for every row in keyboard::ROWS.
constexpr std::array<float, 4> ROW_OFFSET = {0.0f, 0.5f, 0.75f, 1.25f};
constexpr kit::Rgba KEY_OUTLINE = kit::premul(14, 14, 14, 14);
constexpr kit::Rgba CHIP_OUTLINE = kit::premul(18, 18, 18, 18);
// Room around a pill's word: left, top, right, bottom.
const ImVec4 PILL_MARGIN(8, 3, 8, 3);
// The least size of the big button, and its text.
const ImVec2 BIG_BUTTON_MIN(140.0f, 42.0f);
const kit::TextStyle BIG_BUTTON_TEXT = kit::strong(17.0f, BLACK);

// Key fills by finger; the hands mirror each other and the thumb is plain.
constexpr std::array<kit::Rgba, 9> FINGER_FILL = {
    kit::rgb(92, 74, 122),
    kit::rgb(62, 86, 122),
    kit::rgb(58, 102, 88),
    kit::rgb(116, 95, 51),
    KEY_GREY,
    kit::rgb(116, 95, 51),
    kit::rgb(58, 102, 88),
    kit::rgb(62, 86, 122),
    kit::rgb(92, 74, 122),
};

struct KeyLook {
    kit::Rgba fill;
    kit::Rgba label;
};

ImRect rect_at(float x, float y, float w, float h) {
    return ImRect(ImVec2(x, y), ImVec2(x + w, y + h));
}

// A w by h rectangle centred on c.
ImRect centred(ImVec2 c, float w, float h) {
    return rect_at(c.x - w * 0.5f, c.y - h * 0.5f, w, h);
}

bool flashes(const KeyboardParams& params, char32_t key) {
    if (!params.flash_key) {
        return false;
    }
    const char32_t f = *params.flash_key;
    // A typed capital flashes its letter key.
    return f == key || (f >= U'A' && f <= U'Z' && key == f - U'A' + U'a');
}

bool is_marked(const KeyboardParams& params, char32_t key) {
    return std::find(params.marked.begin(), params.marked.end(), key) != params.marked.end();
}

// The first rule that applies wins: the next key's pulse, then heat, then finger colour, then
// plain grey. The heat function is tested before the call because calling an empty std::function
// throws, and a key for which it returns nothing falls through to the later rules.
KeyLook table_key_look(const KeyboardParams& params, const KeyCap& cap, bool pulses,
                       kit::Rgba pulse) {
    if (pulses) {
        return {pulse, BLACK};
    }
    if (params.heat) {
        if (const std::optional<kit::Rgba> heat = params.heat(cap.base)) {
            return {*heat, BLACK};
        }
    }
    if (params.show_fingers) {
        return {FINGER_FILL[std::min<std::size_t>(cap.finger, 8)], TEXT};
    }
    return {KEY_GREY, TEXT};
}

KeyLook bottom_key_look(bool lit, kit::Rgba pulse) {
    return lit ? KeyLook{pulse, BLACK} : KeyLook{KEY_GREY, GREY};
}

} // namespace

// 1.75 + 13 * 1.14 makes 16.57 key sizes, so a key size of 34 gives a width of about 563.
float keyboard_width(float a) {
    return SHIFT_WIDTH * a + 13.0f * (a + GAP * a);
}

// Five rows have only four gaps between them, so the last gap is taken off: 5.56 key sizes, or
// about 189 at key size 34.
float keyboard_height(float a) {
    return 5.0f * (a + GAP * a) - GAP * a;
}

// The width grows in proportion to the key size, so the width at size 1 serves as the divisor: a
// room of 400 allows 400 / 16.57, about 24.1. A negative room gives 0, and the size never grows
// beyond key_size.
float fit_key_size(float key_size, float room) {
    return std::max(0.0f, std::min(key_size, room / keyboard_width(1.0f)));
}

void draw_key(kit::Ui& ui, ImDrawList* dl, const KeyboardParams& params, const ImRect& r,
              kit::Rgba fill, kit::Rgba label_colour, std::string_view label,
              std::optional<char32_t> key) {
    const float a = params.key_size;
    const float radius = std::min(255.0f, std::trunc(0.16f * a));
    kit::fill_rect(ui, dl, r, fill, radius);
    kit::stroke_rect_inside(ui, dl, r, KEY_OUTLINE, radius, 1.0f);
    if (!label.empty()) {
        // The length is in bytes, so a single ASCII character gets the large size and a word such
        // as "shift" the small one: 14.28 against 9.52 at key size 34.
        const float size = (label.size() == 1 ? 0.42f : 0.28f) * a;
        kit::paint_text(ui, dl, r.GetCenter(), kit::Align::Center, label,
                        kit::sized(size, label_colour));
    }
    // Painted after the label, at no more than 0.8 opacity, so that the label still shows through.
    // The flash fades in a straight line: age 0.25 gives 0.6, and from age 1 nothing is drawn.
    if (key && flashes(params, *key)) {
        const float k = 0.8f * std::clamp(1.0f - params.flash_age, 0.0f, 1.0f);
        if (k > 0.0f) {
            kit::fill_rect(ui, dl, r, kit::at_opacity(params.flash_correct ? GREEN : RED, k),
                           radius);
        }
    }
    if (key && is_marked(params, *key)) {
        // A 2.5 wide stroke outside the key grown by 3 on every side: its
        // centre line lies 1.25 further out.
        constexpr float width = 2.5f;
        constexpr float out = 3.0f + width * 0.5f;
        const ImRect ring(ImVec2(r.Min.x - out, r.Min.y - out),
                          ImVec2(r.Max.x + out, r.Max.y + out));
        // The opacity swings between 0.1 and 1.0, about once every 2.1 seconds.
        const float k = static_cast<float>(0.55 + 0.45 * std::sin(3.0 * ui.now));
        kit::stroke_rect(ui, dl, ring, kit::at_opacity(AMBER, k),
                         std::min(255.0f, std::trunc(0.22f * a)) + width * 0.5f, width);
    }
}

void draw_keyboard(kit::Ui& ui, const KeyboardParams& params) {
    const float a = params.key_size;
    const float g = GAP * a;
    const float p = a + g;
    const ImRect area = kit::allocate(keyboard_width(a), keyboard_height(a));
    const float x0 = area.Min.x;
    const float y0 = area.Min.y;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(area.Min, area.Max, true);

    // Finger number and whether shift is needed. It stays empty when there is no next key or the
    // lookup does not find it, and then nothing pulses; the later reads of *params.next_key rely
    // on that check.
    std::optional<std::pair<std::uint8_t, bool>> next;
    if (params.next_key) {
        next = keyboard::lookup(*params.next_key);
    }
    const bool shifted = next && next->second;
    const kit::Rgba pulse =
        kit::at_opacity(AMBER, static_cast<float>(0.8 + 0.2 * std::sin(5.0 * ui.now)));

    for (std::size_t r = 0; r < keyboard::ROWS.size(); ++r) {
        const std::span<const KeyCap> row = keyboard::ROWS[r];
        for (std::size_t i = 0; i < row.size(); ++i) {
            const KeyCap& cap = row[i];
            const ImRect key = rect_at(x0 + ROW_OFFSET[r] * a + static_cast<float>(i) * p,
                                       y0 + static_cast<float>(r) * p, a, a);
            const bool pulses =
                next && (*params.next_key == cap.base || *params.next_key == cap.shifted);
            const KeyLook look = table_key_look(params, cap, pulses, pulse);
            // When the next character needs shift, the whole board shows its shifted characters.
            // The base character is still passed as the key, because flashes and marks are matched
            // against it.
            draw_key(ui, dl, params, key, look.fill, look.label,
                     utf8::encode(shifted ? cap.shifted : cap.base), cap.base);
            if (cap.base == U'f' || cap.base == U'j') {
                // The home bumps the fingers find without looking.
                const ImRect bump =
                    centred(ImVec2(key.GetCenter().x, key.Max.y - 0.16f * a), 0.3f * a, 0.05f * a);
                kit::fill_rect(ui, dl, bump, kit::at_opacity(look.label, 0.7f), 2.0f);
            }
        }
    }

    const float y = y0 + 4.0f * p;
    const float shift_w = SHIFT_WIDTH * a;
    // The shift key of the other hand lights up: fingers 4 and above call for the left one,
    // fingers 0 to 3 for the right one. The test of shifted comes first and guards the read of
    // next.
    const KeyLook left = bottom_key_look(shifted && next->first >= 4, pulse);
    draw_key(ui, dl, params, rect_at(x0, y, shift_w, a), left.fill, left.label, "shift",
             std::nullopt);
    const float right_edge = x0 + 13.0f * p + 0.5f * a - g;
    const KeyLook right = bottom_key_look(shifted && next->first <= 3, pulse);
    draw_key(ui, dl, params, rect_at(right_edge - shift_w, y, shift_w, a), right.fill, right.label,
             "shift", std::nullopt);
    // The bar runs from 3.5 steps to 10 steps, less the closing gap. Unlike the shift keys it
    // passes a key, so it can flash and carry a ring.
    const KeyLook space = bottom_key_look(next && *params.next_key == U' ', pulse);
    draw_key(ui, dl, params, rect_at(x0 + 3.5f * p, y, 6.5f * p - g, a), space.fill, space.label,
             "", U' ');

    dl->PopClipRect();
}

void key_chip(kit::Ui& ui, char32_t c, kit::Rgba fill, kit::Rgba text, float side) {
    const ImRect q = kit::allocate(side, side);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    kit::fill_rect(ui, dl, q, fill, 8.0f);
    kit::stroke_rect_inside(ui, dl, q, CHIP_OUTLINE, 8.0f, 1.0f);
    // A space has no visible glyph, so a bar stands for it: 22 by 3.52 on a chip of side 44.
    if (c == U' ') {
        kit::fill_rect(ui, dl, centred(q.GetCenter(), 0.5f * side, 0.08f * side), text, 2.0f);
    } else {
        kit::paint_text(ui, dl, q.GetCenter(), kit::Align::Center, utf8::encode(c),
                        kit::sized(0.5f * side, text));
    }
}

void progress_bar(kit::Ui& ui, kit::Rgba colour, float fraction, float height) {
    const ImRect track = kit::allocate(ImGui::GetContentRegionAvail().x, height);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    kit::fill_rect(ui, dl, track, KEY_GREY, 3.0f);
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    if (f > 0.0f) {
        kit::fill_rect(ui, dl, rect_at(track.Min.x, track.Min.y, f * track.GetWidth(), height),
                       colour, 3.0f);
    }
}

void unit_key_chips(kit::Ui& ui, std::span<const char32_t> keys) {
    constexpr float side = 44.0f;
    kit::Row row = kit::begin_row(side);
    kit::row_label(ui, row, "New", kit::body(GREY));
    for (std::size_t i = 0; i < std::min<std::size_t>(8, keys.size()); ++i) {
        kit::row_next(row, side);
        key_chip(ui, keys[i], AMBER, BLACK, side);
    }
    // Without keys the row ends after "New"; keys.front() below must not be called on an empty
    // span.
    if (keys.empty()) {
        return;
    }
    if (const auto found = keyboard::lookup(keys.front())) {
        std::string line(keyboard::finger_name(found->first));
        if (found->second) {
            line += ", with shift";
        }
        kit::row_label(ui, row, line, kit::body(GREY));
    }
}

void pill(kit::Ui& ui, std::string_view text, kit::Rgba colour, kit::Rgba fill) {
    const kit::FrameStyle frame{fill, {}, 0.0f, 6.0f, PILL_MARGIN};
    kit::begin_frame(ui, frame);
    kit::label(ui, text, kit::strong(16.0f, colour));
    kit::end_frame(ui, frame);
}

// Uses the same text style and margins as pill, so a word measuring 40 by 19 gives 56 by 25.
ImVec2 pill_size(const kit::Ui& ui, std::string_view text) {
    const ImVec2 t = kit::text_size(ui, text, kit::strong(16.0f));
    return ImVec2(t.x + PILL_MARGIN.x + PILL_MARGIN.z, t.y + PILL_MARGIN.y + PILL_MARGIN.w);
}

bool big_button(kit::Ui& ui, const char* id, std::string_view label) {
    return kit::button(ui, id, label, BIG_BUTTON_TEXT,
                       kit::ButtonLook{AMBER, 10.0f, BIG_BUTTON_MIN});
}

// Passes the same text style and least size as big_button; if the two differed, a button placed by
// this size would sit off its mark.
ImVec2 big_button_size(const kit::Ui& ui, std::string_view label) {
    return kit::button_size(ui, label, BIG_BUTTON_TEXT, BIG_BUTTON_MIN);
}

} // namespace tessary::gui
