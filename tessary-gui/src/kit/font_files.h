// Finding a face's file through fontconfig, which never fails but substitutes
// the closest face it has: only a face of the family, weight and slant asked
// for is taken.
#pragma once

#include <optional>
#include <string>

namespace tessary::kit {

struct FontQuery {
    const char* family = "";
    bool bold = false;
    bool slanted = false; // italic or oblique
};

// The file of the face, or none when fontconfig has no such face.
std::optional<std::string> font_file(const FontQuery& query);

} // namespace tessary::kit
