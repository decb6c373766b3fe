// The windowed program's colours, as the design names them.
#pragma once

#include "kit/colour.h"
#include "kit/paint.h"

namespace tessary::gui {

constexpr kit::Rgba TEXT = kit::rgb(232, 230, 227);
constexpr kit::Rgba GREY = kit::rgb(139, 138, 148);
constexpr kit::Rgba DARK_GREY = kit::rgb(74, 74, 85);
constexpr kit::Rgba AMBER = kit::rgb(255, 200, 60);
constexpr kit::Rgba GREEN = kit::rgb(123, 220, 140);
constexpr kit::Rgba RED = kit::rgb(240, 90, 90);
constexpr kit::Rgba BLUE = kit::rgb(120, 180, 255);
constexpr kit::Rgba PINK = kit::rgb(255, 130, 200);
constexpr kit::Rgba WHITE = kit::rgb(255, 255, 255);
constexpr kit::Rgba BLACK = kit::rgb(0, 0, 0);
constexpr kit::Rgba KEY_GREY = kit::rgb(42, 42, 55);
constexpr kit::Rgba CARD_FILL = kit::rgb(31, 31, 40);
constexpr kit::Rgba PANEL_FILL = kit::rgb(22, 22, 29);
constexpr kit::Rgba STAR_BROWN = kit::rgb(90, 64, 0);
// White at about 4%: the outline of cards and sections.
constexpr kit::Rgba FAINT_WHITE = kit::premul(10, 10, 10, 10);
// Red at 85%: missed and weakest key chips.
constexpr kit::Rgba FADED_RED = kit::premul(204, 77, 77, 217);

// The frame of the cards, the unit page's cards and the statistics sections:
// a faint 1-point outline, margin 18, corner radius 14. `width` as kit::FrameStyle.
inline kit::FrameStyle card_frame(float width) {
    return kit::FrameStyle{CARD_FILL, FAINT_WHITE, 1.0f, 14.0f, ImVec4(18, 18, 18, 18), width};
}

} // namespace tessary::gui
