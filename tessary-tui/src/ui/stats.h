// The statistics screen's data: the "Units practised" rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress.h"

namespace tessary::ui {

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
