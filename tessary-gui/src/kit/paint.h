// Painting and laying out text and shapes. Everything painted goes through
// here, so that it takes the content opacity and a test can record it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

#include "colour.h"
#include "fonts.h"
#include "ui.h"

namespace tessary::kit {

// The theme's text colours: plain text, and strong text where no colour is given.
constexpr Rgba TEXT_COLOUR = rgb(232, 230, 227);
constexpr Rgba STRONG_COLOUR = rgb(255, 255, 255);

struct TextStyle {
    float size = 16.0f;
    Face face = Face::Proportional;
    std::optional<Rgba> colour; // none: the theme's colour for the face
};

inline TextStyle body(std::optional<Rgba> colour = std::nullopt) {
    return TextStyle{16.0f, Face::Proportional, colour};
}
inline TextStyle strong(float size, std::optional<Rgba> colour = std::nullopt) {
    return TextStyle{size, Face::Strong, colour};
}
inline TextStyle sized(float size, std::optional<Rgba> colour = std::nullopt) {
    return TextStyle{size, Face::Proportional, colour};
}

Rgba text_colour(const TextStyle& style);
// The font a style is drawn in: the baked face nearest its size, or the
// toolkit's own font where no faces are loaded.
ImFont* font_of(const Ui& ui, const TextStyle& style);

// Size of the laid-out text; wrap > 0 wraps at that width.
ImVec2 text_size(const Ui& ui, std::string_view text, const TextStyle& style, float wrap = 0.0f);

// A text item at the layout's cursor. `wrap`: wrap at the available width.
void label(Ui& ui, std::string_view text, const TextStyle& style, bool wrap = false);

// Extra vertical space on top of the item spacing.
void gap(float points);
// Extra horizontal space in a row.
void hgap(float points);

enum class Align : std::uint8_t { TopLeft, Center, LeftCenter, RightCenter };

// Text painted at a point, aligned around it.
void paint_text(Ui& ui, ImDrawList* dl, ImVec2 at, Align align, std::string_view text,
                const TextStyle& style, float wrap = 0.0f);
void fill_rect(Ui& ui, ImDrawList* dl, const ImRect& r, Rgba c, float rounding = 0.0f);
// A stroke of `width` inside the rectangle's edge.
void stroke_rect_inside(Ui& ui, ImDrawList* dl, const ImRect& r, Rgba c, float rounding,
                        float width = 1.0f);
// A stroke of `width` centred on the rectangle's edge.
void stroke_rect(Ui& ui, ImDrawList* dl, const ImRect& r, Rgba c, float rounding, float width);
void fill_circle(Ui& ui, ImDrawList* dl, ImVec2 centre, float radius, Rgba c);
void stroke_circle(Ui& ui, ImDrawList* dl, ImVec2 centre, float radius, Rgba c, float width);
void line(Ui& ui, ImDrawList* dl, ImVec2 a, ImVec2 b, Rgba c, float width);
void polyline(Ui& ui, ImDrawList* dl, const ImVec2* points, int n, Rgba c, float width);
void fill_convex(Ui& ui, ImDrawList* dl, const ImVec2* points, int n, Rgba c);

// Allocates a w by h rectangle at the cursor that takes no input.
ImRect allocate(float w, float h);

// A rounded frame drawn behind content of unknown size.
struct FrameStyle {
    Rgba fill;
    Rgba stroke = premul(0, 0, 0, 0);
    float stroke_width = 0.0f;
    float rounding = 0.0f;
    ImVec4 margin = ImVec4(0, 0, 0, 0); // left, top, right, bottom
    float width = 0.0f;                 // 0: as wide as the content; < 0: all available width
};
void begin_frame(Ui& ui, const FrameStyle& style);
// Gives the frame's outer rectangle.
ImRect end_frame(Ui& ui, const FrameStyle& style);

// Places the next item of width `w` in a row that wraps onto a new line when
// the item would pass the right edge. `first` starts the row.
void wrap_next(float w, bool first);

struct ButtonLook {
    std::optional<Rgba> fill; // none: the theme's widget fills
    float rounding = 8.0f;
    ImVec2 min_size = ImVec2(0, 0);
};
// The size button() takes for `text`: the text and the frame padding, at
// least `min_size`.
ImVec2 button_size(const Ui& ui, std::string_view text, const TextStyle& style,
                   ImVec2 min_size = ImVec2(0, 0));
// A button with our text style; gives whether it was clicked in this frame.
bool button(Ui& ui, const char* id, std::string_view text, const TextStyle& style,
            const ButtonLook& look = {}, bool enabled = true);

} // namespace tessary::kit
