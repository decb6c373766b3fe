// Key weights and the two weighted choices every drill draws with.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "drill_test_support.h"

namespace tessary {
namespace {

using drill_test::stats;

const Unit TEST_UNIT{"test", "Test", "f", "", UnitKind::Letters};

DrillContext test_context(const Words& words, std::vector<char32_t> new_keys,
                          std::function<double(char32_t)> weight) {
    return DrillContext{TEST_UNIT,
                        {U' ', U'a', U's', U'd', U'f', U'j'},
                        std::move(new_keys),
                        words,
                        std::move(weight)};
}

TEST(KeyWeight, FollowsErrorsAndLatencyAgainstTheMedian) {
    // Two background keys at 200 ms make the median 200 ms whatever the tested
    // key's own latency (the upper middle of three values).
    struct Case {
        const char* what;
        std::optional<KeyStats> key;
        bool background;
        double weight;
    };
    const Case cases[] = {
        {"no statistics", std::nullopt, true, 1.5},
        {"fewer than 5 samples", stats(10, 1, 900.0, 4), true, 1.3},
        {"one miss in three", stats(3, 1, 200.0, 2), true, 2.0},
        {"half again the median", stats(10, 0, 300.0, 6), true, 1.5},
        {"faster than the median", stats(10, 0, 100.0, 6), true, 1.0},
        {"term capped at 2", stats(10, 0, 1000.0, 6), true, 3.0},
        {"errors and latency add", stats(10, 1, 400.0, 6), true, 2.3},
        {"no hits: base 1", stats(0, 0, 400.0, 6), true, 2.0},
        {"no median", stats(10, 1, 900.0, 4), false, 1.3},
    };
    for (const Case& c : cases) {
        Profile profile;
        if (c.background) {
            profile.keys["m"] = stats(50, 0, 200.0, 40);
            profile.keys["n"] = stats(50, 0, 200.0, 40);
        }
        if (c.key) {
            profile.keys["k"] = *c.key;
        }
        EXPECT_DOUBLE_EQ(key_weight(profile, U'k'), c.weight) << c.what;
    }
    EXPECT_EQ(flat_weight(U'k'), 1.0);
}

// A loaded profile may hold a median of 0 ms; the latency term would be NaN
// (0 / 0) or infinite, and NaN weights make weighted_group redraw forever.
TEST(KeyWeight, MedianOfZeroLeavesOnlyTheBase) {
    Profile profile;
    profile.keys["a"] = stats(10, 0, 0.0, 5);
    profile.keys["s"] = stats(10, 5, 0.0, 8);
    profile.keys["d"] = stats(10, 0, 300.0, 6);
    ASSERT_EQ(profile.median_latency(), 0.0);

    EXPECT_DOUBLE_EQ(key_weight(profile, U'a'), 1.0);
    EXPECT_DOUBLE_EQ(key_weight(profile, U's'), 2.5);
    EXPECT_DOUBLE_EQ(key_weight(profile, U'd'), 1.0);

    Words words;
    DrillContext ctx = test_context(words, {}, [&](char32_t c) { return key_weight(profile, c); });
    Rng rng{7};
    std::string group = drill::weighted_group(ctx, rng, {U'a', U's', U'd'}, 300, 1.0);
    ASSERT_EQ(group.size(), 300u);
    for (char c : {'a', 's', 'd'}) {
        EXPECT_NE(group.find(c), std::string::npos) << c;
    }
}

// A draw f of the generator from the first state whose next_f64 is at least 0.5.
std::pair<Rng, double> draw_at_least_half() {
    for (std::uint64_t seed = 1;; ++seed) {
        Rng probe{seed};
        double f = probe.next_f64();
        if (f >= 0.5) {
            return {Rng{seed}, f};
        }
    }
}

TEST(WeightedIndex, ComparesStrictlyAndTakesOneDraw) {
    auto [rng, f] = draw_at_least_half();
    Rng after = rng;
    after.next_u64();
    // Both weights and their sum are exact, so r = f * 1 equals the first weight.
    std::vector<double> weights = {f, 1.0 - f};
    ASSERT_EQ(weights[0] + weights[1], 1.0);
    EXPECT_EQ(drill::weighted_index(rng, weights), 1u);
    EXPECT_EQ(rng.state, after.state);

    Rng again{after.state};
    Rng probe = again;
    double g = probe.next_f64();
    // Just above r the first candidate wins.
    EXPECT_EQ(drill::weighted_index(again, {g * 4.0 + 1e-9, 4.0 - g * 4.0 - 1e-9}), 0u);
}

TEST(WeightedIndex, FallsBackToTheLastIndex) {
    Rng rng{3};
    EXPECT_EQ(drill::weighted_index(rng, {0.0, 0.0, 0.0}), 2u);
    EXPECT_EQ(drill::weighted_index(rng, {0.0, 2.0, 0.0}), 1u);
    EXPECT_EQ(drill::weighted_index(rng, {5.0}), 0u);
}

TEST(WeightedGroup, NeverThreeEqualKeysInARow) {
    Words words;
    // One key outweighs the others a thousandfold: runs of two, then a forced change.
    DrillContext ctx =
        test_context(words, {U'f'}, [](char32_t c) { return c == U'f' ? 1000.0 : 1.0; });
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        Rng rng{seed};
        std::string group = drill::weighted_group(ctx, rng, {U'f', U'j', U'd'}, 120, 3.0);
        ASSERT_EQ(group.size(), 120u);
        for (std::size_t i = 2; i < group.size(); ++i) {
            ASSERT_FALSE(group[i] == group[i - 1] && group[i] == group[i - 2])
                << "seed " << seed << ": " << group;
        }
        EXPECT_GE(std::count(group.begin(), group.end(), 'f'), 75) << group;
    }
}

TEST(WeightedGroup, SingleKeyInEffectRepeats) {
    Words words;
    struct Case {
        const char* what;
        std::vector<char32_t> keys;
        std::function<double(char32_t)> weight;
        std::string group;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"one candidate", {U'4'}, flat_weight, "4444444444"},
        {"the same key twice", {U'4', U'4'}, flat_weight, "4444444444"},
        {"the other key weighs 0",
         {U'f', U'j'},
         [](char32_t c) { return c == U'j' ? 0.0 : 1.0; },
         "ffffffffff"},
        {"the other key weighs NaN",
         {U'j', U'f'},
         [nan](char32_t c) { return c == U'j' ? nan : 1.0; },
         "ffffffffff"},
    };
    for (const Case& c : cases) {
        DrillContext ctx = test_context(words, {}, c.weight);
        Rng rng{11};
        EXPECT_EQ(drill::weighted_group(ctx, rng, c.keys, 10, 2.0), c.group) << c.what;
        // Every key still costs exactly one draw.
        Rng expected{11};
        for (int i = 0; i < 10; ++i) {
            expected.next_u64();
        }
        EXPECT_EQ(rng.state, expected.state) << c.what;
    }
    DrillContext ctx = test_context(words, {}, flat_weight);
    Rng rng{5};
    EXPECT_EQ(drill::weighted_group(ctx, rng, {}, 4, 1.0), "");
}

TEST(WeightedGroup, BoostRaisesTheNewKeysShare) {
    Words words;
    DrillContext ctx = test_context(words, {U'f'}, flat_weight);
    // Groups of two never trigger a redraw, so the counts show the weights alone.
    std::map<char, int> counts;
    Rng rng{99};
    const int groups = 20000;
    for (int i = 0; i < groups; ++i) {
        for (char c : drill::weighted_group(ctx, rng, {U'a', U's', U'd', U'f'}, 2, 3.0)) {
            ++counts[c];
        }
    }
    const double draws = 2.0 * groups;
    EXPECT_NEAR(counts['f'] / draws, 3.0 / 6.0, 0.01);
    for (char c : {'a', 's', 'd'}) {
        EXPECT_NEAR(counts[c] / draws, 1.0 / 6.0, 0.01) << c;
    }
}

} // namespace
} // namespace tessary
