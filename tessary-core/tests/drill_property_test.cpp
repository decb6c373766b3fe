// Every drill text of every unit and step is a clean line of known keys.
#include <gtest/gtest.h>

#include "drill_test_support.h"
#include "keyboard.h"

namespace tessary {
namespace {

// Why a text is not a well-formed drill text of the pool, or empty when it is.
std::string fault(const std::string& text, const std::vector<char32_t>& pool) {
    if (text.empty()) {
        return "empty";
    }
    if (text.front() == ' ' || text.back() == ' ') {
        return "leading or trailing space";
    }
    if (text.find("  ") != std::string::npos) {
        return "double space";
    }
    for (char32_t c : utf8::decode(text)) {
        if (!keyboard::lookup(c)) {
            return "character not on the keyboard: " + std::to_string(static_cast<unsigned>(c));
        }
        if (std::find(pool.begin(), pool.end(), c) == pool.end()) {
            return "character not in the pool: " + utf8::encode(c);
        }
    }
    return {};
}

// One case per stage, so that the stages run side by side.
class DrillProperty : public testing::TestWithParam<std::size_t> {};

TEST_P(DrillProperty, EveryUnitStepAndSeedGivesACleanText) {
    const Words& words = drill_test::embedded_words();
    Profile empty;
    Profile realistic = drill_test::realistic_profile();
    const std::function<double(char32_t)> weights[] = {
        flat_weight,
        [&](char32_t c) { return key_weight(empty, c); },
        [&](char32_t c) { return key_weight(realistic, c); },
    };
    const std::size_t s = GetParam();
    const std::uint64_t seeds = 200;
    for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
        const Unit& unit = curriculum::STAGES[s].units[u];
        std::vector<Step> steps = drill::unit_steps(words, s, u);
        for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
            DrillContext ctx = drill_test::context_for(UnitIndex{s, u}, words, weights[seed % 3]);
            for (Step step : steps) {
                Rng rng = drill_test::seeded(seed);
                Rng replay = rng;
                std::string text = drill::generate(step, ctx, rng);
                std::string why = fault(text, ctx.pool);
                ASSERT_EQ(why, "")
                    << unit.id << " " << step_id(step) << " seed " << seed << ": " << text;
                if (seed % 10 == 0) {
                    ASSERT_EQ(drill::generate(step, ctx, replay), text)
                        << unit.id << " " << step_id(step) << " seed " << seed;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, DrillProperty, testing::Range<std::size_t>(0, 7));

} // namespace
} // namespace tessary
