// Drill text generation runs between two keystrokes: one text for every unit
// and step, with an empty profile and with a profile of realistic statistics.
#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "curriculum.h"
#include "drill.h"
#include "progress.h"
#include "tutor.h"
#include "utf8.h"
#include "words.h"

namespace tessary {
namespace {

// Every key typed, most with enough latency samples; miss rates and
// latencies spread out as they are for a learner some way into the course.
Profile realistic_profile() {
    Profile profile;
    for (char32_t c : curriculum::pool(6, 0)) {
        auto n = static_cast<std::uint32_t>(c);
        std::uint32_t hits = 20 + (n * 37) % 400;
        std::uint32_t samples = n % 11 == 0 ? 3 : hits - hits / 10;
        profile.keys[utf8::encode(c)] =
            KeyStats{hits, (n * 13) % 17, 140.0 + static_cast<double>((n * 53) % 500), samples};
    }
    return profile;
}

void all_texts(benchmark::State& state, const Profile& profile) {
    const Words words = Words::load();
    Rng rng{0x9E3779B97F4A7C15};
    // Time per unit and step, summed over the iterations, and the slowest single text.
    std::map<std::string, double> total_us;
    double worst_us = 0.0;
    std::string worst;
    std::size_t texts = 0;
    for (auto _ : state) {
        for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
            for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
                DrillContext ctx =
                    drill::context(s, u, words, [&](char32_t c) { return key_weight(profile, c); });
                for (Step step : drill::unit_steps(words, s, u)) {
                    auto start = std::chrono::steady_clock::now();
                    std::string text = drill::generate(step, ctx, rng);
                    benchmark::DoNotOptimize(text);
                    std::chrono::duration<double, std::micro> took =
                        std::chrono::steady_clock::now() - start;
                    std::string name = std::string(ctx.unit.id) + "/" + std::string(step_id(step));
                    total_us[name] += took.count();
                    if (took.count() > worst_us) {
                        worst_us = took.count();
                        worst = name;
                    }
                    ++texts;
                }
            }
        }
    }
    auto slowest =
        std::max_element(total_us.begin(), total_us.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    double sum_us = 0.0;
    for (const auto& [name, us] : total_us) {
        sum_us += us;
    }
    state.counters["mean_us"] = sum_us / static_cast<double>(texts);
    state.counters["slowest_mean_us"] = slowest->second / static_cast<double>(state.iterations());
    state.counters["worst_us"] = worst_us;
    state.SetLabel("slowest on average " + slowest->first + ", slowest once " + worst);
}

void BM_AllTexts_EmptyProfile(benchmark::State& state) {
    all_texts(state, Profile{});
}
void BM_AllTexts_RealisticProfile(benchmark::State& state) {
    all_texts(state, realistic_profile());
}

BENCHMARK(BM_AllTexts_EmptyProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllTexts_RealisticProfile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessary
