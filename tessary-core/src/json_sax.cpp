#include "json_sax.h"

#include <charconv>
#include <limits>

#include "utf8.h"

namespace tessary::json_sax::detail {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Past a run of one or more digits at p; nullptr when there is none.
const char* skip_digits(const char* p, const char* end) {
    if (p == end || !is_digit(*p)) {
        return nullptr;
    }
    while (p != end && is_digit(*p)) {
        ++p;
    }
    return p;
}

// The value of four hex digits at p, or -1.
int hex4(const char* p, const char* end) {
    if (end - p < 4) {
        return -1;
    }
    int v = 0;
    for (int k = 0; k < 4; ++k) {
        char c = p[k];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) {
            return -1;
        }
        v = v * 16 + d;
    }
    return v;
}

// The escape after a backslash at p, appended to out; the position after it, or nullptr.
const char* read_escape(const char* p, const char* end, std::string& out) {
    if (p == end) {
        return nullptr;
    }
    switch (*p++) {
    case '"':
        out += '"';
        return p;
    case '\\':
        out += '\\';
        return p;
    case '/':
        out += '/';
        return p;
    case 'b':
        out += '\b';
        return p;
    case 'f':
        out += '\f';
        return p;
    case 'n':
        out += '\n';
        return p;
    case 'r':
        out += '\r';
        return p;
    case 't':
        out += '\t';
        return p;
    case 'u':
        break;
    default:
        return nullptr;
    }
    int unit = hex4(p, end);
    if (unit < 0) {
        return nullptr;
    }
    p += 4;
    char32_t c = static_cast<char32_t>(unit);
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        return nullptr; // a low surrogate with no high one before it
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        // Only a low surrogate escape may follow; together they make one character.
        int low = end - p >= 2 && p[0] == '\\' && p[1] == 'u' ? hex4(p + 2, end) : -1;
        if (low < 0xDC00 || low > 0xDFFF) {
            return nullptr;
        }
        p += 6;
        c = 0x10000 + ((c - 0xD800) << 10) + static_cast<char32_t>(low - 0xDC00);
    }
    out += utf8::encode(c);
    return p;
}

// Whether the number token from p to end, one that double cannot hold, lies
// below its range rather than above it.
bool too_small(const char* p, const char* end) {
    if (*p == '-') {
        ++p;
    }
    // The decimal exponent of the leading nonzero digit, before the explicit exponent.
    long long lead = -1;
    const char* digits = p;
    while (p != end && is_digit(*p)) {
        ++p;
    }
    if (*digits != '0') {
        lead = p - digits - 1;
    } else if (p != end && *p == '.') {
        ++p;
        const char* frac = p;
        while (p != end && *p == '0') {
            ++p;
        }
        lead = -(p - frac) - 1;
    }
    while (p != end && (is_digit(*p) || *p == '.')) {
        ++p;
    }
    long long exp = 0;
    if (p != end) { // at 'e' or 'E'
        ++p;
        bool negative = *p == '-';
        if (*p == '-' || *p == '+') {
            ++p;
        }
        // Past a billion the answer no longer depends on the digits.
        for (; p != end && exp < 1'000'000'000; ++p) {
            exp = exp * 10 + (*p - '0');
        }
        exp = negative ? -exp : exp;
    }
    return lead + exp < 0;
}

} // namespace

const char* read_string(const char* p, const char* end, std::string& out) {
    out.clear();
    for (;;) {
        const char* run = p;
        while (p != end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20) {
            ++p;
        }
        out.append(run, p);
        if (p == end) {
            return nullptr;
        }
        if (*p == '"') {
            return p + 1;
        }
        if (*p != '\\') {
            return nullptr; // a control character must be escaped
        }
        p = read_escape(p + 1, end, out);
        if (p == nullptr) {
            return nullptr;
        }
    }
}

const char* read_number(const char* p, const char* end, Number& out) {
    const char* begin = p;
    bool negative = p != end && *p == '-';
    if (negative) {
        ++p;
    }
    if (p == end || !is_digit(*p)) {
        return nullptr;
    }
    std::uint64_t magnitude = 0;
    bool fits = true;
    if (*p == '0') {
        ++p; // a leading zero stands alone; a digit after it ends the token
    } else {
        constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();
        for (; p != end && is_digit(*p); ++p) {
            auto d = static_cast<std::uint64_t>(*p - '0');
            if (magnitude > (MAX - d) / 10) {
                fits = false;
            }
            magnitude = magnitude * 10 + d;
        }
    }
    bool integral = true;
    if (p != end && *p == '.') {
        if ((p = skip_digits(p + 1, end)) == nullptr) {
            return nullptr;
        }
        integral = false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p != end && (*p == '+' || *p == '-')) {
            ++p;
        }
        if ((p = skip_digits(p, end)) == nullptr) {
            return nullptr;
        }
        integral = false;
    }
    if (integral && fits) {
        constexpr auto MIN_MAGNITUDE =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
        if (!negative) {
            out.kind = Number::Kind::Unsigned;
            out.u = magnitude;
            return p;
        }
        if (magnitude <= MIN_MAGNITUDE) {
            out.kind = Number::Kind::Integer;
            out.i = magnitude == MIN_MAGNITUDE ? std::numeric_limits<std::int64_t>::min()
                                               : -static_cast<std::int64_t>(magnitude);
            return p;
        }
    }
    out.kind = Number::Kind::Float;
    auto [stop, ec] = std::from_chars(begin, p, out.f);
    if (ec == std::errc::result_out_of_range && too_small(begin, p)) {
        out.f = negative ? -0.0 : 0.0; // what rounding gives; from_chars leaves the value alone
        return p;
    }
    // Out of range above: no double holds it. Any other failure cannot
    // happen for a token of this grammar.
    return ec == std::errc() && stop == p ? p : nullptr;
}

} // namespace tessary::json_sax::detail
