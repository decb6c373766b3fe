#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <optional>
#include <span>
#include <string>

namespace tessary::kit {

namespace {

// Every glyph the views draw: Latin-1, the punctuation and symbols of the
// texts and marks.
const ImWchar GLYPHS[] = {
    0x0020, 0x00FF, // Basic Latin and Latin-1
    0x2014, 0x2014, // —
    0x2022, 0x2022, // •
    0x203A, 0x203A, // ›
    0x2190, 0x2193, // arrows
    0x2423, 0x2423, // ␣
    0x25B6, 0x25B6, // ▶
    0x25CB, 0x25CB, // ○
    0x2605, 0x2605, // ★
    0x2699, 0x2699, // ⚙
    0x2713, 0x2713, // ✓
    0,
};
// The large sizes draw only digits, signs and the star.
const ImWchar LARGE_GLYPHS[] = {0x0020, 0x007E, 0x2605, 0x2605, 0};

struct Wanted {
    Face face;
    const char* pattern;
    const char* family;
};

const Wanted WANTED[] = {
    {Face::Proportional, "DejaVu Sans:style=Book", "DejaVu Sans"},
    {Face::Strong, "DejaVu Sans:style=Bold", "DejaVu Sans"},
    {Face::Italic, "DejaVu Sans:style=Oblique", "DejaVu Sans"},
    {Face::Mono, "DejaVu Sans Mono:style=Book", "DejaVu Sans Mono"},
};

// fontconfig never fails: it substitutes. Only a file of the family asked
// for is taken.
std::optional<std::string> find_file(FcConfig* config, const Wanted& w) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(w.pattern));
    if (!pattern) {
        return std::nullopt;
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) {
        return std::nullopt;
    }
    std::optional<std::string> out;
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(family)) == w.family) {
        out = std::string(reinterpret_cast<const char*>(file));
    }
    FcPatternDestroy(match);
    return out;
}

// Sizes baked per face; others are scaled from the next one up.
struct Bake {
    float size;
    const ImWchar* glyphs;
};
constexpr Bake PROPORTIONAL_SIZES[] = {
    {13, GLYPHS}, {16, GLYPHS}, {22, GLYPHS}, {30, GLYPHS}, {48, LARGE_GLYPHS}};
constexpr Bake STRONG_SIZES[] = {{16, GLYPHS}, {22, GLYPHS}, {28, GLYPHS}, {40, LARGE_GLYPHS}};
constexpr Bake ITALIC_SIZES[] = {{16, GLYPHS}};
constexpr Bake MONO_SIZES[] = {{16, GLYPHS}, {24, GLYPHS}};

} // namespace

ImFont* Fonts::pick(Face face, float size) const {
    const auto& baked = faces[static_cast<std::size_t>(face)];
    if (baked.empty()) {
        const auto& plain = faces[static_cast<std::size_t>(Face::Proportional)];
        if (face != Face::Proportional && !plain.empty()) {
            return pick(Face::Proportional, size);
        }
        ImGuiIO& io = ImGui::GetIO();
        return io.FontDefault            ? io.FontDefault
               : io.Fonts->Fonts.empty() ? nullptr
                                         : io.Fonts->Fonts[0];
    }
    for (const Baked& b : baked) {
        if (b.size >= size) {
            return b.font;
        }
    }
    return baked.back().font;
}

Fonts load_fonts(ImFontAtlas& atlas) {
    Fonts fonts;
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (const Wanted& w : WANTED) {
        const std::optional<std::string> file = config ? find_file(config, w) : std::nullopt;
        if (!file) {
            continue;
        }
        std::span<const Bake> sizes;
        switch (w.face) {
        case Face::Proportional:
            sizes = PROPORTIONAL_SIZES;
            break;
        case Face::Strong:
            sizes = STRONG_SIZES;
            break;
        case Face::Italic:
            sizes = ITALIC_SIZES;
            break;
        case Face::Mono:
            sizes = MONO_SIZES;
            break;
        }
        auto& baked = fonts.faces[static_cast<std::size_t>(w.face)];
        for (const Bake& b : sizes) {
            ImFontConfig cfg;
            cfg.OversampleH = 1;
            cfg.OversampleV = 1;
            cfg.PixelSnapH = true;
            ImFont* font =
                atlas.AddFontFromFileTTF(file->c_str(), b.size * PIXELS_PER_POINT, &cfg, b.glyphs);
            if (!font) {
                baked.clear();
                break;
            }
            baked.push_back(Fonts::Baked{b.size, font});
        }
    }
    if (config) {
        FcConfigDestroy(config);
    }
    if (atlas.Fonts.empty()) {
        atlas.AddFontDefault();
    }
    return fonts;
}

} // namespace tessary::kit
