// The statistics screen's data: the "Units practised" rows and calendar dates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress.h"

namespace tessary::ui {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    std::int64_t year = 1970;
    unsigned month = 1; // 1..12
    unsigned day = 1;   // 1..31

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The UTC calendar date of a Unix timestamp (whole days since 1970-01-01).
CivilDate civil_date(std::uint64_t unix_seconds);

// "YYYY-MM-DD" of the timestamp's UTC date.
std::string date_text(std::uint64_t unix_seconds);

// One row of the "Units practised" table, as the texts of its four cells.
struct UnitRow {
    std::string unit;  // "{stage title} › {unit title}"
    std::string tries; // number of records
    std::string best;  // best speed, whole words per minute
    std::string last;  // date of the unit's last record

    friend bool operator==(const UnitRow&, const UnitRow&) = default;
};

// A row for every unit with records, in curriculum order.
std::vector<UnitRow> unit_rows(const Profile& profile);

} // namespace tessary::ui
