#include "frame_diff.h"

#include <algorithm>
#include <cstring>

namespace tessary::term {

const std::vector<Run>& FrameDiff::update(const ui::Buffer& frame) {
    runs.clear();
    const int w = frame.area.width;
    const int h = frame.area.height;
    if (whole || shown.area != frame.area) {
        for (int y = 0; y < h; ++y) {
            runs.push_back(Run{y, 0, w});
        }
        shown = frame;
        whole = false;
        return runs;
    }
    const std::size_t row_bytes = static_cast<std::size_t>(w) * sizeof(ui::Cell);
    for (int y = 0; y < h; ++y) {
        const ui::Cell* now = frame.cells.data() + static_cast<std::size_t>(y) * w;
        ui::Cell* was = shown.cells.data() + static_cast<std::size_t>(y) * w;
        // Most rows stay as they were: equal bytes are equal cells. Unequal
        // bytes may still be equal cells (padding), so those rows are
        // compared cell by cell, then kept whole.
        if (std::memcmp(now, was, row_bytes) == 0) {
            continue;
        }
        int x = 0;
        while (x < w) {
            if (now[x] == was[x]) {
                ++x;
                continue;
            }
            // The right half of a wide character: start on its left half.
            const int start = x > 0 && now[x].symbol == 0 ? x - 1 : x;
            while (x < w && !(now[x] == was[x])) {
                ++x;
            }
            runs.push_back(Run{y, start, x});
        }
        std::copy(now, now + w, was);
    }
    return runs;
}

} // namespace tessary::term
