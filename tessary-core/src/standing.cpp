#include "standing.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "tutor.h"

namespace tessary::standing {

UnitRecords unit_records(const Profile& profile, std::string_view unit_id) {
    UnitRecords r;
    for (const Record& rec : profile.sessions) {
        if (rec.unit != unit_id) {
            continue;
        }
        ++r.attempts;
        r.last = &rec;
        if (!std::isnan(rec.wpm) && (!r.best || rec.wpm > *r.best)) {
            r.best = rec.wpm;
        }
    }
    return r;
}

CourseStanding course(const Tutor& tutor) {
    const Profile& p = tutor.profile;
    CourseStanding out;
    out.frontier = tutor.frontier();
    out.completed = p.completed_units.size();

    // One pass over the records for all 54 units.
    std::unordered_map<std::string_view, UnitRecords> records;
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            records.emplace(unit.id, UnitRecords{});
        }
    }
    for (const Record& rec : p.sessions) {
        auto it = records.find(rec.unit);
        if (it == records.end()) {
            continue;
        }
        UnitRecords& r = it->second;
        ++r.attempts;
        r.last = &rec;
        if (!std::isnan(rec.wpm) && (!r.best || rec.wpm > *r.best)) {
            r.best = rec.wpm;
        }
    }

    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        const Stage& stage = curriculum::STAGES[s];
        StageStanding& st = out.stages[s];
        st.units.resize(stage.units.size());
        bool all_completed = true;
        bool any_open = false;
        for (std::size_t u = 0; u < stage.units.size(); ++u) {
            const Unit& unit = stage.units[u];
            UnitStanding& us = st.units[u];
            us.records = records[unit.id];
            if (p.has_completed(unit.id)) {
                us.state = UnitState::Completed;
                ++st.completed;
            } else if (tutor.config.allow_skipping || out.frontier == UnitIndex{s, u}) {
                us.state = UnitState::Ready;
            }
            all_completed = all_completed && us.state == UnitState::Completed;
            any_open = any_open || us.state != UnitState::Locked;
        }
        st.state = all_completed ? UnitState::Completed
                   : any_open    ? UnitState::Ready
                                 : UnitState::Locked;
    }
    return out;
}

std::size_t units_left(const Profile& profile, std::size_t stage) {
    std::size_t left = 0;
    for (const Unit& u : curriculum::STAGES[stage].units) {
        left += profile.has_completed(u.id) ? 0 : 1;
    }
    return left;
}

std::vector<double> recent_speeds(const Profile& profile, std::size_t n) {
    const std::size_t count = std::min(n, profile.sessions.size());
    std::vector<double> out;
    out.reserve(count);
    for (std::size_t i = profile.sessions.size() - count; i < profile.sessions.size(); ++i) {
        out.push_back(profile.sessions[i].wpm);
    }
    return out;
}

} // namespace tessary::standing
