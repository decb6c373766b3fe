// The help box: how the course works, the keys, and where progress is kept.
#include <algorithm>
#include <array>
#include <string_view>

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

namespace {

// Each key with what it does, never broken between rows.
constexpr std::array<std::string_view, 9> KEYS = {
    "Enter start",       "Tab new text", "Esc back", "Ctrl+W delete word", "F1 keyboard",
    "F2 finger colours", "o settings",   "s stats",  "Ctrl+C quit",
};

} // namespace

void draw_help(Buffer& buf, const Rect& area, const TuiApp&) {
    Line keys;
    for (std::string_view k : KEYS) {
        if (!keys.spans.empty()) {
            keys.spans.push_back(Span{"   ", {}});
        }
        keys.spans.push_back(Span{std::string(k), {}, true});
    }
    Paragraph p;
    p.block = panel("Help");
    p.wrap = Wrap::Untrimmed;
    // Paragraphs wrapped at the box's width, evenly, so no word is left alone
    // on a row of its own.
    p.even = true;
    p.lines = {
        Line("How it works", style::mods(BOLD)),
        Line(),
        Line("Each unit teaches one key. You meet it, blend it with the keys you know, type "
             "real words with it, then pass a checkpoint to unlock the next key. Finishing "
             "every unit in a stage earns a badge and opens the next stage."),
        Line(),
        Line("Wrong keys turn red; Backspace fixes them. Accuracy counts every keystroke, so "
             "slow down until it is above 95% and let speed follow."),
        Line(),
        Line("Keys", style::mods(BOLD)),
        std::move(keys),
        Line(),
        Line(fmt::format("Profile: {}", path_text(Profile::path())), style::fg(palette::GREY)),
    };

    const int width = std::min(area.width, 66);
    const int inner_width = p.block->inner(Rect{0, 0, width, 1}).width;
    p.drop_blank_lines_beyond(inner_width, area.height - 2);
    const Rect box = centred(area, width, std::min(area.height, p.rows(inner_width) + 2));
    buf.clear(box);
    p.render(buf, box);
}

} // namespace tessary::ui
