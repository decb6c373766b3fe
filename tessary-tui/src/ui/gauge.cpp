/*
 * Paints a bar in two passes, the track first and the filled cells over it.
 */
#include "gauge.h"

#include <algorithm>
#include <cmath>

namespace tessary::ui {

void render_gauge(Buffer& buf, const Rect& area, double ratio, const Style& track,
                  const Style& fill) {
    buf.set_style(area, track);
    // NaN is caught first because std::clamp would hand it on to lround.
    double r = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
    int filled = static_cast<int>(std::lround(r * area.width));
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.x + filled; ++x) {
            buf.put(x, y, U'█', fill);
        }
    }
}

} // namespace tessary::ui
