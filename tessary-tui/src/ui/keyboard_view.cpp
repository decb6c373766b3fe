/*
 * Builds the on-screen keyboard as styled text lines and paints them through a Paragraph. One
 * lookup of the target character decides the lit key, the Shift key to hold and which legends the
 * caps carry. Nothing is kept between calls, so the look depends on the view alone.
 */
#include "keyboard_view.h"

#include "keyboard.h"
#include "palette.h"
#include "paragraph.h"
#include "utf8.h"

namespace tessary::ui {

namespace {

// One indent per key row, so keyboard::ROWS may not have more than four rows.
constexpr int INDENT[4] = {0, 2, 3, 4};

const Style LIT = style::on(palette::BLACK, palette::YELLOW, BOLD);
const Style PLAIN = style::on(palette::BASIC_GREY, palette::KEY_FACE);

} // namespace

std::vector<Line> keyboard_lines(const KeyboardView& view) {
    std::optional<std::pair<std::uint8_t, bool>> hit;
    if (view.target) {
        hit = keyboard::lookup(*view.target);
    }
    const bool shift = hit && hit->second;

    std::vector<Line> lines;
    for (std::size_t r = 0; r < keyboard::ROWS.size(); ++r) {
        Line line;
        line.alignment = Alignment::Center;
        line.spans.reserve(1 + 2 * keyboard::ROWS[r].size());
        line.spans.push_back(Span{std::string(static_cast<std::size_t>(INDENT[r]), ' '), {}});
        for (const KeyCap& key : keyboard::ROWS[r]) {
            Style st;
            std::optional<Colour> heat;
            // A key matches by either of its characters, so 'a' and 'A' light the same cap. A
            // target the lookup does not know lights no key here.
            bool is_target =
                hit && view.target && (key.base == *view.target || key.shifted == *view.target);
            // An empty std::function throws when called, hence the test first. The target beats
            // heat, heat beats finger colours, and the plain face comes last.
            if (!is_target && view.heat) {
                heat = view.heat(key.base);
            }
            if (is_target) {
                st = LIT;
            } else if (heat) {
                st = style::on(palette::BLACK, *heat);
            } else if (view.finger_colours) {
                st = style::on(palette::WHITE, palette::FINGER[key.finger % 9]);
            } else {
                st = PLAIN;
            }
            char32_t legend = shift ? key.shifted : key.base;
            std::string cap = " ";
            cap += utf8::encode(legend);
            cap += ' ';
            line.spans.push_back(Span{std::move(cap), st});
            line.spans.push_back(Span{" ", {}});
        }
        lines.push_back(std::move(line));
    }

    // Fingers 0 to 3 call for the right Shift and higher numbers for the left: a capital typed
    // with finger 1 lights the right one. hit is set whenever shift is true, so it can be read
    // here.
    const bool left_shift = shift && hit->first >= 4;
    const bool right_shift = shift && hit->first <= 3;
    Style space = PLAIN;
    if (view.target && *view.target == U' ') {
        space = LIT;
    } else if (view.finger_colours) {
        space = style::on(palette::WHITE, palette::DIM);
    }
    Line bottom;
    bottom.alignment = Alignment::Center;
    bottom.spans = {
        Span{" shift ", left_shift ? LIT : PLAIN},  Span{"      ", {}},
        Span{"         space         ", space},     Span{"      ", {}},
        Span{" shift ", right_shift ? LIT : PLAIN},
    };
    lines.push_back(std::move(bottom));
    return lines;
}

void render_keyboard(Buffer& buf, const Rect& area, const KeyboardView& view) {
    Paragraph p;
    p.lines = keyboard_lines(view);
    p.alignment = Alignment::Center;
    p.render(buf, area);
}

} // namespace tessary::ui
