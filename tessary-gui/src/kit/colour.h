// Colours as the design gives them: 8-bit channels, premultiplied by alpha.
// The toolkit wants straight alpha, and every colour painted through the kit
// also takes the opacity of the content it belongs to (a fading card).
#pragma once

#include <cstdint>

#include <imgui.h>

namespace tessary::kit {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

constexpr Rgba rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Rgba{r, g, b, 255};
}
// A premultiplied colour, written as the design writes it.
constexpr Rgba premul(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Rgba{r, g, b, a};
}

// An opaque colour at opacity k: every channel times k, rounded half up,
// capped at 255.
Rgba at_opacity(Rgba opaque, float k);

// Straight-alpha colour for the toolkit, times the current content opacity
// (ImGui's style alpha).
ImU32 to_u32(Rgba c);
// The same without the content opacity (theme entries).
ImVec4 to_vec4(Rgba c);

} // namespace tessary::kit
