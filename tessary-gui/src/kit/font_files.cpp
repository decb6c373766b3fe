/*
 * Asks fontconfig for its best match to a family, weight and slant, then checks what came back and
 * gives the file path only when all three agree. One configuration is loaded in the constructor,
 * used by each find and destroyed with the finder; if loading failed, find returns none.
 */
#include "font_files.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace tessary::kit {

namespace {

bool has_family(FcPattern* match, const char* family) {
    FcChar8* name = nullptr;
    // A face can carry several family names, such as localised ones, so they are compared in turn,
    // by exact case.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (std::strcmp(reinterpret_cast<const char*>(name), family) == 0) {
            return true;
        }
    }
    return false;
}

bool has_style(FcPattern* match, const FontQuery& query) {
    int weight = 0;
    int slant = 0;
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) != FcResultMatch ||
        FcPatternGetInteger(match, FC_SLANT, 0, &slant) != FcResultMatch) {
        return false;
    }
    const bool bold = weight >= FC_WEIGHT_DEMIBOLD;
    const bool plain_weight = weight >= FC_WEIGHT_BOOK && weight <= FC_WEIGHT_MEDIUM;
    // Demi-bold and heavier count as bold, book to medium as plain; a light face satisfies neither
    // query. Any non-roman slant counts as slanted.
    return (query.bold ? bold : plain_weight) && (slant != FC_SLANT_ROMAN) == query.slanted;
}

} // namespace

FontFinder::FontFinder() : config_(FcInitLoadConfigAndFonts()) {}

FontFinder::~FontFinder() {
    if (config_) {
        FcConfigDestroy(config_);
    }
}

std::optional<std::string> FontFinder::find(const FontQuery& query) const {
    if (!config_) {
        return std::nullopt;
    }
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        return std::nullopt;
    }
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(query.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, query.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, query.slanted ? FC_SLANT_OBLIQUE : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<std::string> out;
    FcChar8* file = nullptr;
    if (has_family(match, query.family) && has_style(match, query) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // Copied before the match is destroyed, since the string belongs to the pattern.
        out = std::string(reinterpret_cast<const char*>(file));
    }
    FcPatternDestroy(match);
    return out;
}

} // namespace tessary::kit
