// A strict JSON (RFC 8259) parser that reports what it reads, event by event,
// to a handler, so that the reader keeps no document it does not need.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessary::json_sax {

// Nesting deeper than this is refused: the parser recurses once per level,
// and no text of ours comes anywhere near it.
inline constexpr int MAX_DEPTH = 512;

// A number token. An integer token (no fraction, no exponent) that fits is
// Unsigned when it has no minus sign and Integer when it has one ("-0"
// included); every other number is Float.
struct Number {
    enum class Kind { Unsigned, Integer, Float };
    Kind kind = Kind::Float;
    std::uint64_t u = 0;
    std::int64_t i = 0;
    double f = 0.0;
};

namespace detail {

// Each takes the text from `p` to `end` and gives the position after the
// token, or nullptr when no valid token starts there.

// A string whose opening quote lies just before `p`; its decoded bytes go to `out`.
const char* read_string(const char* p, const char* end, std::string& out);

// A number. A magnitude beyond the range of double is refused; one that
// rounds to zero gives ±0, as correctly rounded conversion would.
const char* read_number(const char* p, const char* end, Number& out);

inline bool is_space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

template <class Handler> class Parser {
  public:
    Parser(std::string_view text, Handler& handler)
        : p_(text.data()), end_(text.data() + text.size()), handler_(handler) {}

    bool run() {
        skip_space();
        if (!value(0)) {
            return false;
        }
        skip_space();
        return p_ == end_;
    }

  private:
    void skip_space() {
        while (p_ != end_ && is_space(*p_)) {
            ++p_;
        }
    }

    bool literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word) {
            return false;
        }
        p_ += word.size();
        return true;
    }

    bool string() {
        p_ = read_string(p_ + 1, end_, text_);
        return p_ != nullptr;
    }

    bool number() {
        Number n;
        p_ = read_number(p_, end_, n);
        if (p_ == nullptr) {
            return false;
        }
        switch (n.kind) {
        case Number::Kind::Unsigned:
            return handler_.number_unsigned(n.u);
        case Number::Kind::Integer:
            return handler_.number_integer(n.i);
        case Number::Kind::Float:
            return handler_.number_float(n.f);
        }
        return false;
    }

    // `depth`: the number of containers around the value.
    bool value(int depth) {
        if (p_ == end_) {
            return false;
        }
        switch (*p_) {
        case '{':
            return object(depth + 1);
        case '[':
            return array(depth + 1);
        case '"':
            return string() && handler_.string(text_);
        case 't':
            return literal("true") && handler_.boolean(true);
        case 'f':
            return literal("false") && handler_.boolean(false);
        case 'n':
            return literal("null") && handler_.null();
        default:
            return number();
        }
    }

    bool object(int depth) {
        if (depth > MAX_DEPTH || !handler_.start_object()) {
            return false;
        }
        ++p_;
        skip_space();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
            return handler_.end_object();
        }
        for (;;) {
            if (p_ == end_ || *p_ != '"' || !string() || !handler_.key(text_)) {
                return false;
            }
            skip_space();
            if (p_ == end_ || *p_ != ':') {
                return false;
            }
            ++p_;
            skip_space();
            if (!value(depth)) {
                return false;
            }
            skip_space();
            if (p_ == end_) {
                return false;
            }
            if (*p_ == '}') {
                ++p_;
                return handler_.end_object();
            }
            if (*p_ != ',') {
                return false;
            }
            ++p_;
            skip_space();
        }
    }

    bool array(int depth) {
        if (depth > MAX_DEPTH || !handler_.start_array()) {
            return false;
        }
        ++p_;
        skip_space();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
            return handler_.end_array();
        }
        for (;;) {
            if (!value(depth)) {
                return false;
            }
            skip_space();
            if (p_ == end_) {
                return false;
            }
            if (*p_ == ']') {
                ++p_;
                return handler_.end_array();
            }
            if (*p_ != ',') {
                return false;
            }
            ++p_;
            skip_space();
        }
    }

    const char* p_;
    const char* end_;
    Handler& handler_;
    std::string text_; // the last string or member name read, reused to spare allocations
};

} // namespace detail

// Parses `text` as exactly one JSON value with only JSON white space around
// it, reporting to `handler`:
//   null(), boolean(bool), number_unsigned(std::uint64_t),
//   number_integer(std::int64_t), number_float(double), string(std::string&),
//   start_object(), key(std::string&), end_object(), start_array(), end_array().
// Each returns whether to go on; the handler may move from the strings it is
// given. The text must already be valid UTF-8. True when the text is well-formed
// and the handler accepted every event.
template <class Handler> bool parse(std::string_view text, Handler& handler) {
    return detail::Parser<Handler>(text, handler).run();
}

} // namespace tessary::json_sax
