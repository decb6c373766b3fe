// The check that a save makes of the file it replaces, which reads again only
// what the new text does not repeat, against a full read: both must say the
// same of any text, next to the save of a fixed profile (whose earlier saves
// are in the corpus) and next to the save of the profile the text holds.
#include <cstdint>
#include <optional>

#include "profile_json.h"
#include "property.h"

using namespace tessary;

namespace {

// The profile in the corpus's earlier saves, one drill on.
Profile next_profile() {
    Profile p;
    for (const char* unit : {"fj", "dk", "sl"}) {
        p.sessions.push_back(Record{unit, "meet", 31.5, 33.25, 96.0, 2, 120, 45.125, true, 17});
    }
    p.keys["f"] = KeyStats{12, 1, 180.5, 9};
    p.completed_units = {"fj"};
    p.badges = {Badge{"home", 1700000001}};
    p.sessions.push_back(Record{"a;", "blend", 20.0, 21.0, 90.0, 4, 60, 30.0, false, 18});
    return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const profile_json::Written next = profile_json::write_with_records(next_profile());
    const auto text = fuzz::text_of(data, size);
    const std::optional<Profile> read = profile_json::read(text);
    fuzz::require(profile_json::loads(text, next) == read.has_value(),
                  "the check agrees with a full read");
    if (read) {
        Profile on = *read;
        on.sessions.push_back(Record{"x", "meet", 1.0, 2.0, 3.0, 4, 5, 6.0, true, 7});
        fuzz::require(profile_json::loads(text, profile_json::write_with_records(*read)),
                      "a file loads next to its own profile's save");
        fuzz::require(profile_json::loads(text, profile_json::write_with_records(on)),
                      "a file loads next to its profile's save one drill on");
    }
    return 0;
}
