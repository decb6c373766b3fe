// UTF-8 decoding and encoding of Unicode scalar values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary::utf8 {

// Decodes text into scalar values. Malformed sequences (the texts passed here
// are built into the program, so this only guards) become U+FFFD.
std::vector<char32_t> decode(std::string_view text);

// Encodes one scalar value; a value outside Unicode or a surrogate gives U+FFFD.
std::string encode(char32_t c);

// Encodes a list of scalar values.
std::string encode(const std::vector<char32_t>& chars);

// Whether text is well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool valid(std::string_view text);

} // namespace tessary::utf8
