/*
 * Logs one drill as it is typed and derives speed, accuracy and key statistics from the log.
 * Presses come in through type_char, which extends `typed` and `keystrokes` together, starts the
 * time at the first press and stops it when the target is full. The measures are worked out afresh
 * on each call, so they can be read in the middle of a drill. Speed judges what stands typed;
 * accuracy and the key tallies judge the presses.
 */
#include "session.h"

#include <algorithm>

#include "utf8.h"

namespace tessary {

namespace {

Clock::duration non_negative(Clock::duration d) {
    return d < Clock::duration::zero() ? Clock::duration::zero() : d;
}

} // namespace

double seconds_of(Clock::duration d) {
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(d);
    auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(d - secs);
    return static_cast<double>(secs.count()) + static_cast<double>(nanos.count()) / 1e9;
}

double words_per_minute(std::size_t chars, double secs) {
    double minutes = secs / 60.0;
    // The limit is 60 microseconds. It covers the moment of the first press, when no time has
    // passed and the division would be by zero.
    if (minutes < 0.000001) {
        return 0.0;
    }
    return static_cast<double>(chars) / 5.0 / minutes;
}

Session Session::create(std::string_view text) {
    Session s;
    s.target = utf8::decode(text);
    return s;
}

void Session::type_char(char32_t c) {
    type_char(c, Clock::now());
}

void Session::type_char(char32_t c, Instant now) {
    // The size check keeps the index into `target` in range. With an empty target no press is
    // taken, so the drill neither starts nor finishes.
    if (finished || typed.size() >= target.size()) {
        return;
    }
    char32_t expected = target[typed.size()];
    if (!started) {
        started = now;
    }
    // An instant earlier than `started` counts as zero; a negative gap would become a huge
    // unsigned time.
    auto gap = non_negative(now - *started);
    auto at_ms = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(gap).count());
    keystrokes.push_back(Keystroke{at_ms, expected, c});
    typed.push_back(c);
    // The press that fills the target ends the drill even if it is wrong.
    if (typed.size() == target.size()) {
        finished = now;
    }
}

Clock::duration Session::elapsed() const {
    return elapsed(Clock::now());
}

Clock::duration Session::elapsed(Instant now) const {
    if (!started) {
        return Clock::duration::zero();
    }
    // Once finished, `now` no longer matters and the time stands still.
    Instant end = finished ? *finished : now;
    return non_negative(end - *started);
}

double Session::wpm() const {
    return wpm(Clock::now());
}

double Session::wpm(Instant now) const {
    std::size_t n = std::min(typed.size(), target.size());
    std::size_t correct = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (typed[i] == target[i]) {
            ++correct;
        }
    }
    return words_per_minute(correct, seconds_of(elapsed(now)));
}

double Session::accuracy() const {
    // Without presses the division below would be 0 / 0. Otherwise 20 presses with 3 errors give
    // 17 * 100 / 20 = 85.
    if (keystrokes.empty()) {
        return 100.0;
    }
    return static_cast<double>(keystrokes.size() - errors()) * 100.0 /
           static_cast<double>(keystrokes.size());
}

std::size_t Session::errors() const {
    return static_cast<std::size_t>(
        std::count_if(keystrokes.begin(), keystrokes.end(),
                      [](const Keystroke& k) { return k.typed != k.expected; }));
}

std::size_t Session::left_uncorrected() const {
    std::size_t matching = 0;
    const std::size_t n = std::min(typed.size(), target.size());
    for (std::size_t i = 0; i < n; ++i) {
        matching += typed[i] == target[i] ? 1 : 0;
    }
    return typed.size() - matching;
}

std::map<char32_t, KeyTally> Session::per_key() const {
    std::map<char32_t, KeyTally> tallies;
    const Keystroke* previous = nullptr;
    for (const Keystroke& k : keystrokes) {
        // A wrong press counts against the character that was due, not the one typed, and is a hit
        // as well as an error.
        KeyTally& t = tallies[k.expected];
        ++t.hits;
        if (k.typed != k.expected) {
            ++t.errors;
        } else if (previous) {
            // An out-of-order log (only a hand-made one) gives no sample.
            if (k.at_ms >= previous->at_ms && k.at_ms - previous->at_ms < 2001) {
                // The gap is at most 2000 ms here and fits 32 bits; after a longer pause the press
                // counts without a latency.
                std::uint64_t gap = k.at_ms - previous->at_ms;
                t.latencies.push_back(static_cast<std::uint32_t>(gap));
            }
        }
        // Wrong presses move this on too: a miss at 300 ms and the right key at 500 ms give a
        // sample of 200.
        previous = &k;
    }
    return tallies;
}

std::vector<MissedKey> Session::worst_keys(std::size_t n) const {
    std::vector<MissedKey> out;
    for (const auto& [key, tally] : per_key()) {
        if (tally.errors > 0) {
            out.push_back(MissedKey{key, tally.errors, tally.hits});
        }
    }
    // Ranks by number of errors, not by rate: 3 errors in 100 hits come before 2 in 2.
    std::stable_sort(out.begin(), out.end(), [](const MissedKey& a, const MissedKey& b) {
        if (a.errors != b.errors) {
            return a.errors > b.errors;
        }
        return a.key < b.key;
    });
    if (out.size() > n) {
        out.resize(n);
    }
    return out;
}

} // namespace tessary
