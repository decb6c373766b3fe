// The learner the benchmarks draw for.
#pragma once

#include <chrono>
#include <string>
#include <utility>

#include "app.h"
#include "curriculum.h"

namespace tessary::bench {

// Half way through the course, with a history of drills and key statistics;
// the overview selects the first unit of the fourth stage.
inline TuiApp learner() {
    Tutor t;
    t.words = Words::load();
    t.rng = Rng::from_time(std::chrono::system_clock::time_point{} + std::chrono::hours(5));
    for (std::size_t s = 0; s < 3; ++s) {
        for (const Unit& u : curriculum::STAGES[s].units) {
            t.profile.completed_units.emplace_back(u.id);
            for (int i = 0; i < 8; ++i) {
                Record r;
                r.unit = u.id;
                r.step = "meet";
                r.wpm = 20.0 + i;
                t.profile.sessions.push_back(r);
            }
        }
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        t.profile.keys[std::string(1, c)] =
            KeyStats{40, static_cast<std::uint32_t>(c % 7), 180.0, 30};
    }
    return TuiApp::create(std::move(t));
}

} // namespace tessary::bench
