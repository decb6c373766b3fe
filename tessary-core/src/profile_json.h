// The text form of a Profile in profile.json: a strict reader and the writer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress.h"

namespace tessary::profile_json {

// The profile held by the text, or none when the text is not exactly one
// well-formed profile (invalid UTF-8, a byte-order mark, a missing, repeated or
// mistyped member, trailing text).
std::optional<Profile> read(std::string_view text);

// The pretty form, indented by two spaces, without a final line break.
// read(write(p)) always succeeds.
std::string write(const Profile& profile);

// A finite double in the shortest form that reads back as the same value:
// positional with at least one digit after the point, exponent form only
// for magnitudes below 1e-7 or from 1e21 on.
std::string format_double(double value);

} // namespace tessary::profile_json
