// The settings reader on any text. The TOML reader inside it is compiled in
// here with its own assertions on and sanitized, so that any input reaching
// what it takes for granted (undefined behaviour in a release build) shows;
// and the settings read, written as a save writes them, read back the same.
#include <cstdint>

#include "config.h"
#include "property.h"

using namespace tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Config read = config::read(fuzz::text_of(data, size));
    fuzz::require(config::read(config::text(read)) == read, "saved settings read back the same");
    return 0;
}
