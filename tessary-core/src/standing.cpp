/*
 * Derives unit and stage states, attempts and speeds from the profile, changing nothing in it. The
 * main path, course, first marks completed units and finds the frontier, the first uncompleted
 * unit in course order; then it hands each record to its unit, and last it settles which remaining
 * units and stages are open. The `last` pointers in the results point into Profile::sessions, so
 * they hold only until that vector is changed or destroyed.
 */
#include "standing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tutor.h"

namespace tessary::standing {

namespace {

// Counts one more record of the unit.
void add(UnitRecords& r, const Record& rec) {
    ++r.attempts;
    // The latest call wins, so records must be added oldest first.
    r.last = &rec;
    // A NaN taken as best would stay for good, since no speed compares greater than it.
    if (!std::isnan(rec.wpm) && (!r.best || rec.wpm > *r.best)) {
        r.best = rec.wpm;
    }
}

} // namespace

UnitRecords unit_records(const Profile& profile, std::string_view unit_id) {
    UnitRecords r;
    for (const Record& rec : profile.sessions) {
        if (rec.unit == unit_id) {
            add(r, rec);
        }
    }
    return r;
}

CourseStanding course(const Tutor& tutor) {
    const Profile& p = tutor.profile;
    CourseStanding out;
    out.completed = p.completed_units.size();

    // Each unit's records by its id, sorted so that each record finds its
    // unit by a binary search: one pass over the records for all 54 units.
    struct Place {
        std::string_view id;
        UnitRecords* records;
    };
    std::vector<Place> places;
    places.reserve(54);
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        const Stage& stage = curriculum::STAGES[s];
        StageStanding& st = out.stages[s];
        // Sized before the addresses of its elements go into `places`; growing it later would
        // leave those pointers dangling.
        st.units.resize(stage.units.size());
        for (std::size_t u = 0; u < stage.units.size(); ++u) {
            places.push_back(Place{stage.units[u].id, &st.units[u].records});
            if (p.has_completed(stage.units[u].id)) {
                st.units[u].state = UnitState::Completed;
                ++st.completed;
            } else if (!out.frontier) {
                out.frontier = UnitIndex{s, u};
            }
        }
    }
    const auto by_id = [](const Place& a, const Place& b) { return a.id < b.id; };
    std::sort(places.begin(), places.end(), by_id);
    for (const Record& rec : p.sessions) {
        auto it = std::lower_bound(places.begin(), places.end(), Place{rec.unit, nullptr}, by_id);
        // lower_bound gives the first id not below the one sought, which may be another unit's.
        // Records whose unit is not in the curriculum are dropped here.
        if (it != places.end() && it->id == rec.unit) {
            add(*it->records, rec);
        }
    }

    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        StageStanding& st = out.stages[s];
        bool any_open = false;
        for (std::size_t u = 0; u < st.units.size(); ++u) {
            UnitStanding& us = st.units[u];
            // With skipping off, only the frontier opens: if the first of three units is
            // completed, the second is Ready and the third stays Locked. With no frontier the
            // comparison is false.
            if (us.state != UnitState::Completed &&
                (tutor.config.allow_skipping || out.frontier == UnitIndex{s, u})) {
                us.state = UnitState::Ready;
            }
            // Completed units count as open too, so a stage with one completed out of order is
            // Ready even when the frontier lies in another stage.
            any_open = any_open || us.state != UnitState::Locked;
        }
        st.state = st.completed == st.units.size() ? UnitState::Completed
                   : any_open                      ? UnitState::Ready
                                                   : UnitState::Locked;
    }
    return out;
}

// `stage` is a zero-based index and must be below STAGES.size().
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
    // `count` never exceeds the size, so the start cannot wrap below zero: 5 records and n = 3
    // start at index 2.
    for (std::size_t i = profile.sessions.size() - count; i < profile.sessions.size(); ++i) {
        out.push_back(profile.sessions[i].wpm);
    }
    return out;
}

} // namespace tessary::standing
