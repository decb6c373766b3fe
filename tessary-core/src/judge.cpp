// Tutor::finish: judging a finished drill, recording it and moving the unit on.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "keyboard.h"
#include "tutor.h"
#include "utf8.h"

namespace tessary {

namespace {

constexpr double STEP_BAR = 92.0;
constexpr double CHECKPOINT_BAR = 95.0;
// The test is strict and applies to one key at a time: 1 error in 10 hits is exactly 0.1 and
// passes, 2 in 10 gives a reason.
constexpr double MAX_MISS_RATE = 0.1;
constexpr std::uint32_t MIN_NEW_KEY_HITS = 2; // more hits than this before a miss rate counts
// Both pools must reach this number before their means are compared, which also keeps mean() from
// dividing by zero.
constexpr std::size_t MIN_SLOWNESS_SAMPLES = 5;
constexpr double MAX_SLOWNESS = 1.75;
constexpr std::size_t MISSED_SHOWN = 8;

// Needs at least one sample, since an empty list would give 0/0, a NaN. The caller checks the
// sizes first.
double mean(const std::vector<std::uint32_t>& samples) {
    double sum = 0.0;
    for (std::uint32_t s : samples) {
        sum += static_cast<double>(s);
    }
    return sum / static_cast<double>(samples.size());
}

// The missed-key and slowness rules of a checkpoint, appended in their order.
void judge_new_keys(const Session& session, const std::vector<char32_t>& new_keys,
                    std::vector<std::string>& reasons) {
    std::vector<std::uint32_t> new_samples;
    std::vector<std::uint32_t> known_samples;
    for (const auto& [key, tally] : session.per_key()) {
        bool is_new = std::find(new_keys.begin(), new_keys.end(), key) != new_keys.end();
        if (is_new) {
            if (tally.hits > MIN_NEW_KEY_HITS &&
                static_cast<double>(tally.errors) / static_cast<double>(tally.hits) >
                    MAX_MISS_RATE) {
                reasons.push_back(fmt::format("Missed {} {} of {} times.", keyboard::label(key),
                                              tally.errors, tally.hits));
            }
            // Samples of all new keys share one pool, so slowness is judged for them together,
            // while misses are judged key by key. A key with too few hits for a miss rate still
            // adds its latencies here.
            new_samples.insert(new_samples.end(), tally.latencies.begin(), tally.latencies.end());
        } else if (key != U' ') {
            // The space bar stays out of the known pool, so its rhythm does not shift the scale
            // for the other keys.
            known_samples.insert(known_samples.end(), tally.latencies.begin(),
                                 tally.latencies.end());
        }
    }
    if (new_samples.size() < MIN_SLOWNESS_SAMPLES || known_samples.size() < MIN_SLOWNESS_SAMPLES) {
        return;
    }
    double known_mean = mean(known_samples);
    // Known keys typed within the same millisecond give no scale to compare against.
    if (!(known_mean > 0.0)) {
        return;
    }
    // With a known mean of 200 ms, a new mean of 350 gives 1.75 and still passes; 360 gives 1.8
    // and adds a reason.
    double ratio = mean(new_samples) / known_mean;
    if (ratio > MAX_SLOWNESS) {
        reasons.push_back(
            fmt::format("The new key is {:.1f}x slower than the keys you know.", ratio));
    }
}

} // namespace

// Gives nothing while no drill exists or its session still runs. The drill stays in place
// afterwards, so call this once per drill: a second call would go through the recording again.
std::optional<Outcome> Tutor::finish() {
    if (!drill || !drill->session.finished) {
        return std::nullopt;
    }
    const std::size_t stage = drill->stage;
    const std::size_t unit_index = drill->unit;
    const Step step = drill->step;
    const Session& session = drill->session;
    const Unit& unit = curriculum::STAGES[stage].units[unit_index];

    Outcome result;
    result.step = step;

    bool checkpoint = step == Step::Checkpoint;
    double accuracy = session.accuracy();
    double bar = checkpoint ? CHECKPOINT_BAR : STEP_BAR;
    if (accuracy < bar) {
        // Rounded down: 91.6 shown as 92 would read as meeting the bar it failed.
        result.reasons.push_back(
            fmt::format("Accuracy {:.0f}% is below {:.0f}%.", std::floor(accuracy), bar));
    }
    // The checkpoint of a Fluency unit is judged by accuracy alone.
    if (checkpoint && unit.kind != UnitKind::Fluency) {
        judge_new_keys(session, utf8::decode(unit.keys), result.reasons);
    }
    // The reasons decide: a rule fails the drill by adding a text, so all rules must have run
    // before this line.
    result.passed = result.reasons.empty();

    // Runs before the new record is made, so best_wpm compares against earlier drills of this
    // unit, whatever their step or result. It stays empty when there are none.
    for (const Record& earlier : profile.sessions) {
        if (earlier.unit == unit.id && (!result.best_wpm || earlier.wpm > *result.best_wpm)) {
            result.best_wpm = earlier.wpm;
        }
    }

    result.missed = session.worst_keys(MISSED_SHOWN);
    result.record = profile.record(unit.id, step_id(step), session, result.passed);

    std::vector<Step> steps = unit_steps(stage, unit_index);
    auto found = std::find(steps.begin(), steps.end(), step);
    // A step missing from the list counts as position 0.
    std::size_t position =
        found == steps.end() ? 0 : static_cast<std::size_t>(found - steps.begin());
    if (result.passed) {
        // A passed checkpoint completes the unit wherever it stands in the list. Otherwise, with
        // three steps, passing position 1 leads to steps[2] and passing position 2 completes the
        // unit.
        if (checkpoint || position + 1 >= steps.size()) {
            result.unit_completed = true;
        } else {
            result.next = steps[position + 1];
        }
    } else if (!checkpoint) {
        result.next = step;
    } else if (std::find(steps.begin(), steps.end(), Step::Blend) != steps.end()) {
        // A failed checkpoint is not repeated at once: the unit goes back to Blend if it has that
        // step, else to its first step.
        result.next = Step::Blend;
    } else {
        result.next = steps.empty() ? step : steps.front();
    }

    if (result.unit_completed) {
        // Must come before stage_state is asked, so that the unit just finished counts towards its
        // stage.
        profile.complete_unit(unit.id);
        std::string_view stage_id = curriculum::STAGES[stage].id;
        if (stage_state(stage) == UnitState::Completed && !profile.has_badge(stage_id)) {
            profile.award(stage_id);
            result.new_badge = stage;
        }
    }

    // Saving comes last, so the record, the completed unit and the badge go out in one write. A
    // failure leaves the result standing and is reported as a notice.
    if (SaveResult failure = profile.save()) {
        notice = fmt::format("could not save profile: {}", failure->description);
        result.save_notice = notice;
    }

    outcome = result;
    return result;
}

} // namespace tessary
