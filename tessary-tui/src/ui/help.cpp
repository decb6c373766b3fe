// The help box: how the course works, the keys, and where progress is kept.
#include <algorithm>

#include <fmt/format.h>

#include "app.h"
#include "draw.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "progress.h"
#include "settings.h"
#include "widgets.h"

namespace tessary::ui {

void draw_help(Buffer& buf, const Rect& area, const TuiApp&) {
    Paragraph p;
    p.block = panel("Help");
    p.wrap = Wrap::Untrimmed;
    p.lines = {
        Line("How it works", style::mods(BOLD)),
        Line(),
        Line("Each unit teaches one key. You meet it, blend it with the keys you"),
        Line("know, type real words with it, then pass a checkpoint to unlock the"),
        Line("next key. Finishing every unit in a stage earns a badge and opens"),
        Line("the next stage."),
        Line(),
        Line("Wrong keys turn red; Backspace fixes them. Accuracy counts every"),
        Line("keystroke, so slow down until it is above 95% and let speed follow."),
        Line(),
        Line("Keys", style::mods(BOLD)),
        Line("Enter start   Tab new text   Esc back   Ctrl+W delete word"),
        Line("F1 keyboard   F2 finger colours   o settings   s stats   Ctrl+C quit"),
        Line(),
        Line(fmt::format("Profile: {}", path_text(Profile::path())), style::fg(palette::GREY)),
    };

    // The lines are broken for a wider box than the terminal allows, so the box
    // grows downwards to every row they wrap onto, as far as the terminal goes.
    const int width = std::min(area.width, 66);
    const int inner_width = p.block->inner(Rect{0, 0, width, 1}).width;
    const Rect box = centred(area, width, std::min(area.height, p.rows(inner_width) + 2));
    buf.clear(box);
    p.render(buf, box);
}

} // namespace tessary::ui
