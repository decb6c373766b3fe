// The cards drawn over the typing view (intro, outcome), the backdrop under
// them, and the placement of a card in the window.
#pragma once

#include <cstdint>
#include <functional>

#include <imgui.h>

#include "app.h"
#include "kit/ui.h"

namespace tessary::gui {

// Black of `alpha` over the whole content area, on the "backdrop" layer.
void draw_backdrop(kit::Ui& ui, std::uint8_t alpha);

// A card: a foreground area `id` centred on the content area, moved by
// `offset`, in the card frame, its content drawn at `opacity`.
void show_card(kit::Ui& ui, const char* id, ImVec2 offset, float opacity, float width,
               const std::function<void()>& contents);

struct IntroReport {
    bool begin = false;
    bool back = false;
};
// The intro card's contents (the active drill must be present).
void intro_card(kit::Ui& ui, const GuiApp& app, IntroReport& report);

enum class OutcomeAction : std::uint8_t { None, Continue, Retry, Overview };

// The fade of the outcome card at `now`: t clamped, e = 1 - (1 - t)^3.
float outcome_fade(double now, double finished_at);
// The outcome card's contents (outcome and drill must be present); `e` is
// the fade factor.
void outcome_card(kit::Ui& ui, const GuiApp& app, float e, OutcomeAction& action);

} // namespace tessary::gui
