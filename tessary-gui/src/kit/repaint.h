// Repaint requests of one frame, combined by taking the earliest.
#pragma once

#include <algorithm>
#include <optional>

namespace tessary::kit {

struct Repaint {
    // Seconds from this frame until the next one is wanted; none: only on input.
    std::optional<double> after;

    void now() { request(0.0); }
    void request(double seconds) { after = after ? std::min(*after, seconds) : seconds; }
};

} // namespace tessary::kit
