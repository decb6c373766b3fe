#include "views/stats.h"

namespace tessary::gui {

std::optional<kit::Rgba> key_heat_colour(std::optional<double>, const Profile&, char32_t) {
    return std::nullopt;
}
void stats_screen(kit::Ui&, const Tutor&, bool&) {}

} // namespace tessary::gui
