#include "views/overlays.h"

#include <algorithm>

namespace tessary::gui {

void draw_backdrop(kit::Ui&, std::uint8_t) {}
void show_card(kit::Ui&, const char*, ImVec2, float, float, const std::function<void()>&) {}
void intro_card(kit::Ui&, const GuiApp&, IntroReport&) {}
float outcome_fade(double now, double finished_at) {
    const double t = std::clamp((now - finished_at) / 0.9, 0.0, 1.0);
    return static_cast<float>(1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t));
}
void outcome_card(kit::Ui&, const GuiApp&, float, OutcomeAction&) {}

} // namespace tessary::gui
