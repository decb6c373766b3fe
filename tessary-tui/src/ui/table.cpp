/*
 * Lays out one set of column rectangles, then draws the header and rows through a shared closure
 * that moves y down a row each time. Cells go through render_line, so they are never wrapped.
 */
#include "table.h"

#include <algorithm>

#include "paragraph.h"

namespace tessary::ui {

void Table::render(Buffer& buf, const Rect& area) const {
    Rect inner = area;
    if (block) {
        block->render(buf, area);
        inner = block->inner(area);
    }
    // Without this check, widths.size() - 1 below would wrap around on an empty list.
    if (inner.empty() || widths.empty()) {
        return;
    }
    int gaps = column_spacing * static_cast<int>(widths.size() - 1);
    Rect cols_area{inner.x, inner.y, std::max(0, inner.width - gaps), 1};
    std::vector<Rect> cols = split(cols_area, Direction::Horizontal, widths);
    // The split ran on the width without gaps, so column i moves right by i gaps.
    for (std::size_t i = 0; i < cols.size(); ++i) {
        cols[i].x += column_spacing * static_cast<int>(i);
    }
    int y = inner.y;
    auto draw = [&](const std::vector<Line>& cells, const Style& extra) {
        for (std::size_t i = 0; i < cells.size() && i < cols.size(); ++i) {
            Line line = cells[i];
            line.style = line.style.patch(extra);
            // The intersection keeps a column that runs past the panel from drawing over its
            // border.
            render_line(buf, Rect{cols[i].x, y, cols[i].width, 1}.intersect(inner), line,
                        Alignment::Left);
        }
        ++y;
    };
    if (header && y < inner.bottom()) {
        draw(*header, header_style);
    }
    for (const auto& row : rows) {
        if (y >= inner.bottom()) {
            break;
        }
        draw(row, Style{});
    }
}

} // namespace tessary::ui
