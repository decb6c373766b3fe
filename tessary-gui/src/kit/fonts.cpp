#include "fonts.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

#include "font_files.h"

namespace tessary::kit {

namespace {

// Texts typed or shown as typed: ASCII, Latin-1, and the punctuation and
// marks of the texts.
const ImWchar TYPED_GLYPHS[] = {
    0x0020, 0x00FF, // Basic Latin and Latin-1
    0x2014, 0x2014, // —
    0x2022, 0x2022, // •
    0x2026, 0x2026, // …
    0x203A, 0x203A, // ›
    0x2190, 0x2193, // arrows
    0x2212, 0x2212, // −
    0x2264, 0x2265, // ≤ ≥
    0x2423, 0x2423, // ␣
    0x25B6, 0x25B6, // ▶
    0x25CB, 0x25CB, // ○
    0x2605, 0x2605, // ★
    0x2699, 0x2699, // ⚙
    0x2713, 0x2713, // ✓
    0,
};
// The program's own texts: the same without the Latin-1 letters.
const ImWchar TEXT_GLYPHS[] = {
    0x0020, 0x007E, 0x00B7, 0x00B7, 0x00D7, 0x00D7, 0x2014, 0x2014, 0x2022, 0x2022, 0x2026,
    0x2026, 0x203A, 0x203A, 0x2190, 0x2193, 0x2212, 0x2212, 0x2264, 0x2265, 0x2423, 0x2423,
    0x25B6, 0x25B6, 0x25CB, 0x25CB, 0x2605, 0x2605, 0x2699, 0x2699, 0x2713, 0x2713, 0,
};
// Titles and headings: ASCII, the dot and the marks they carry.
const ImWchar TITLE_GLYPHS[] = {
    0x0020, 0x007E, 0x00B7, 0x00B7, 0x2014, 0x2014, 0x25B6, 0x25B6,
    0x25CB, 0x25CB, 0x2605, 0x2605, 0x2713, 0x2713, 0,
};
// The medallion's star.
const ImWchar STAR_GLYPHS[] = {0x0020, 0x0020, 0x2605, 0x2605, 0};

struct Bake {
    float size;
    const ImWchar* glyphs;
};

struct Wanted {
    Face face;
    FontQuery query;
    std::span<const Bake> sizes;
};

// Sizes baked per face; others are scaled from the next one up.
constexpr Bake PROPORTIONAL_SIZES[] = {{13, TEXT_GLYPHS},
                                       {16, TYPED_GLYPHS},
                                       {18, TEXT_GLYPHS},
                                       {30, TITLE_GLYPHS},
                                       {48, STAR_GLYPHS}};
constexpr Bake STRONG_SIZES[] = {{18, TEXT_GLYPHS},
                                 {22, TITLE_GLYPHS},
                                 {28, TITLE_GLYPHS},
                                 {34, TITLE_GLYPHS},
                                 {40, TITLE_GLYPHS}};
constexpr Bake ITALIC_SIZES[] = {{16, TEXT_GLYPHS}};
constexpr Bake MONO_SIZES[] = {{16, TYPED_GLYPHS}, {24, TYPED_GLYPHS}};

const Wanted WANTED[] = {
    {Face::Proportional, {"DejaVu Sans", false, false}, PROPORTIONAL_SIZES},
    {Face::Strong, {"DejaVu Sans", true, false}, STRONG_SIZES},
    {Face::Italic, {"DejaVu Sans", false, true}, ITALIC_SIZES},
    {Face::Mono, {"DejaVu Sans Mono", false, false}, MONO_SIZES},
};

// The whole file in memory the toolkit's allocator gave, so that the atlas
// can own it.
std::optional<std::span<unsigned char>> read_font(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return std::nullopt;
    }
    std::optional<std::span<unsigned char>> out;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long size = std::ftell(f);
        if (size > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            auto* data = static_cast<unsigned char*>(IM_ALLOC(static_cast<std::size_t>(size)));
            if (std::fread(data, 1, static_cast<std::size_t>(size), f) ==
                static_cast<std::size_t>(size)) {
                out = std::span(data, static_cast<std::size_t>(size));
            } else {
                IM_FREE(data);
            }
        }
    }
    std::fclose(f);
    return out;
}

// Adds every size of one face from one copy of its file: the first size
// owns it, the others share it.
std::vector<Fonts::Baked> add_face(ImFontAtlas& atlas, std::span<unsigned char> data,
                                   std::span<const Bake> sizes) {
    std::vector<Fonts::Baked> baked;
    for (const Bake& b : sizes) {
        ImFontConfig cfg;
        cfg.OversampleH = 1;
        cfg.OversampleV = 1;
        cfg.PixelSnapH = true;
        cfg.FontDataOwnedByAtlas = baked.empty();
        ImFont* font = atlas.AddFontFromMemoryTTF(data.data(), static_cast<int>(data.size()),
                                                  b.size * PIXELS_PER_POINT, &cfg, b.glyphs);
        baked.push_back(Fonts::Baked{b.size, font});
    }
    return baked;
}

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
    const FontFinder finder;
    for (const Wanted& w : WANTED) {
        const std::optional<std::string> file = finder.find(w.query);
        const auto data = file ? read_font(*file) : std::nullopt;
        if (data) {
            fonts.faces[static_cast<std::size_t>(w.face)] = add_face(atlas, *data, w.sizes);
        }
    }
    if (atlas.Fonts.empty()) {
        atlas.AddFontDefault();
    }
    return fonts;
}

} // namespace tessary::kit
