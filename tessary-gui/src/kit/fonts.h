// The program's faces, baked at a few sizes each; any size is drawn from the
// nearest baked size at or above it, scaled.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <imgui.h>

namespace tessary::kit {

enum class Face : std::uint8_t { Proportional, Strong, Italic, Mono };

// One constant maps the design's point sizes to pixels.
constexpr float PIXELS_PER_POINT = 1.0f;

struct Fonts {
    struct Baked {
        float size = 0.0f; // points
        ImFont* font = nullptr;
    };
    // Per face, ascending by size. Empty: the toolkit's built-in font stands in.
    std::array<std::vector<Baked>, 4> faces;

    // The font to draw `face` at `size` points with (never null once the
    // atlas is built).
    ImFont* pick(Face face, float size) const;
};

// Finds the faces through fontconfig, adds them to the atlas at the sizes the
// views use, with the glyphs they use. A face that cannot be found is left
// empty, and the toolkit's built-in font draws it.
Fonts load_fonts(ImFontAtlas& atlas);

} // namespace tessary::kit
