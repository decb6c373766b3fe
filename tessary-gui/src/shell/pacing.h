// When the next frame is drawn. Swapping buffers does not pace the loop
// everywhere (a virtual X server returns at once), so the loop keeps its own
// time: it sleeps until the earliest repaint asked for, or until input, and
// never draws two frames closer than one display frame.
#pragma once

#include <optional>

#include "kit/repaint.h"

namespace tessary::shell {

struct Pacing {
    double frame_interval = 1.0 / 60.0; // one display frame, seconds
    double stable_dt = 1.0 / 60.0;      // the smoothed interval between frames
    double last_frame = 0.0;            // when the last frame began
};

// The display's refresh rate as a frame interval; a rate that is unknown or
// out of reason gives 60 Hz.
double frame_interval_of(int refresh_hz);

// Notes that a frame begins at `now`, smoothing the interval between frames
// (a long idle gap does not count as a frame interval).
void begin_frame(Pacing& p, double now);

// When the next frame is due after the one begun at `p.last_frame`: at the
// frame's repaint request, or one frame later when that frame took input
// (the toolkit settles pointer state one frame late); none: at the next input.
std::optional<double> next_frame_at(const Pacing& p, const kit::Repaint& repaint, bool had_input);

// The earliest time the next frame may begin, input or not.
inline double earliest_frame(const Pacing& p) {
    return p.last_frame + p.frame_interval;
}

} // namespace tessary::shell
