#include "row.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

namespace tessary::kit {

Row begin_row(float height) {
    return Row{ImGui::GetCursorScreenPos().y, height};
}

void row_next(const Row& row, float item_height, bool first, float gap) {
    if (!first) {
        ImGui::SameLine(0.0f, ImGui::GetStyle().ItemSpacing.x + gap);
    }
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float offset = std::max(0.0f, row.height - item_height) * 0.5f;
    window->DC.CursorPos.y = row.top + offset;
    // The line ends at the row's bottom whichever item is the tallest or last.
    window->DC.CurrLineSize.y = row.height - offset;
    window->DC.CurrLineTextBaseOffset = 0.0f;
}

float button_height(float text_height, float min_height) {
    return std::max(min_height, text_height + ImGui::GetStyle().FramePadding.y * 2.0f);
}

} // namespace tessary::kit
