/*
 * Folds typed drills into the learner's lasting Profile and answers questions about it. A Session
 * enters through Profile::record, which merges its per-key tallies into `keys` and puts a Record
 * at the end of `sessions`. The queries read what has piled up there, and recent_wpm relies on the
 * records standing in the order they were added. Completed units and badges are separate: record
 * leaves them alone, and complete_unit and award add them, skipping what is already held.
 */
#include "progress.h"

#include <algorithm>
#include <chrono>

#include "utf8.h"

namespace tessary {

namespace {

// Latencies go one by one, in the order typed, into a moving average, so later samples weigh more.
// Fresh statistics given 100 and then 200 hold 100, then 80 + 40 = 120.
void merge(KeyStats& stats, const KeyTally& tally) {
    stats.hits += tally.hits;
    stats.errors += tally.errors;
    for (std::uint32_t sample : tally.latencies) {
        stats.samples += 1;
        if (stats.samples == 1) {
            // The first sample stands alone rather than being averaged with 0.0.
            stats.latency_ms = sample;
        } else {
            double kept = stats.latency_ms * 0.8;
            double added = static_cast<double>(sample) * 0.2;
            stats.latency_ms = kept + added;
        }
    }
}

} // namespace

std::uint64_t unix_seconds(std::chrono::system_clock::time_point t) {
    auto since = t.time_since_epoch();
    // A negative count would turn into a huge number in the unsigned result.
    if (since < std::chrono::system_clock::duration::zero()) {
        return 0;
    }
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(since).count());
}

std::uint64_t unix_now() {
    return unix_seconds(std::chrono::system_clock::now());
}

Record Profile::record(std::string_view unit, std::string_view step, const Session& session,
                       bool passed) {
    return record(unit, step, session, passed, unix_now());
}

Record Profile::record(std::string_view unit, std::string_view step, const Session& session,
                       bool passed, std::uint64_t timestamp) {
    // The whole press log is merged on each call, so recording one session twice counts its
    // presses twice. A key met for the first time starts from zeroed statistics.
    for (const auto& [c, tally] : session.per_key()) {
        merge(keys[utf8::encode(c)], tally);
    }

    // One clock reading, so that speed and time agree for a drill still running.
    Instant now = Clock::now();
    double secs = seconds_of(session.elapsed(now));

    Record r;
    r.unit = unit;
    r.step = step;
    r.wpm = session.wpm(now);
    // Everything that stands typed counts here, while wpm counts only matching positions: 50 typed
    // with 45 right in 60 seconds give 10.0 raw and 9.0.
    r.raw_wpm = words_per_minute(session.typed.size(), secs);
    r.accuracy = session.accuracy();
    r.errors = static_cast<std::uint32_t>(session.errors());
    r.chars = session.target.size();
    r.secs = secs;
    r.passed = passed;
    r.timestamp = timestamp;
    sessions.push_back(r);
    return r;
}

void Profile::complete_unit(std::string_view unit) {
    if (!has_completed(unit)) {
        completed_units.emplace_back(unit);
    }
}

bool Profile::has_completed(std::string_view unit) const {
    return std::find(completed_units.begin(), completed_units.end(), unit) != completed_units.end();
}

void Profile::award(std::string_view stage) {
    award(stage, unix_now());
}

void Profile::award(std::string_view stage, std::uint64_t timestamp) {
    // A repeated award changes nothing, so the first timestamp stays.
    if (!has_badge(stage)) {
        badges.push_back(Badge{std::string(stage), timestamp});
    }
}

bool Profile::has_badge(std::string_view stage) const {
    return std::any_of(badges.begin(), badges.end(),
                       [&](const Badge& b) { return b.stage == stage; });
}

const KeyStats* Profile::key(char32_t c) const {
    auto it = keys.find(utf8::encode(c));
    return it == keys.end() ? nullptr : &it->second;
}

std::optional<double> Profile::median_latency() const {
    std::vector<double> latencies;
    for (const auto& [text, stats] : keys) {
        // Each key has one vote, its average, and needs at least five samples to have it. Averages
        // of 100, 120, 140 and 160 give index 4 / 2 = 2, so 140.
        if (stats.samples > 4) {
            latencies.push_back(stats.latency_ms);
        }
    }
    if (latencies.empty()) {
        return std::nullopt;
    }
    std::stable_sort(latencies.begin(), latencies.end());
    // The upper middle for an even count; no averaging.
    return latencies[latencies.size() / 2];
}

std::vector<WeakKey> Profile::weak_keys(std::size_t n, std::uint32_t min_hits) const {
    std::vector<WeakKey> out;
    for (const auto& [text, stats] : keys) {
        if (text.empty() || stats.hits < min_hits || stats.errors == 0) {
            continue;
        }
        // Only an edited file holds a longer key text; its first character stands for it.
        char32_t first = utf8::decode(std::string_view(text).substr(0, 4)).front();
        // With min_hits 0, a key with errors but no hits gets this far; dividing would give
        // infinity and rank it first.
        double rate = stats.hits == 0
                          ? 0.0
                          : static_cast<double>(stats.errors) / static_cast<double>(stats.hits);
        out.push_back(WeakKey{rate, first, stats.hits});
    }
    // The sort is stable, so keys with equal rates stay in the byte order of the map.
    std::stable_sort(out.begin(), out.end(),
                     [](const WeakKey& a, const WeakKey& b) { return a.miss_rate > b.miss_rate; });
    if (out.size() > n) {
        out.resize(n);
    }
    return out;
}

std::optional<double> Profile::recent_wpm(std::size_t n) const {
    if (n == 0 || sessions.empty()) {
        return std::nullopt;
    }
    std::size_t count = std::min(n, sessions.size());
    // Negative zero is the neutral start of a sum: starting from 0.0 would turn an all -0.0 result
    // into 0.0.
    double sum = -0.0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += sessions[sessions.size() - 1 - i].wpm;
    }
    return sum / static_cast<double>(count);
}

} // namespace tessary
