// The unit intro shown before a unit's first step.
#include <algorithm>

#include <fmt/format.h>

#include "app.h"
#include "curriculum.h"
#include "draw.h"
#include "keyboard.h"
#include "keyboard_view.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "utf8.h"
#include "widgets.h"

namespace tessary::ui {

// Draws nothing without a drill, since stage, unit and keys are read from it. The box is filled
// first and the keyboard goes below it if rows remain.
void draw_intro(Buffer& buf, const Rect& area, const TuiApp& app) {
    if (!app.tutor.drill) {
        return;
    }
    const ActiveDrill& d = *app.tutor.drill;
    const Stage& stage = curriculum::STAGES[d.stage];
    const Unit& unit = stage.units[d.unit];
    // The keys are UTF-8 text, so they are decoded to be indexed by character and not by byte.
    const std::vector<char32_t> keys = utf8::decode(unit.keys);

    const Rect box = centred(area, std::min(area.width, 72), std::min(area.height, 22));
    buf.clear(box);
    Paragraph p;
    p.block = panel(unit.title);
    p.wrap = Wrap::Trimmed;
    p.lines.push_back(
        Line(fmt::format("{} › {}", stage.title, unit.title), style::fg(palette::GREY)));
    // The stage's own introduction appears with its first unit alone.
    if (d.unit == 0) {
        p.lines.emplace_back();
        p.lines.push_back(Line(std::string(stage.intro), style::fg(palette::YELLOW)));
    }
    p.lines.emplace_back();
    p.lines.push_back(Line(std::string(unit.intro)));
    p.lines.emplace_back();
    if (!keys.empty()) {
        p.lines.push_back(key_chips("New key: ", keys, palette::YELLOW));
        // The finger is told for the first key alone, and left out when the lookup finds none.
        if (auto key = keyboard::lookup(keys[0])) {
            p.lines.push_back(Line(fmt::format("Finger: {}{}", keyboard::finger_name(key->first),
                                               key->second ? " with shift" : ""),
                                   style::fg(palette::GREY)));
        }
        p.lines.emplace_back();
    }
    p.lines.push_back(Line({
        Span{"Steps: ", style::fg(palette::GREY)},
        Span{"Meet the key → Blend → Real words → Checkpoint", {}},
    }));
    p.lines.push_back(Line("Each step needs 92% accuracy to move on; the checkpoint needs 95% and "
                           "a steady new key.",
                           style::fg(palette::GREY)));
    p.lines.emplace_back();
    p.lines.push_back(Line("Press any key to begin.", style::fg(palette::YELLOW, BOLD)));
    const Rect inner = p.block->inner(box);
    // Has to follow the last added line, as it works on the lines already in the paragraph.
    p.drop_blank_lines_beyond(inner.width, inner.height);
    p.render(buf, box);

    const int below = box.bottom();
    // One blank row and the keyboard's five must fit below the box. In an area from row 0 and 33
    // rows high, the 22-row box starts at 5 and ends at 27, and 27 + 6 = 33 just fits; at 32 rows
    // the keyboard is left out.
    if (below + 1 + 5 <= area.bottom()) {
        KeyboardView view;
        if (!keys.empty()) {
            view.target = keys[0];
        }
        view.finger_colours = app.tutor.config.show_fingers;
        render_keyboard(buf, Rect{area.x, below + 1, area.width, 5}, view);
    }
}

} // namespace tessary::ui
