// A bar chart of one column per value, in eighths of a row.
#pragma once

#include <cstdint>
#include <span>

#include "buffer.h"

namespace tessary::ui {

// Draws the first `area.width` values from the left, bars growing up from the
// bottom row. A bar's height in eighths of a row is
// round(value * rows * 8 / largest value) (halves rounded up): whole rows
// show "█", the rest one of "▁▂▃▄▅▆▇". The largest value fills the area's
// height; with all values 0 nothing is drawn.
void render_sparkline(Buffer& buf, const Rect& area, std::span<const std::uint64_t> values,
                      const Style& style);

} // namespace tessary::ui
