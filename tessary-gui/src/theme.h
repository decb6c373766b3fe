// The program's look: the dark theme with the design's colours, spacing and
// text sizes.
#pragma once

#include <imgui.h>

namespace tessary::gui {

// The theme's colours and corner radii over the toolkit's dark style.
void apply_theme(ImGuiStyle& style);
// Item spacing and button margins.
void apply_style(ImGuiStyle& style);

} // namespace tessary::gui
