// An item of the layout that takes clicks, for widgets painted through the kit.
#pragma once

#include <optional>

#include <imgui.h>
#include <imgui_internal.h>

namespace tessary::kit {

struct ClickableItem {
    ImRect rect;
    bool pressed = false; // clicked in this frame
    bool hovered = false;
    bool held = false;
};

// Adds an item of `size` at the cursor, its text baseline at the frame
// padding as the toolkit's framed widgets have it. None when the item is not
// shown (a skipped window, or clipped). A disabled item takes no clicks.
std::optional<ClickableItem> clickable_item(const char* id, ImVec2 size, bool enabled = true);

} // namespace tessary::kit
