#include "rng.h"

namespace tessary {

namespace {
// The published xorshift64* multiplier; odd and 1 modulo 4, so the low two
// bits of an output are those of the new state.
constexpr std::uint64_t MULTIPLIER = 0x2545F4914F6CDD1DULL;
// Seed for a clock set before 1970: any fixed non-zero state would do.
constexpr std::uint64_t BEFORE_EPOCH_STATE = 0x9E3779B97F4A7C15ULL;
} // namespace

Rng Rng::from_clock() {
    return from_time(std::chrono::system_clock::now());
}

Rng Rng::from_time(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto since = now.time_since_epoch();
    if (since < decltype(since)::zero()) {
        return Rng{BEFORE_EPOCH_STATE};
    }
    // Seconds and nanoseconds apart, so a coarser clock cannot overflow the
    // conversion; the sum wraps in unsigned arithmetic.
    const auto secs = duration_cast<seconds>(since);
    const auto nanos = duration_cast<nanoseconds>(since - secs);
    const std::uint64_t sum = static_cast<std::uint64_t>(secs.count()) * 1'000'000'000ULL +
                              static_cast<std::uint64_t>(nanos.count());
    return Rng{sum | 1}; // odd, so never the zero state that xorshift cannot leave
}

std::uint64_t Rng::next_u64() {
    std::uint64_t x = state;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    state = x;
    return x * MULTIPLIER;
}

double Rng::next_f64() {
    // The top 53 bits fit a double exactly, so the result is below 1.
    return static_cast<double>(next_u64() >> 11) * 0x1.0p-53;
}

std::size_t Rng::below(std::size_t n) {
    const std::uint64_t bound = n == 0 ? 1 : n;
    return static_cast<std::size_t>(next_u64() % bound);
}

} // namespace tessary
