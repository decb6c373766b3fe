// The tutor: the one object through which both front ends run the course.
//
// C++ spelling: Tutor::new is Tutor::create().
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config.h"
#include "curriculum.h"
#include "progress.h"
#include "rng.h"
#include "session.h"
#include "words.h"

namespace tessary {

struct ActiveDrill {
    Session session;
    std::size_t stage = 0;
    std::size_t unit = 0;
    std::uint32_t attempt = 1;
    Step step = Step::Meet;
};

// The judgement of a finished drill.
struct Outcome {
    std::optional<std::size_t> new_badge;
    std::optional<double> best_wpm;
    Record record;
    std::vector<std::string> reasons;
    std::vector<MissedKey> missed;
    bool passed = false;
    bool unit_completed = false;
    Step step = Step::Meet;
    std::optional<Step> next;
    // The notice of this drill's failed save ("could not save profile: ..."),
    // so that the outcome can show it too; none when the drill was saved.
    std::optional<std::string> save_notice;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Weight of a key for drawing: unseen, missed and slow keys weigh more.
double key_weight(const Profile& profile, char32_t c);
double flat_weight(char32_t c);

struct Tutor {
    std::optional<Outcome> outcome;
    Profile profile;
    Words words;
    std::optional<ActiveDrill> drill;
    std::optional<std::string> notice;
    Rng rng;
    Config config;

    // Loads the profile, then the settings, then the words; seeds rng from the clock.
    static Tutor create();

    UnitState unit_state(std::size_t stage, std::size_t unit) const;
    UnitState stage_state(std::size_t stage) const;
    std::optional<UnitIndex> frontier() const;
    bool start(std::size_t stage, std::size_t unit);
    void regenerate();
    void backspace_word();
    void abandon();
    std::optional<UnitIndex> advance();
    std::optional<Outcome> finish();
    // Saves the settings; a failure also goes into the notice.
    SaveResult save_config();
    std::vector<Step> unit_steps(std::size_t stage, std::size_t unit) const;

  private:
    void begin_drill(std::size_t stage, std::size_t unit, Step step, std::uint32_t attempt);
};

} // namespace tessary
