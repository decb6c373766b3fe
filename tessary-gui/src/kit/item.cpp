/*
 * Reserves layout space at the cursor, registers the rectangle under the id and runs the toolkit's
 * button logic on it.
 */
#include "item.h"

namespace tessary::kit {

std::optional<ClickableItem> clickable_item(const char* id, ImVec2 size, bool enabled) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) {
        return std::nullopt;
    }
    const ImGuiID gid = window->GetID(id);
    const ImVec2 pos = window->DC.CursorPos;
    ClickableItem item;
    item.rect = ImRect(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    // Comes before the clip test, so a clipped item still takes its space.
    ImGui::ItemSize(size, ImGui::GetStyle().FramePadding.y);
    if (!ImGui::ItemAdd(item.rect, gid)) {
        return std::nullopt;
    }
    if (enabled) {
        item.pressed = ImGui::ButtonBehavior(item.rect, gid, &item.hovered, &item.held, 0);
    }
    return item;
}

} // namespace tessary::kit
