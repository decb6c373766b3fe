// The on-screen keyboard in character cells.
#pragma once

#include <functional>
#include <optional>

#include "buffer.h"
#include "text.h"

namespace tessary::ui {

struct KeyboardView {
    // Colour of a key by its base character (the statistics' heat map).
    std::function<std::optional<Colour>(char32_t)> heat;
    // The character to highlight, with the Shift key it needs.
    std::optional<char32_t> target;
    bool finger_colours = false;
};

// The five lines of the keyboard: four key rows (52, 54, 47 and 44 columns:
// an indent of 0, 2, 3 or 4, then " k " and a blank per key) and the
// Shift/space line (49 columns).
std::vector<Line> keyboard_lines(const KeyboardView& view);

// Draws the five lines into `area`, each centred on its own, not wrapped.
void render_keyboard(Buffer& buf, const Rect& area, const KeyboardView& view);

} // namespace tessary::ui
