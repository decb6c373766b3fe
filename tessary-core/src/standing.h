// The learner's standing as both front ends show it: unit and stage states,
// counts and best speeds, worked out in one pass over the profile.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "curriculum.h"
#include "progress.h"

namespace tessary {

struct Tutor;

// A unit's records in the profile: how many, the best speed (one that is not
// a number never counts) and the last record.
struct UnitRecords {
    std::size_t attempts = 0;
    std::optional<double> best;
    const Record* last = nullptr;
};

struct UnitStanding {
    UnitState state = UnitState::Locked;
    UnitRecords records;
};

struct StageStanding {
    UnitState state = UnitState::Locked;
    std::size_t completed = 0; // units of the stage that are completed
    std::vector<UnitStanding> units;
};

// The whole course at once: the same states as Tutor::unit_state and
// Tutor::stage_state, with the frontier found once instead of once per unit.
struct CourseStanding {
    std::optional<UnitIndex> frontier;
    std::array<StageStanding, 7> stages;
    // Units completed in the whole course (entries of Profile::completed_units).
    std::size_t completed = 0;
};

namespace standing {

UnitRecords unit_records(const Profile& profile, std::string_view unit_id);
CourseStanding course(const Tutor& tutor);
// Units of the stage not yet completed.
std::size_t units_left(const Profile& profile, std::size_t stage);
// The `wpm` of the last up to `n` records, oldest first.
std::vector<double> recent_speeds(const Profile& profile, std::size_t n);

} // namespace standing
} // namespace tessary
