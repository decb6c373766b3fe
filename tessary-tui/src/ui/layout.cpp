/*
 * Turns sizes into rectangles with whole-cell arithmetic. Splitting collects what the bands ask
 * for, evens out the difference from the total, and then places them one after another; placing
 * comes last because it relies on the corrected sizes. Centring stands apart and fits a single
 * box.
 */
#include "layout.h"

#include <algorithm>

namespace tessary::ui {

std::vector<Rect> split(const Rect& area, Direction direction,
                        std::span<const Constraint> constraints) {
    const bool vertical = direction == Direction::Vertical;
    const int total = vertical ? area.height : area.width;
    std::vector<int> sizes;
    sizes.reserve(constraints.size());
    int sum = 0;
    int first_min = -1;
    for (const Constraint& c : constraints) {
        int ask = 0;
        switch (c.kind) {
        case Constraint::Kind::Length:
        case Constraint::Kind::Min:
            ask = std::max(0, c.value);
            break;
        case Constraint::Kind::Percentage:
            // The division rounds down: two bands of 50% over 81 cells ask for 40 each, and the
            // spare cell makes the last one 41.
            ask = total * std::max(0, c.value) / 100;
            break;
        }
        if (c.kind == Constraint::Kind::Min && first_min < 0) {
            first_min = static_cast<int>(sizes.size());
        }
        sizes.push_back(ask);
        sum += ask;
    }
    if (sizes.empty()) {
        return {};
    }
    if (sum < total) {
        std::size_t to = first_min >= 0 ? static_cast<std::size_t>(first_min) : sizes.size() - 1;
        sizes[to] += total - sum;
    } else if (sum > total) {
        // With 10 cells and asks of Length 4, Min 5 and Length 3 the excess is 2, so the Min band
        // shrinks to 3 and the bands become 4, 3 and 3.
        int excess = sum - total;
        std::size_t i = sizes.size();
        auto it = constraints.end();
        while (i > 0 && excess > 0) {
            --i;
            --it;
            if (it->kind == Constraint::Kind::Min) {
                int give = std::min(excess, sizes[i]);
                sizes[i] -= give;
                excess -= give;
            }
        }
    }
    std::vector<Rect> out;
    out.reserve(sizes.size());
    int pos = 0;
    for (int s : sizes) {
        // pos does not pass total, so the clamp's upper bound stays at 0 or more for an area of
        // non-negative size.
        int len = std::clamp(s, 0, total - pos);
        if (vertical) {
            out.push_back(Rect{area.x, area.y + pos, area.width, len});
        } else {
            out.push_back(Rect{area.x + pos, area.y, len, area.height});
        }
        pos += len;
    }
    return out;
}

Rect centred(const Rect& area, int width, int height) {
    int w = std::clamp(width, 0, area.width);
    int h = std::clamp(height, 0, area.height);
    return Rect{area.x + (area.width - w) / 2, area.y + (area.height - h) / 2, w, h};
}

} // namespace tessary::ui
