// Shared scaffolding of the drill tests: contexts for curriculum units and profiles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "curriculum.h"
#include "drill.h"
#include "progress.h"
#include "tutor.h"
#include "utf8.h"
#include "words.h"

namespace tessary::drill_test {

inline const Words& embedded_words() {
    static const Words words = Words::load();
    return words;
}

// Well-spread generator states for statistical tests: consecutive small
// states start out correlated.
inline Rng seeded(std::uint64_t n) {
    return Rng{n * 0x9E3779B97F4A7C15u | 1};
}

inline UnitIndex find_unit(std::string_view id) {
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        const auto& units = curriculum::STAGES[s].units;
        for (std::size_t u = 0; u < units.size(); ++u) {
            if (units[u].id == id) {
                return {s, u};
            }
        }
    }
    ADD_FAILURE() << "no unit " << id;
    return {};
}

inline const Unit& unit_at(UnitIndex at) {
    return curriculum::STAGES[at.stage].units[at.unit];
}

// The context the tutor builds for a unit.
inline DrillContext context_for(UnitIndex at, const Words& words,
                                std::function<double(char32_t)> weight = flat_weight) {
    return drill::context(at.stage, at.unit, words, std::move(weight));
}

inline DrillContext context_for(std::string_view id, const Words& words,
                                std::function<double(char32_t)> weight = flat_weight) {
    return context_for(find_unit(id), words, std::move(weight));
}

inline std::vector<std::string> split(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        items.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

inline KeyStats stats(std::uint32_t hits, std::uint32_t errors, double latency,
                      std::uint32_t samples) {
    return KeyStats{hits, errors, latency, samples};
}

// Statistics of a learner some way into the course: every key seen, most
// with enough samples, latencies and miss rates spread out.
inline Profile realistic_profile() {
    Profile profile;
    for (char32_t c : curriculum::pool(6, 0)) {
        std::uint32_t n = static_cast<std::uint32_t>(c);
        std::uint32_t hits = 20 + (n * 37) % 400;
        std::uint32_t samples = n % 11 == 0 ? 3 : hits - hits / 10;
        profile.keys[utf8::encode(c)] =
            stats(hits, (n * 13) % 17, 140.0 + static_cast<double>((n * 53) % 500), samples);
    }
    return profile;
}

} // namespace tessary::drill_test
