/*
 * Converts premultiplied 8-bit colours to the float and packed forms the toolkit takes, and scales
 * them for fading.
 */
#include "colour.h"

#include <algorithm>
#include <cmath>

namespace tessary::kit {

Rgba at_opacity(Rgba c, float k) {
    auto ch = [k](std::uint8_t v) {
        const float x = std::floor(static_cast<float>(v) * k + 0.5f);
        return static_cast<std::uint8_t>(std::clamp(x, 0.0f, 255.0f));
    };
    return Rgba{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

ImVec4 to_vec4(Rgba c) {
    // Fully transparent colours leave here, before the division by alpha.
    if (c.a == 0) {
        return ImVec4(0, 0, 0, 0);
    }
    const float a = static_cast<float>(c.a) / 255.0f;
    // Dividing by alpha undoes the premultiplication: 64 at alpha 128 gives 0.5; the cap covers
    // channels above alpha.
    auto un = [a](std::uint8_t v) { return std::min(1.0f, static_cast<float>(v) / 255.0f / a); };
    return ImVec4(un(c.r), un(c.g), un(c.b), a);
}

ImU32 to_u32(Rgba c) {
    ImVec4 v = to_vec4(c);
    if (ImGui::GetCurrentContext() != nullptr) {
        v.w *= ImGui::GetStyle().Alpha;
    }
    return ImGui::ColorConvertFloat4ToU32(v);
}

} // namespace tessary::kit
