// The UTF-8 helpers on any bytes, against a reading of the encoding's table
// of well-formed sequences byte by byte.
#include <cstdint>
#include <string>
#include <vector>

#include "property.h"
#include "utf8.h"

using namespace tessary;

namespace {

// The length of the well-formed sequence at the start of `s`, 0 for none.
std::size_t sequence(std::string_view s) {
    const auto at = [&](std::size_t i) { return i < s.size() ? std::uint8_t(s[i]) : 0; };
    const auto within = [](std::uint8_t b, std::uint8_t lo, std::uint8_t hi) {
        return b >= lo && b <= hi;
    };
    const std::uint8_t b = at(0);
    if (b < 0x80) {
        return 1;
    }
    // The second byte's range by lead byte; the rest are 80..BF.
    std::size_t length = 0;
    std::uint8_t lo = 0x80;
    std::uint8_t hi = 0xBF;
    if (within(b, 0xC2, 0xDF)) {
        length = 2;
    } else if (within(b, 0xE0, 0xEF)) {
        length = 3;
        lo = b == 0xE0 ? 0xA0 : 0x80;
        hi = b == 0xED ? 0x9F : 0xBF;
    } else if (within(b, 0xF0, 0xF4)) {
        length = 4;
        lo = b == 0xF0 ? 0x90 : 0x80;
        hi = b == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!within(at(1), lo, hi)) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!within(at(i), 0x80, 0xBF)) {
            return 0;
        }
    }
    return length;
}

bool well_formed(std::string_view s) {
    while (!s.empty()) {
        const std::size_t n = sequence(s);
        if (n == 0) {
            return false;
        }
        s.remove_prefix(n);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::text_of(data, size);
    const bool valid = utf8::valid(text);
    fuzz::require(valid == well_formed(text), "valid() follows the table");

    const std::vector<char32_t> chars = utf8::decode(text);
    for (char32_t c : chars) {
        fuzz::require(utf8::is_scalar(c), "decoding gives scalar values only");
    }
    const std::string again = utf8::encode(chars);
    fuzz::require(utf8::valid(again), "encoding gives valid UTF-8");
    fuzz::require(!valid || again == text, "valid text decodes and encodes to itself");

    // Each 4 bytes as one value: encoded, and decoded back as itself or U+FFFD.
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        const char32_t c = char32_t(data[i]) | char32_t(data[i + 1]) << 8 |
                           char32_t(data[i + 2]) << 16 | char32_t(data[i + 3]) << 24;
        const std::vector<char32_t> back = utf8::decode(utf8::encode(c));
        fuzz::require(back == std::vector<char32_t>{utf8::is_scalar(c) ? c : U'\uFFFD'},
                      "one value encodes and decodes to itself or U+FFFD");
        fuzz::require(utf8::lead(std::uint8_t(utf8::encode(c)[0])).length == utf8::encode(c).size(),
                      "the lead byte tells the length");
    }
    return 0;
}
