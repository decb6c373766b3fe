// The profile reader on any text: whatever it accepts, written back and read
// again, gives the same profile and the same text, byte for byte.
#include <cstdint>
#include <optional>
#include <string>

#include "profile_json.h"
#include "property.h"

using namespace tessary;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Profile> read = profile_json::read(fuzz::text_of(data, size));
    if (!read) {
        return 0;
    }
    const std::string written = profile_json::write(*read);
    const std::optional<Profile> again = profile_json::read(written);
    fuzz::require(again.has_value(), "the written profile reads back");
    fuzz::require(*again == *read, "it reads back as the same profile");
    fuzz::require(profile_json::write(*again) == written, "and writes the same text again");
    return 0;
}
