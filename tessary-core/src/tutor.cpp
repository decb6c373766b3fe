/*
 * Takes a learner through the curriculum table one drill at a time. Whether a unit is open is not
 * stored but worked out on each call from the completed units in the profile and the skipping
 * setting. start and regenerate fill the drill through begin_drill, which hands the profile's key
 * weights to the text generator. advance needs an outcome to be set: it uses up outcome and drill
 * together, then begins either the step the outcome names or the following unit.
 */
#include "tutor.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "drill.h"

namespace tessary {

double key_weight(const Profile& profile, char32_t c) {
    const KeyStats* stats = profile.key(c);
    // A key with no record gets 1.5, so it outweighs a known key missed in fewer than one of six
    // hits, unless that key is slow.
    if (!stats) {
        return 1.5;
    }
    double base = stats->hits == 0 ? 1.0
                                   : 1.0 + 3.0 * static_cast<double>(stats->errors) /
                                               static_cast<double>(stats->hits);
    // Under five samples the latency is left out and the error rate alone counts. With 10 hits and
    // 2 errors the base is 1.6; at 300 ms against a median of 200 ms the term below adds 0.5,
    // giving 2.1.
    if (stats->samples < 5) {
        return base;
    }
    std::optional<double> median = profile.median_latency();
    // A loaded profile may hold a median of 0; the term would be NaN or infinite.
    if (!median || !(*median > 0.0)) {
        return base;
    }
    double t = stats->latency_ms / *median - 1.0;
    // A key faster than the median earns no reduction, and one at three times the median or slower
    // adds no more than 2.
    t = std::clamp(t, 0.0, 2.0);
    return base + t;
}

double flat_weight(char32_t) {
    return 1.0;
}

namespace {

bool valid_index(std::size_t stage, std::size_t unit) {
    return stage < curriculum::STAGES.size() && unit < curriculum::STAGES[stage].units.size();
}

} // namespace

Tutor Tutor::create() {
    Tutor tutor;
    tutor.profile = Profile::load();
    tutor.config = Config::load();
    tutor.words = Words::load();
    tutor.rng = Rng::from_clock();
    return tutor;
}

// Table order decides, not the order of completion: with skipping allowed, the result can lie
// before units already completed.
std::optional<UnitIndex> Tutor::frontier() const {
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        const auto& units = curriculum::STAGES[s].units;
        for (std::size_t u = 0; u < units.size(); ++u) {
            if (!profile.has_completed(units[u].id)) {
                return UnitIndex{s, u};
            }
        }
    }
    return std::nullopt;
}

UnitState Tutor::unit_state(std::size_t stage, std::size_t unit) const {
    // Indexes outside the table never come from a caller; they name no open unit.
    if (!valid_index(stage, unit)) {
        return UnitState::Locked;
    }
    // Completion is tested before the frontier, so a completed unit can be started again although
    // the frontier has moved past it.
    if (profile.has_completed(curriculum::STAGES[stage].units[unit].id)) {
        return UnitState::Completed;
    }
    if (config.allow_skipping || frontier() == UnitIndex{stage, unit}) {
        return UnitState::Ready;
    }
    return UnitState::Locked;
}

UnitState Tutor::stage_state(std::size_t stage) const {
    if (stage >= curriculum::STAGES.size()) {
        return UnitState::Locked;
    }
    bool all_completed = true;
    bool any_open = false;
    for (std::size_t u = 0; u < curriculum::STAGES[stage].units.size(); ++u) {
        UnitState state = unit_state(stage, u);
        all_completed = all_completed && state == UnitState::Completed;
        any_open = any_open || state != UnitState::Locked;
    }
    if (all_completed) {
        return UnitState::Completed;
    }
    return any_open ? UnitState::Ready : UnitState::Locked;
}

std::vector<Step> Tutor::unit_steps(std::size_t stage, std::size_t unit) const {
    return drill::unit_steps(words, stage, unit);
}

void Tutor::begin_drill(std::size_t stage, std::size_t unit, Step step, std::uint32_t attempt) {
    // The member drill does not hide the namespace here, since a name before :: is looked up among
    // namespaces and types only.
    DrillContext ctx =
        drill::context(stage, unit, words, [this](char32_t c) { return key_weight(profile, c); });
    std::string text = drill::generate(step, ctx, rng);
    drill = ActiveDrill{Session::create(text), stage, unit, attempt, step};
    // An outcome belongs to the drill just replaced; left in place, it would let advance leave the
    // new drill unjudged.
    outcome.reset();
}

bool Tutor::start(std::size_t stage, std::size_t unit) {
    // A refused start changes nothing, so a running drill stays as it was.
    if (unit_state(stage, unit) == UnitState::Locked) {
        return false;
    }
    std::vector<Step> steps = unit_steps(stage, unit);
    begin_drill(stage, unit, steps.empty() ? Step::Meet : steps.front(), 1);
    return true;
}

void Tutor::regenerate() {
    if (!drill) {
        return;
    }
    begin_drill(drill->stage, drill->unit, drill->step, drill->attempt);
}

void Tutor::backspace_word() {
    if (!drill || drill->session.finished) {
        return;
    }
    std::vector<char32_t>& typed = drill->session.typed;
    // Trailing spaces go first, then the word, and the space before it stays: "ab cd " becomes "ab
    // ".
    while (!typed.empty() && typed.back() == U' ') {
        typed.pop_back();
    }
    while (!typed.empty() && typed.back() != U' ') {
        typed.pop_back();
    }
}

void Tutor::abandon() {
    drill.reset();
    outcome.reset();
}

std::optional<UnitIndex> Tutor::advance() {
    if (!outcome) {
        return std::nullopt;
    }
    Outcome judged = std::move(*outcome);
    // Moving out of an optional leaves it engaged, so it must be emptied explicitly.
    outcome.reset();
    if (!drill) {
        return std::nullopt;
    }
    ActiveDrill done = std::move(*drill);
    drill.reset();

    if (judged.next) {
        // Repeating the step counts up, so attempt 2 is followed by 3; a different step starts
        // again at 1.
        std::uint32_t attempt = *judged.next == done.step ? done.attempt + 1 : 1;
        begin_drill(done.stage, done.unit, *judged.next, attempt);
        return UnitIndex{done.stage, done.unit};
    }

    UnitIndex following{done.stage, done.unit + 1};
    // Past a stage's last unit the walk goes on at unit 0 of the next stage, and past the last
    // stage there is nothing to start.
    if (following.unit >= curriculum::STAGES[done.stage].units.size()) {
        following = UnitIndex{done.stage + 1, 0};
        if (following.stage >= curriculum::STAGES.size()) {
            return std::nullopt;
        }
    }
    if (!start(following.stage, following.unit)) {
        return std::nullopt;
    }
    return following;
}

SaveResult Tutor::save_config() {
    SaveResult failure = config.save();
    // A SaveResult that tests true holds a failure. Success leaves an earlier notice standing.
    if (failure) {
        notice = fmt::format("could not save config: {}", failure->description);
    }
    return failure;
}

} // namespace tessary
