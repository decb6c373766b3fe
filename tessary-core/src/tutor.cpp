#include "tutor.h"

#include <algorithm>
#include <cmath>

namespace tessary {

double key_weight(const Profile& profile, char32_t c) {
    const KeyStats* stats = profile.key(c);
    if (!stats) {
        return 1.5;
    }
    double base = stats->hits == 0 ? 1.0
                                   : 1.0 + 3.0 * static_cast<double>(stats->errors) /
                                               static_cast<double>(stats->hits);
    if (stats->samples < 5) {
        return base;
    }
    std::optional<double> median = profile.median_latency();
    // A loaded profile may hold a median of 0; the term would be NaN or infinite.
    if (!median || !(*median > 0.0)) {
        return base;
    }
    double t = stats->latency_ms / *median - 1.0;
    t = std::clamp(t, 0.0, 2.0);
    return base + t;
}

double flat_weight(char32_t) { return 1.0; }

} // namespace tessary
