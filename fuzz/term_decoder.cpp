// The terminal input decoder on any bytes: split into pieces at any points,
// as reads from the terminal split them, they decode to the same events as
// in one piece, and nothing more than the limit is ever held.
#include <cstdint>
#include <deque>

#include "property.h"
#include "term/decoder.h"

using namespace tessary;

namespace {

// Feeds the bytes in pieces of 1 to `longest` bytes, drawn from `seed`.
std::deque<term::Event> in_pieces(std::string_view bytes, std::uint64_t seed, std::size_t longest) {
    term::Decoder decoder;
    for (std::size_t at = 0; at < bytes.size();) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        const std::size_t piece = 1 + seed % longest;
        decoder.feed(bytes.substr(at, piece));
        fuzz::require(decoder.held.size() < term::MAX_HELD, "the decoder holds a bounded tail");
        at += piece;
    }
    decoder.flush();
    return decoder.ready;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::text_of(data, size);
    const std::deque<term::Event> whole = term::decode_all(bytes);
    std::uint64_t seed = 0x9E3779B97F4A7C15u ^ size;
    for (std::uint8_t b : bytes.substr(0, 8)) {
        seed = seed * 31 + b;
    }
    fuzz::require(in_pieces(bytes, seed | 1, 1) == whole, "byte by byte decodes as in one piece");
    fuzz::require(in_pieces(bytes, seed | 1, 16) == whole, "in pieces decodes as in one piece");
    return 0;
}
