// Full-height panels that fill the window: each is a toolkit window of its
// own on the background level, so that cards and the settings window always
// stay above it.
#pragma once

#include <imgui_internal.h>

#include "kit/colour.h"
#include "kit/ui.h"

namespace tessary::gui {

// The window's area the screens lay out in, without the system's insets.
ImRect work_area();

// Width of the lessons panel for the window's available width: 0.4 of it,
// kept within 320 … 420.
float side_panel_width(float available);

// A panel `width` wide along the window's left edge, with a separator on its
// inner edge. Always pair with end_side_panel().
void begin_side_panel(kit::Ui& ui, const char* id, float width, kit::Rgba fill, float margin);
void end_side_panel();

// The rest of the window right of `left` points, `margin_lr` inside its left
// and right edges and `margin_tb` inside its top and bottom. Always pair with
// end_central_panel().
void begin_central_panel(kit::Ui& ui, kit::Rgba fill, float margin_lr, float margin_tb,
                         float left = 0.0f);
void end_central_panel();

} // namespace tessary::gui
