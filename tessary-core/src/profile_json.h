// The text form of a Profile in profile.json: a strict reader and the writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress.h"

namespace tessary::profile_json {

// The profile held by the text, or none when the text is not exactly one
// well-formed profile (invalid UTF-8, a byte-order mark, a missing, repeated or
// mistyped member, trailing text).
std::optional<Profile> read(std::string_view text);

// The pretty form, indented by two spaces, without a final line break.
// read(write(p)) always succeeds.
std::string write(const Profile& profile);

// A text to be saved, with the span [begin, end) of each record of `sessions` in it.
struct Written {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> records;
};
Written write_with_records(const Profile& profile);

// Whether `text` loads, as read(text) would tell, given the text about to
// replace it. Records that both hold byte for byte are not read again, so
// checking the file that the previous save wrote costs little more than
// reading the part after its records.
bool loads(std::string_view text, const Written& next);

// A finite double in the shortest form that reads back as the same value:
// positional with at least one digit after the point, exponent form only
// for magnitudes below 1e-7 or from 1e21 on.
std::string format_double(double value);

} // namespace tessary::profile_json
