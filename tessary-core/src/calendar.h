// Calendar dates of record timestamps, in UTC.
#pragma once

#include <cstdint>
#include <string>

namespace tessary {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    std::int64_t year = 1970;
    unsigned month = 1; // 1..12
    unsigned day = 1;   // 1..31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

namespace calendar {

// The UTC calendar date of a Unix timestamp (whole days since 1970-01-01).
CivilDate civil_date(std::uint64_t unix_seconds);

// "YYYY-MM-DD" of the timestamp's UTC date.
std::string date_text(std::uint64_t unix_seconds);

} // namespace calendar
} // namespace tessary
