/*
 * Turns Unix timestamps into UTC dates with integer arithmetic alone, so no time zone or locale
 * setting plays a part; date_text formats what civil_date works out.
 */
#include "calendar.h"

#include <fmt/format.h>

namespace tessary::calendar {

// For 0 seconds: z = 719468, era = 4, doe = 135080, yoe = 369, doy = 306 and mp = 10, which gives
// day 1, month 1 and, as January counts towards the next year, 369 + 1600 + 1 = 1970.
CivilDate civil_date(std::uint64_t unix_seconds) {
    // Counted from 0000-03-01, so that February and its leap day end each year.
    const std::int64_t z = static_cast<std::int64_t>(unix_seconds / 86400) + 719468;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;                                      // 0..146096
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // 0..399
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // 0..365
    const std::int64_t mp = (5 * doy + 2) / 153;                                    // March = 0
    CivilDate date;
    date.day = static_cast<unsigned>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
    date.year = yoe + era * 400 + (date.month <= 2 ? 1 : 0);
    return date;
}

std::string date_text(std::uint64_t unix_seconds) {
    const CivilDate d = civil_date(unix_seconds);
    return fmt::format("{:04}-{:02}-{:02}", d.year, d.month, d.day);
}

} // namespace tessary::calendar
