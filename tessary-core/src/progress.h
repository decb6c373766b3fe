// The learner's lasting progress: records, key statistics, completed units, badges.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs.h"
#include "session.h"

namespace tessary {

struct Record {
    std::string unit;
    std::string step;
    double wpm = 0.0;
    double raw_wpm = 0.0;
    double accuracy = 0.0;
    std::uint32_t errors = 0;
    std::uint64_t chars = 0;
    double secs = 0.0;
    bool passed = false;
    std::uint64_t timestamp = 0;
    friend bool operator==(const Record&, const Record&) = default;
};

struct KeyStats {
    std::uint32_t hits = 0;
    std::uint32_t errors = 0;
    double latency_ms = 0.0;
    std::uint32_t samples = 0;
    friend bool operator==(const KeyStats&, const KeyStats&) = default;
};

struct Badge {
    std::string stage;
    std::uint64_t timestamp = 0;
    friend bool operator==(const Badge&, const Badge&) = default;
};

// One entry of Profile::weak_keys.
struct WeakKey {
    double miss_rate = 0.0;
    char32_t key = 0;
    std::uint32_t hits = 0;
    friend bool operator==(const WeakKey&, const WeakKey&) = default;
};

// Wall-clock whole seconds since 1970; 0 before it.
std::uint64_t unix_now();
// The same for a given wall-clock reading (the seam for tests).
std::uint64_t unix_seconds(std::chrono::system_clock::time_point t);

struct Profile {
    std::vector<Record> sessions;
    // Key text (one character, UTF-8) to its statistics, in byte order of the key text.
    std::map<std::string, KeyStats> keys;
    std::vector<std::string> completed_units;
    std::vector<Badge> badges;

    friend bool operator==(const Profile&, const Profile&) = default;

    // Merges the session into the key statistics and appends its record,
    // stamped with the wall clock (or the given timestamp).
    Record record(std::string_view unit, std::string_view step, const Session& session,
                  bool passed);
    Record record(std::string_view unit, std::string_view step, const Session& session, bool passed,
                  std::uint64_t timestamp);
    void complete_unit(std::string_view unit);
    void award(std::string_view stage);
    void award(std::string_view stage, std::uint64_t timestamp);
    bool has_badge(std::string_view stage) const;
    bool has_completed(std::string_view unit) const;

    const KeyStats* key(char32_t c) const; // null when the key has no statistics
    std::optional<double> median_latency() const;
    std::vector<WeakKey> weak_keys(std::size_t n, std::uint32_t min_hits) const;
    std::optional<double> recent_wpm(std::size_t n) const;

    // profile.json in the data folder.
    static std::filesystem::path path();
    // Never fails: any problem gives the empty profile.
    static Profile load();
    SaveResult save() const;
};

} // namespace tessary
