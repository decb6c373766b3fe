/*
 * Converts between UTF-8 bytes and scalar values, with one strict check, sequence_at, behind both
 * decoding and validation. It takes the length and first bits from lead, gathers the continuation
 * bytes, and then rejects overlong forms and non-scalar values. next turns a rejection into U+FFFD
 * and a one-byte step, so decode gets through any text, while valid stops at the first one.
 */
#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace tessary::utf8 {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// Length of the well-formed sequence at text[i], and its value; 0 when malformed.
std::size_t sequence_at(std::string_view text, std::size_t i, char32_t& out) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const Lead first = lead(byte(i));
    const std::size_t len = first.length;
    char32_t value = first.bits;
    // The length is checked before any continuation byte is read, so a sequence cut off by the end
    // of the text is malformed.
    if (len == 0 || i + len > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < len; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    // The bytes C0 80 pass the checks above but give 0, below the two-byte minimum of 0x80, and
    // are refused here.
    if (value < first.min || !is_scalar(value)) {
        return 0;
    }
    out = value;
    return len;
}

} // namespace

Lead lead(unsigned char b) {
    if (b < 0x80) {
        return {1, b, 0};
    }
    if ((b & 0xE0) == 0xC0) {
        return {2, static_cast<char32_t>(b & 0x1F), 0x80};
    }
    if ((b & 0xF0) == 0xE0) {
        return {3, static_cast<char32_t>(b & 0x0F), 0x800};
    }
    if ((b & 0xF8) == 0xF0) {
        return {4, static_cast<char32_t>(b & 0x07), 0x10000};
    }
    // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up end here with length 0.
    return {};
}

bool is_scalar(char32_t c) {
    return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

std::size_t next(std::string_view text, std::size_t i, char32_t& out) {
    std::size_t len = sequence_at(text, i, out);
    if (len == 0) {
        out = REPLACEMENT;
        return i + 1;
    }
    return i + len;
}

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    // A character takes at least one byte, so the byte count is enough room for any text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        i = next(text, i, c);
        out.push_back(c);
    }
    return out;
}

std::string encode(char32_t c) {
    if (!is_scalar(c)) {
        c = REPLACEMENT;
    }
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string encode(const std::vector<char32_t>& chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) {
        out += encode(c);
    }
    return out;
}

bool valid(std::string_view text) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII, nearly all of every text here, is passed over a word at a time.
        std::uint64_t word;
        // The bound is tested before the eight bytes are copied. memcpy allows any alignment, and
        // the mask looks at the top bit of each byte, so byte order does not matter.
        while (i + 8 <= n &&
               (std::memcpy(&word, text.data() + i, 8), (word & 0x8080808080808080u) == 0)) {
            i += 8;
        }
        if (i == n) {
            break;
        }
        char32_t c = 0;
        // sequence_at is called rather than next, whose U+FFFD could not be told from one the text
        // really holds. A tail under eight bytes also comes through here, one character at a time.
        std::size_t len = sequence_at(text, i, c);
        if (len == 0) {
            return false;
        }
        i += len;
    }
    return true;
}

} // namespace tessary::utf8
