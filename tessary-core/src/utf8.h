// UTF-8 decoding and encoding of Unicode scalar values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessary::utf8 {

// What the first byte of a sequence says of it: its length (1 for ASCII, 0
// when the byte cannot begin a sequence), the value bits it carries, and the
// least value a sequence of that length may hold (less is an overlong form).
struct Lead {
    std::size_t length = 0;
    char32_t bits = 0;
    char32_t min = 0;
};
Lead lead(unsigned char byte);

// Whether c is a Unicode scalar value: at most U+10FFFF and no surrogate.
bool is_scalar(char32_t c);

// Decodes text into scalar values. Malformed sequences (the texts passed here
// are built into the program, so this only guards) become U+FFFD.
std::vector<char32_t> decode(std::string_view text);

// Decodes the value that starts at byte `i` (below text.size()) into `out`
// and returns where the next one starts; a malformed sequence gives U+FFFD
// and moves one byte on. Decoding without building a list, for loops that
// look at each character once.
std::size_t next(std::string_view text, std::size_t i, char32_t& out);

// Encodes one scalar value; a value outside Unicode or a surrogate gives U+FFFD.
std::string encode(char32_t c);

// Encodes a list of scalar values.
std::string encode(const std::vector<char32_t>& chars);

// Whether text is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool valid(std::string_view text);

} // namespace tessary::utf8
