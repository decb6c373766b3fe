#include "pacing.h"

#include <algorithm>

namespace tessary::shell {

namespace {

// Gaps longer than this are idle time, not frames.
constexpr double LONGEST_FRAME = 0.25;
// Weight of the newest interval in the smoothed one.
constexpr double SMOOTHING = 0.1;

} // namespace

double frame_interval_of(int refresh_hz) {
    return refresh_hz >= 30 && refresh_hz <= 360 ? 1.0 / refresh_hz : 1.0 / 60.0;
}

void begin_frame(Pacing& p, double now) {
    const double interval = now - p.last_frame;
    if (p.last_frame > 0.0 && interval > 0.0 && interval <= LONGEST_FRAME) {
        const double dt = std::max(interval, p.frame_interval);
        p.stable_dt += (dt - p.stable_dt) * SMOOTHING;
    }
    p.last_frame = now;
}

std::optional<double> next_frame_at(const Pacing& p, const kit::Repaint& repaint, bool had_input) {
    std::optional<double> after = repaint.after;
    if (had_input) {
        after = 0.0;
    }
    if (!after) {
        return std::nullopt;
    }
    return p.last_frame + std::max(*after, p.frame_interval);
}

} // namespace tessary::shell
