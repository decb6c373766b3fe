#include "frame_diff.h"

namespace tessary::term {

const std::vector<Run>& FrameDiff::update(const ui::Buffer& frame) {
    runs.clear();
    const int w = frame.area.width;
    const int h = frame.area.height;
    const bool all = whole || shown.area != frame.area;
    for (int y = 0; y < h; ++y) {
        const ui::Cell* now = frame.cells.data() + static_cast<std::size_t>(y) * w;
        if (all) {
            runs.push_back(Run{y, 0, w});
            continue;
        }
        const ui::Cell* was = shown.cells.data() + static_cast<std::size_t>(y) * w;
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
    }
    shown.area = frame.area;
    shown.cells.assign(frame.cells.begin(), frame.cells.end());
    whole = false;
    return runs;
}

} // namespace tessary::term
