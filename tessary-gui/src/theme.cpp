#include "theme.h"

namespace tessary::gui {

void apply_theme(ImGuiStyle& style) {
    ImGui::StyleColorsDark(&style);
}
void apply_style(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(10, 8);
    style.FramePadding = ImVec2(16, 8);
}

} // namespace tessary::gui
