// Stand-ins for the statistics, settings and help screens until they are
// built: a titled box and the way back.
#include <array>

#include "draw.h"
#include "layout.h"
#include "paragraph.h"
#include "widgets.h"

namespace tessary::ui {

namespace {

void placeholder(Buffer& buf, const Rect& area, std::string_view title) {
    Rect box = centred(area, std::min(area.width, 66), 7);
    buf.clear(box);
    Block block = panel(title);
    block.render(buf, box);
    Rect inner = block.inner(box);
    std::vector<Rect> bands =
        split(inner, Direction::Vertical, {Constraint::min(1), Constraint::length(1)});
    Paragraph p;
    p.lines = {Line(""), Line("This screen is not ready yet.")};
    p.alignment = Alignment::Center;
    p.render(buf, bands[0]);
    const std::array<Hint, 1> hints = {Hint{"Esc", "back"}};
    render_hints(buf, bands[1], hints);
}

} // namespace

void draw_stats(Buffer& buf, const Rect& area, const TuiApp&) {
    placeholder(buf, area, "Statistics");
}

void draw_settings(Buffer& buf, const Rect& area, const TuiApp&) {
    placeholder(buf, area, "Settings");
}

void draw_help(Buffer& buf, const Rect& area, const TuiApp&) {
    placeholder(buf, area, "Help");
}

} // namespace tessary::ui
