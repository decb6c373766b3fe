#include "views/celebrate.h"

namespace tessary::gui {

void spawn_confetti(std::vector<Particle>&, Rng&, const ImRect&, float) {}
void move_confetti(std::vector<Particle>&, const ImRect&, float) {}
float celebration_spring(float) {
    return 1.0f;
}
void celebrate_frame(kit::Ui& ui, GuiApp&, std::size_t) {
    ui.repaint->now();
}

} // namespace tessary::gui
