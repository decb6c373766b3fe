// What the terminal was last sent, so that each new frame sends only the
// cells that differ from it.
#pragma once

#include <vector>

#include "ui/buffer.h"

namespace tessary::term {

// Cells [x, end) of row y, in the frame's own coordinates.
struct Run {
    int y = 0;
    int x = 0;
    int end = 0;
    friend bool operator==(const Run&, const Run&) = default;
};

struct FrameDiff {
    ui::Buffer shown;      // the frame the terminal holds
    bool whole = true;     // the next frame goes out whole
    std::vector<Run> runs; // what the last `update` found to send

    // Finds the runs of `frame` that differ from the frame shown, row by row
    // and left to right, and takes `frame` as shown. The first frame, one of
    // another size and the one after `forget` are sent whole, a run per row.
    // A run never starts on the right half of a wide character, so the
    // character is sent whole. No runs: the terminal already shows `frame`.
    const std::vector<Run>& update(const ui::Buffer& frame);

    // The terminal's picture is no longer known (cleared, resized, or its
    // colours mean something else now): the next frame goes out whole.
    void forget() { whole = true; }
};

} // namespace tessary::term
