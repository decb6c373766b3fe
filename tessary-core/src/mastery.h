// How well a key is known, by one rule for both front ends; each chooses its
// own colours for the grades.
#pragma once

#include <optional>

#include "progress.h"

namespace tessary {

enum class Mastery : unsigned char { Solid, Shaky, NeedsWork };

namespace mastery {

// None without enough data (no statistics, or at most 4 hits). `median` is
// Profile::median_latency, worked out once by the caller.
std::optional<Mastery> grade(const Profile& profile, std::optional<double> median, char32_t key);

// The key's latency against the median, when the key has at least 5 samples
// and the ratio is a finite number.
std::optional<double> speed_ratio(const Profile& profile, char32_t key, double median);

} // namespace mastery
} // namespace tessary
