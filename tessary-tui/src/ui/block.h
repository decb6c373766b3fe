// A frame around an area: single-line border, title and inner padding.
#pragma once

#include <optional>

#include "buffer.h"
#include "text.h"

namespace tessary::ui {

struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

struct Block {
    bool borders = true;       // all four sides, or none
    Style border_style;        // the border's lines
    std::optional<Line> title; // drawn on the top border from its second column on
    Padding padding;           // inside the border

    // The area left for content: less one cell on each side with borders,
    // less the padding, never below zero size.
    Rect inner(const Rect& area) const;
    // Draws the border ("┌┐└┘─│") and the title; the title is clipped so it
    // never overwrites the top-right corner. Content cells are not touched.
    void render(Buffer& buf, const Rect& area) const;
};

} // namespace tessary::ui
