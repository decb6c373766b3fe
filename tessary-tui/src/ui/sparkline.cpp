/*
 * Draws values as vertical bars, scaled so that the largest one shown fills the height. Values
 * beyond the area's width are ignored, for the scale as well.
 */
#include "sparkline.h"

#include <algorithm>

namespace tessary::ui {

void render_sparkline(Buffer& buf, const Rect& area, std::span<const std::uint64_t> values,
                      const Style& style) {
    static constexpr char32_t EIGHTHS[] = {U' ', U'▁', U'▂', U'▃', U'▄', U'▅', U'▆', U'▇'};
    if (area.empty() || values.empty()) {
        return;
    }
    std::size_t n = std::min(values.size(), static_cast<std::size_t>(area.width));
    std::uint64_t top = *std::max_element(values.begin(), values.begin() + n);
    if (top == 0) {
        return;
    }
    const std::uint64_t rows = static_cast<std::uint64_t>(area.height);
    for (std::size_t i = 0; i < n; ++i) {
        // Adding top before dividing by 2 * top rounds to nearest in integers. With 2 rows and a
        // top of 10, value 3 gives (96 + 10) / 20 = 5 eighths. The product must fit 64 bits.
        std::uint64_t eighths = (values[i] * rows * 16 + top) / (2 * top);
        int x = area.x + static_cast<int>(i);
        for (int y = area.bottom() - 1; y >= area.y && eighths > 0; --y) {
            if (eighths >= 8) {
                buf.put(x, y, U'█', style);
                eighths -= 8;
            } else {
                buf.put(x, y, EIGHTHS[eighths], style);
                eighths = 0;
            }
        }
    }
}

} // namespace tessary::ui
