#include "views/widgets.h"

namespace tessary::gui {

float keyboard_width(float a) {
    return 1.75f * a + 13.0f * (a + 0.14f * a);
}
float keyboard_height(float a) {
    return 5.0f * (a + 0.14f * a) - 0.14f * a;
}
void draw_keyboard(kit::Ui&, const KeyboardParams&) {}
void key_chip(kit::Ui&, char32_t, kit::Rgba, kit::Rgba, float) {}
void progress_bar(kit::Ui&, kit::Rgba, float, float) {}
void unit_key_chips(kit::Ui&, std::span<const char32_t>) {}
bool big_button(kit::Ui&, const char*, std::string_view) {
    return false;
}

} // namespace tessary::gui
