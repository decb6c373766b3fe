// The oracle that our JSON parser is checked against: nlohmann's parser
// driving the same handlers, and a handler that writes the events down.
// Shared by the tests and the fuzzing harness.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "json_sax.h"
#include "profile_json.h"
#include "utf8.h"

namespace tessary::json_oracle {

using json = nlohmann::json;

template <class Handler> struct NlohmannEvents {
    Handler& h;

    bool null() { return h.null(); }
    bool boolean(bool v) { return h.boolean(v); }
    bool number_integer(json::number_integer_t v) { return h.number_integer(v); }
    bool number_unsigned(json::number_unsigned_t v) { return h.number_unsigned(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return h.number_float(v); }
    bool string(json::string_t& v) { return h.string(v); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return h.start_object(); }
    bool key(json::string_t& v) { return h.key(v); }
    bool end_object() { return h.end_object(); }
    bool start_array(std::size_t) { return h.start_array(); }
    bool end_array() { return h.end_array(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }
};

template <class Handler> bool nlohmann_parse(std::string_view text, Handler& h) {
    NlohmannEvents<Handler> events{h};
    return json::sax_parse(text.data(), text.data() + text.size(), &events);
}

// The reference reading of a profile: the same checks and handler, the other parser.
inline std::optional<Profile> reference_read(std::string_view text) {
    return profile_json::read_with(
        text, [](std::string_view t, profile_json::Reader& r) { return nlohmann_parse(t, r); });
}

// Writes the events down, one word each; refuses the event numbered `refuse_at`.
struct Recorder {
    std::string log;
    int count = 0;
    int refuse_at = -1;

    bool put(std::string_view word, std::string_view text = {}) {
        if (!log.empty()) {
            log += ' ';
        }
        log += word;
        log += text;
        return count++ != refuse_at;
    }
    bool null() { return put("n"); }
    bool boolean(bool v) { return put(v ? "t" : "f"); }
    bool number_integer(std::int64_t v) { return put("i:", std::to_string(v)); }
    bool number_unsigned(std::uint64_t v) { return put("u:", std::to_string(v)); }
    bool number_float(double v) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        return put("f:", std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }
    bool string(std::string& v) { return put("s:", v); }
    bool key(std::string& v) { return put("k:", v); }
    bool start_object() { return put("{"); }
    bool end_object() { return put("}"); }
    bool start_array() { return put("["); }
    bool end_array() { return put("]"); }
};

// The events of a text, or none when it is refused.
template <class Parse> std::optional<std::string> events(std::string_view text, Parse parse) {
    Recorder r;
    if (!parse(text, r)) {
        return std::nullopt;
    }
    return r.log;
}

inline std::optional<std::string> ours(std::string_view text) {
    return events(text, [](std::string_view t, Recorder& r) { return json_sax::parse(t, r); });
}

inline std::optional<std::string> theirs(std::string_view text) {
    return events(text, [](std::string_view t, Recorder& r) { return nlohmann_parse(t, r); });
}

// Texts that the parsers may be given: valid UTF-8, as read() checks before
// parsing, and no byte-order mark, which nlohmann passes over.
inline bool parseable(std::string_view text) {
    return utf8::valid(text) && !text.starts_with("\xEF\xBB\xBF");
}

} // namespace tessary::json_oracle
