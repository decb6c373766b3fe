// One drill being typed: target, what stands typed, and every press with its time.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace tessary {

using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;

struct Keystroke {
    std::uint64_t at_ms = 0; // whole milliseconds since `started`
    char32_t expected = 0;
    char32_t typed = 0;
    friend bool operator==(const Keystroke&, const Keystroke&) = default;
};

struct KeyTally {
    std::vector<std::uint32_t> latencies;
    std::uint32_t hits = 0;
    std::uint32_t errors = 0;
    friend bool operator==(const KeyTally&, const KeyTally&) = default;
};

// One entry of Session::worst_keys.
struct MissedKey {
    char32_t key = 0;
    std::uint32_t errors = 0;
    std::uint32_t hits = 0;
    friend bool operator==(const MissedKey&, const MissedKey&) = default;
};

// A duration in seconds: whole seconds plus their nanoseconds, as every speed counts it.
double seconds_of(Clock::duration d);
// Words (five characters each) per minute over `secs`; 0 under a millionth of a minute.
double words_per_minute(std::size_t chars, double secs);

struct Session {
    std::vector<char32_t> target;
    std::vector<char32_t> typed;
    std::vector<Keystroke> keystrokes;
    std::optional<Instant> started;
    std::optional<Instant> finished;

    // A fresh session over a UTF-8 text.
    static Session create(std::string_view text);

    // Records one press read at the monotonic clock. The overloads taking an
    // instant are the clock seam: tests pass instants instead of sleeping.
    void type_char(char32_t c);
    void type_char(char32_t c, Instant now);

    Clock::duration elapsed() const;
    Clock::duration elapsed(Instant now) const;
    double wpm() const;
    double wpm(Instant now) const;
    double accuracy() const;
    // Presses that did not match the expected character, corrected or not.
    std::size_t errors() const;
    // Typed positions whose character still differs from the drill text.
    std::size_t left_uncorrected() const;

    std::map<char32_t, KeyTally> per_key() const;
    std::vector<MissedKey> worst_keys(std::size_t n) const;
};

} // namespace tessary
