// The stage-complete celebration: confetti and the spring-up card.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "app.h"
#include "curriculum.h"
#include "kit/ui.h"
#include "rng.h"

namespace tessary::gui {

// Adds a batch of 6 when fewer than 2.5 s have passed and fewer than 400 live.
void spawn_confetti(std::vector<Particle>& confetti, Rng& rng, const ImRect& area, float elapsed);
// Moves every particle by min(dt, 0.05) and drops those below the area.
void move_confetti(std::vector<Particle>& confetti, const ImRect& area, float dt);
// The card's spring, e of t = elapsed / 0.7.
float celebration_spring(float elapsed);

// The whole Celebrate frame: typing view, confetti, backdrop, card; calls
// GuiApp::advance on continue and requests an immediate repaint.
void celebrate_frame(kit::Ui& ui, GuiApp& app, std::size_t stage);

} // namespace tessary::gui
