// The stage-complete celebration: confetti and the spring-up card.
#pragma once

#include <array>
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

// The five confetti colours, in the order Rng::below(5) picks them.
extern const std::array<kit::Rgba, 5> CONFETTI_COLOURS;

// Adds a batch of 6 when fewer than 2.5 s have passed and fewer than 400 live.
void spawn_confetti(std::vector<Particle>& confetti, Rng& rng, const ImRect& area, float elapsed);
// Moves every particle by min(dt, 0.05) and drops those below the area.
void move_confetti(std::vector<Particle>& confetti, const ImRect& area, float dt);
// Paints the particles as turned quads on the top layer "confetti", clipped
// to the area; it takes no input.
void paint_confetti(kit::Ui& ui, const std::vector<Particle>& confetti, const ImRect& area);
// The card's spring, e of t = elapsed / 0.7.
float celebration_spring(float elapsed);

// The new keys of every unit of the stage, unit after unit.
std::vector<char32_t> stage_keys(std::size_t stage);

// The card's contents; true when Continue was clicked.
bool celebration_card(kit::Ui& ui, float width, const Stage& stage, double now,
                      std::span<const char32_t> keys, std::size_t stage_index);
// The keys as a row of amber chips, centred while it holds up to 14.
void owned_keys_row(kit::Ui& ui, std::span<const char32_t> keys);

// The whole Celebrate frame: typing view, confetti, backdrop, card; calls
// GuiApp::advance on continue and requests an immediate repaint.
void celebrate_frame(kit::Ui& ui, GuiApp& app, std::size_t stage);

} // namespace tessary::gui
