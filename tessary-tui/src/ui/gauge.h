// A horizontal progress bar without a label.
#pragma once

#include "buffer.h"

namespace tessary::ui {

// Patches `track` over the whole area, then fills the first
// round(ratio * width) columns (halves rounded up; ratio clamped to 0..1) of
// every row with "█" in `fill`.
void render_gauge(Buffer& buf, const Rect& area, double ratio, const Style& track,
                  const Style& fill);

} // namespace tessary::ui
