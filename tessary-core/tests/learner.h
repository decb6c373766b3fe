// A learner some way into the course, for the front ends' benchmarks: the
// first three stages completed with a history of drills, key statistics,
// and a long passage half typed. Neither front end is named here: the
// application record is a parameter.
#pragma once

#include <chrono>
#include <string>

#include "curriculum.h"
#include "tutor.h"

namespace tessary::test {

inline Tutor learner_tutor() {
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
    return t;
}

// Starts a long passage and types half of it, every 17th character wrong.
inline void half_type_passage(Tutor& t) {
    t.config.allow_skipping = true;
    t.start(6, 2);
    Session& s = t.drill->session;
    Instant at = Clock::now();
    for (std::size_t i = 0; i < s.target.size() / 2; ++i) {
        at += std::chrono::milliseconds(180);
        s.type_char(i % 17 == 0 ? U'x' : s.target[i], at);
    }
}

// A front end's application record on that learner, a unit of the fourth
// stage selected on the overview.
template <class App> App learner_app() {
    App app = App::create(learner_tutor());
    app.selection = UnitIndex{3, 2};
    return app;
}

// The same on the typing screen, the passage half typed.
template <class App> App typing_app() {
    App app = learner_app<App>();
    half_type_passage(app.tutor);
    app.screen = decltype(app.screen)::Typing;
    return app;
}

} // namespace tessary::test
