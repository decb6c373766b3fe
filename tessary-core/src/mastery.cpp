/*
 * Turns a key's stored statistics into a grade or a speed ratio, without changing the profile.
 */
#include "mastery.h"

#include <cmath>

namespace tessary::mastery {

std::optional<Mastery> grade(const Profile& profile, std::optional<double> median, char32_t key) {
    const KeyStats* stats = profile.key(key);
    if (!stats || stats->hits <= 4) {
        return std::nullopt;
    }
    // With a median of 200 ms, 300 is not yet slow but 301 is; without a median no key is slow.
    const bool slow = median && stats->samples > 4 && stats->latency_ms > 1.5 * *median;
    const double miss = static_cast<double>(stats->errors) / static_cast<double>(stats->hits);
    // Slowness lowers the miss limit from 0.12 to 0.05: 1 error in 10 hits is Shaky on a quick key
    // and NeedsWork on a slow one.
    if (miss > 0.12 || (slow && miss > 0.05)) {
        return Mastery::NeedsWork;
    }
    if (slow || miss > 0.05) {
        return Mastery::Shaky;
    }
    return Mastery::Solid;
}

std::optional<double> speed_ratio(const Profile& profile, char32_t key, double median) {
    const KeyStats* stats = profile.key(key);
    if (!stats || stats->samples < 5) {
        return std::nullopt;
    }
    const double ratio = stats->latency_ms / median;
    // An edited file can hold a median of 0; "infx" or "nanx" would tell nothing.
    if (!std::isfinite(ratio)) {
        return std::nullopt;
    }
    return ratio;
}

} // namespace tessary::mastery
