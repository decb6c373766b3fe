/*
 * Pins the exact number sequence of Rng, so a change to its step, its seeding or the number of
 * draws an operation takes fails here. The whole generator is one 64-bit state, which lets the
 * tests start from chosen states and compare the state afterwards. To reach extreme outputs,
 * helpers run the step backwards from a wanted output to the state before it.
 */
#include "rng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace tessary {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;
using Clock = std::chrono::system_clock;

// Has to match the factor in next_u64, or the inversion below finds wrong states. Being odd, it
// has an inverse modulo 2^64.
constexpr std::uint64_t MULTIPLIER = 0x2545F4914F6CDD1DULL;

// The state one step after `state`.
std::uint64_t advanced(std::uint64_t state, int steps = 1) {
    Rng rng{state};
    for (int i = 0; i < steps; ++i) {
        rng.next_u64();
    }
    return rng.state;
}

// Undoes x ^= x >> k (or << k) on 64 bits.
std::uint64_t unshift_right(std::uint64_t y, int k) {
    std::uint64_t x = y;
    // The top k bits of y are already those of x, and each pass makes k more correct from the top
    // down. For k = 27 the correct bits go 27, 54, then all 64.
    for (int i = 0; i < 64 / k + 1; ++i) {
        x = y ^ (x >> k);
    }
    return x;
}
std::uint64_t unshift_left(std::uint64_t y, int k) {
    std::uint64_t x = y;
    // The same idea from the other end: the low k bits are correct at first and the correct part
    // grows upward.
    for (int i = 0; i < 64 / k + 1; ++i) {
        x = y ^ (x << k);
    }
    return x;
}

// The state from which the next output is `output`, found by inverting the step.
std::uint64_t state_before_output(std::uint64_t output) {
    std::uint64_t inverse = MULTIPLIER; // Newton's iteration for the inverse modulo 2^64
    // An odd number is its own inverse modulo 8, so the start has 3 correct bits. Each round
    // doubles them: 6, 12, 24, 48, 96, so five rounds cover 64 bits and the sixth changes nothing.
    for (int i = 0; i < 6; ++i) {
        inverse *= 2 - MULTIPLIER * inverse;
    }
    // The step shifts right by 12, left by 25, right by 27 and then multiplies, so undoing it runs
    // in the opposite order.
    std::uint64_t x = output * inverse;
    x = unshift_right(x, 27);
    x = unshift_left(x, 25);
    return unshift_right(x, 12);
}

TEST(RngStep, FromStateOne) {
    Rng rng{1};
    // From state 1 the shift by 12 adds nothing, the shift by 25 sets bit 25, and the shift by 27
    // adds nothing again. The output is that state times the multiplier.
    EXPECT_EQ(rng.next_u64(), 0x47E4CE4B896CDD1DULL);
    EXPECT_EQ(rng.state, 33554433u); // 2^25 + 1: the multiplied value is not kept

    Rng f{1};
    const double x = f.next_f64();
    EXPECT_NEAR(x, 0.28083505, 1e-8);
    // The top 53 bits of the output fit a double exactly, so this equality holds without rounding.
    EXPECT_EQ(x, static_cast<double>(0x47E4CE4B896CDD1DULL >> 11) * 0x1.0p-53);
    EXPECT_EQ(f.state, 33554433u);

    Rng b{1};
    // The multiplier is 1 modulo 4, so multiplying leaves the low two bits of the state unchanged
    // in the output.
    EXPECT_EQ(b.below(4), 1u); // the low two bits of the new state
    EXPECT_EQ(b.state, 33554433u);
}

TEST(RngStep, CopyRepeatsTheSequence) {
    Rng a{12345};
    a.next_u64();
    Rng b = a;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a.next_u64(), b.next_u64());
    }
}

TEST(RngStep, BelowIsTheOutputModuloNAndAlwaysOneStep) {
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 7u, 10u, 1000u, 6000u}) {
        Rng rng{0xDEADBEEFULL};
        Rng reference = rng;
        for (int i = 0; i < 50; ++i) {
            const std::uint64_t out = reference.next_u64();
            const std::size_t got = rng.below(n);
            // For n of 0 or 1 the result is 0, yet the state still advances. The condition also
            // keeps this line from computing a remainder by zero.
            ASSERT_EQ(got, n <= 1 ? 0 : out % n) << "n=" << n;
            ASSERT_EQ(rng.state, reference.state) << "n=" << n;
        }
    }
}

