/*
 * Draws a frame through Buffer::put and works out the area it leaves for content. Both sides count
 * the border as one cell per edge, so they must change together.
 */
#include "block.h"

#include "paragraph.h"

namespace tessary::ui {

Rect Block::inner(const Rect& area) const {
    int b = borders ? 1 : 0;
    // The margins go in as left, top, right, bottom, which is not the order of Padding's fields.
    return area.inset(b + padding.left, b + padding.top, b + padding.right, b + padding.bottom);
}

void Block::render(Buffer& buf, const Rect& area) const {
    if (area.empty()) {
        return;
    }
    if (borders) {
        int x1 = area.right() - 1;
        int y1 = area.bottom() - 1;
        for (int x = area.x + 1; x < x1; ++x) {
            buf.put(x, area.y, U'─', border_style);
            buf.put(x, y1, U'─', border_style);
        }
        for (int y = area.y + 1; y < y1; ++y) {
            buf.put(area.x, y, U'│', border_style);
            buf.put(x1, y, U'│', border_style);
        }
        buf.put(area.x, area.y, U'┌', border_style);
        buf.put(x1, area.y, U'┐', border_style);
        buf.put(area.x, y1, U'└', border_style);
        buf.put(x1, y1, U'┘', border_style);
    }
    if (title) {
        int b = borders ? 1 : 0;
        // A bordered width of 10 leaves the title 8 columns; a width of 2 leaves none, and the
        // title is skipped.
        Rect row{area.x + b, area.y, area.width - 2 * b, 1};
        if (!row.empty()) {
            render_line(buf, row, *title, Alignment::Left);
        }
    }
}

} // namespace tessary::ui
