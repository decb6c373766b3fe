// The text form of a Profile in profile.json: a strict reader and the writer.
#pragma once

#include <cstdint>
#include <memory>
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

// The handler behind read(), which turns the events of a JSON parser into a
// Profile; exposed so that read()'s parser can be checked against another.
// Each event returns whether the profile can still be well-formed; complete()
// tells whether the events so far make up exactly one profile.
class Reader {
  public:
    explicit Reader(Profile& out);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    bool null();
    bool boolean(bool v);
    bool number_integer(std::int64_t v); // a negative integer, or -0
    bool number_unsigned(std::uint64_t v);
    bool number_float(double v);
    bool string(std::string& v);
    bool start_object();
    bool key(std::string& name);
    bool end_object();
    bool start_array();
    bool end_array();
    bool complete() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// read() with another parser: `parse` drives the reader with the events of
// the text and tells whether the text is one well-formed JSON value and the
// reader accepted every event.
using Parse = bool (*)(std::string_view text, Reader& reader);
std::optional<Profile> read_with(std::string_view text, Parse parse);

} // namespace tessary::profile_json