TEST(RngStep, NextF64StaysBelowOne) {
    const std::uint64_t all_ones = state_before_output(~0ULL);
    Rng probe{all_ones};
    // Confirms that the inversion works before the next checks rely on it.
    ASSERT_EQ(probe.next_u64(), ~0ULL);

    Rng rng{all_ones};
    const double top = rng.next_f64();
    // The largest output keeps 2^53 - 1 after the shift, which scales to the last double below 1.
    EXPECT_EQ(top, 1.0 - 0x1.0p-53);
    EXPECT_LT(top, 1.0);

    // Zero inverts to state 0, which the step maps to itself.
    Rng zero{state_before_output(0)};
    EXPECT_EQ(zero.next_f64(), 0.0);
}

TEST(RngPick, ReturnsTheElementAtBelowSize) {
    std::vector<int> list{10, 20, 30, 40};
    Rng rng{1};
    int& picked = rng.pick(list);
    // From state 1, below(4) gives 1. Comparing addresses shows that pick returns a reference into
    // the list and not a copy.
    EXPECT_EQ(&picked, &list[1]);
    EXPECT_EQ(rng.state, advanced(1));

    const std::vector<int> one{7};
    Rng single{99};
    EXPECT_EQ(single.pick(one), 7);
    // A single element leaves no choice, but pick still takes one draw, unlike shuffle on such a
    // list.
    EXPECT_EQ(single.state, advanced(99));
}

TEST(RngShuffle, ShortListsDrawNothing) {
    std::vector<int> empty;
    std::vector<int> one{5};
    Rng rng{77};
    rng.shuffle(empty);
    rng.shuffle(one);
    EXPECT_EQ(rng.state, 77u);
    EXPECT_EQ(one, std::vector<int>{5});
}

TEST(RngShuffle, TwoElementsSwapWhenTheDrawIsZero) {
    // The output's low bit is the new state's, so seeds give both draws.
    for (std::uint64_t seed = 1; seed < 20; ++seed) {
        Rng probe{seed};
        // The one draw picks the partner of the last element: 0 swaps it with the first, 1 leaves
        // it in place.
        const bool swaps = probe.below(2) == 0;
        std::vector<char> list{'a', 'b'};
        Rng rng{seed};
        rng.shuffle(list);
        EXPECT_EQ(list, swaps ? std::vector<char>({'b', 'a'}) : std::vector<char>({'a', 'b'}))
            << "seed " << seed;
        EXPECT_EQ(rng.state, advanced(seed)) << "seed " << seed;
    }
}

TEST(RngShuffle, FisherYatesFromTheEnd) {
    // Orders worked out independently from the draws of state 1.
    std::vector<int> five{0, 1, 2, 3, 4};
    Rng rng{1};
    rng.shuffle(five);
    // The draws are 0, 1, 1, 1 for the positions 4 down to 1: 0 and 4 swap, then 1 and 3, then 3
    // and 2, and the last element swaps with itself. Five elements take four draws.
    EXPECT_EQ(five, (std::vector<int>{4, 2, 3, 1, 0}));
    EXPECT_EQ(rng.state, advanced(1, 4));

    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Rng rng10{1};
    rng10.shuffle(ten);
    EXPECT_EQ(ten, (std::vector<int>{9, 0, 6, 4, 1, 2, 3, 7, 8, 5}));
    EXPECT_EQ(rng10.state, advanced(1, 9));
}

TEST(RngSeed, FromTime) {
    struct Case {
        Clock::time_point when;
        std::uint64_t state;
    };
    const Clock::time_point epoch{};
    // From the epoch on, the seed is the nanosecond count with its lowest bit set, so 0 and 1 both
    // give 1, and 2 gives 3. Earlier times share one fixed odd seed.
    const Case cases[] = {
        {epoch - nanoseconds(1), 0x9E3779B97F4A7C15ULL},
        {epoch - seconds(86400 * 365), 0x9E3779B97F4A7C15ULL},
        {epoch, 1},
        {epoch + nanoseconds(1), 1},
        {epoch + nanoseconds(2), 3},
        {epoch + seconds(1) + nanoseconds(999'999'999), 1'999'999'999},
        {epoch + seconds(1'700'000'000) + nanoseconds(123'456'788), 1'700'000'000'123'456'789ULL},
        {epoch + seconds(1'700'000'000) + nanoseconds(123'456'789), 1'700'000'000'123'456'789ULL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rng::from_time(c.when).state, c.state)
            << "at " << c.when.time_since_epoch().count() << " ns";
    }
}

TEST(RngSeed, FromClockIsOddAndNonZero) {
    const Rng rng = Rng::from_clock();
    EXPECT_NE(rng.state, 0u);
    // An odd state cannot be zero, the one state from which the generator would never move.
    EXPECT_EQ(rng.state & 1, 1u);
}

} // namespace
} // namespace tessary
