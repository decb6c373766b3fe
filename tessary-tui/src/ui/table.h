// Rows of cells in columns.
#pragma once

#include <optional>
#include <vector>

#include "block.h"
#include "buffer.h"
#include "layout.h"
#include "text.h"

namespace tessary::ui {

struct Table {
    std::optional<std::vector<Line>> header; // drawn first, each cell with `header_style`
    Style header_style;
    std::vector<std::vector<Line>> rows; // one row high each, from the first
    std::vector<Constraint> widths;      // split over the width less the spacing (layout.h)
    int column_spacing = 1;              // blank columns between two columns
    std::optional<Block> block;

    // Cells are drawn left-aligned, not wrapped, cut at their column's width;
    // rows that do not fit below the header are not drawn.
    void render(Buffer& buf, const Rect& area) const;
};

} // namespace tessary::ui
