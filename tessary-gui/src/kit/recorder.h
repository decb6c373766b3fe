// A record of everything painted in a frame, for tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "colour.h"
#include "fonts.h"

namespace tessary::kit {

enum class Shape : std::uint8_t { Text, Rect, RectStroke, Circle, CircleStroke, Line, Path };

struct Painted {
    Shape shape = Shape::Text;
    std::string text;     // Text only
    Rgba colour;          // as the design gives it, before the content opacity
    float opacity = 1.0f; // the content opacity it was painted at
    Face face = Face::Proportional;
    float size = 0.0f; // text size, points
    ImRect rect;       // bounds
    float rounding = 0.0f;
    float width = 0.0f; // stroke width
};

struct Recorder {
    std::vector<Painted> items;

    void clear() { items.clear(); }
    // The first text item equal to `text`.
    const Painted* text(std::string_view text) const;
    // The first text item that contains `part`.
    const Painted* text_containing(std::string_view part) const;
    std::size_t count(Shape shape, Rgba colour) const;
};

} // namespace tessary::kit
