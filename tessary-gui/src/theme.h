// The program's look: the dark theme with the design's colours, spacing and
// text sizes.
#pragma once

#include <imgui.h>

#include "kit/colour.h"
#include "kit/paint.h"

namespace tessary::gui {

// Behind every panel, and the colour the window is cleared to.
constexpr kit::Rgba PANEL_BACKGROUND = kit::rgb(22, 22, 29);
// Floating windows and the side panel.
constexpr kit::Rgba WINDOW_BACKGROUND = kit::rgb(31, 31, 40);

// The text styles.
constexpr kit::TextStyle HEADING{28.0f, kit::Face::Proportional, std::nullopt};
constexpr kit::TextStyle BODY{16.0f, kit::Face::Proportional, std::nullopt};
constexpr kit::TextStyle BUTTON{16.0f, kit::Face::Proportional, std::nullopt};
constexpr kit::TextStyle SMALL{13.0f, kit::Face::Proportional, std::nullopt};
constexpr kit::TextStyle MONOSPACE{16.0f, kit::Face::Mono, std::nullopt};

// The theme's colours and corner radii over the toolkit's dark style.
void apply_theme(ImGuiStyle& style);
// Item spacing and button margins.
void apply_style(ImGuiStyle& style);

} // namespace tessary::gui
