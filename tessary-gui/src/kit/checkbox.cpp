/*
 * Measures the label, reserves one clickable item spanning box, gap and text, then paints the
 * parts inside that item's rectangle. The value flips before anything is painted, so the tick is
 * right in the very frame of the click. A skipped or clipped item leaves the value alone and
 * paints nothing.
 */
#include "checkbox.h"

#include <algorithm>
#include <cstdint>

#include "item.h"

namespace tessary::kit {

namespace {

// Converts a straight-alpha theme entry to the kit's premultiplied form, which to_u32 later
// undoes: a channel of 0.5 at alpha 0.5 gives 0.5 * 0.5 * 255 + 0.5, stored as 64, with alpha 128.
Rgba theme_colour(ImGuiCol which) {
    const ImVec4 v = ImGui::GetStyle().Colors[which];
    auto channel = [&](float c) { return static_cast<std::uint8_t>(c * v.w * 255.0f + 0.5f); };
    return premul(channel(v.x), channel(v.y), channel(v.z), channel(1.0f));
}

} // namespace

bool checkbox(Ui& ui, const char* id, std::string_view text, bool& value, const TextStyle& style) {
    const ImGuiStyle& s = ImGui::GetStyle();
    const ImVec2 ts = text_size(ui, text, style);
    // An empty text still measures one line high, so the box keeps its size without a label.
    const float box = ts.y + s.FramePadding.y * 2.0f;
    const float label_gap = text.empty() ? 0.0f : s.ItemInnerSpacing.x;
    const std::optional<ClickableItem> item =
        clickable_item(id, ImVec2(box + label_gap + ts.x, box));
    if (!item) {
        return false;
    }
    if (item->pressed) {
        value = !value;
        ImGui::MarkItemEdited(ImGui::GetItemID());
    }
    const bool hovered = item->hovered;
    const bool held = item->held;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 pos = item->rect.Min;
    const ImRect square(pos, ImVec2(pos.x + box, pos.y + box));
    const ImGuiCol fill = held && hovered ? ImGuiCol_FrameBgActive
                          : hovered       ? ImGuiCol_FrameBgHovered
                                          : ImGuiCol_FrameBg;
    fill_rect(ui, dl, square, theme_colour(fill), s.FrameRounding);
    if (value) {
        // A tick inside the box: down to the lower third, then up to the right.
        const float pad = box * 0.25f;
        const float w = box - pad * 2.0f;
        const ImVec2 tick[3] = {
            ImVec2(square.Min.x + pad, square.Min.y + pad + w * 0.5f),
            ImVec2(square.Min.x + pad + w * 0.38f, square.Min.y + pad + w * 0.85f),
            ImVec2(square.Min.x + pad + w, square.Min.y + pad + w * 0.1f),
        };
        polyline(ui, dl, tick, 3, theme_colour(ImGuiCol_CheckMark), std::max(1.5f, box / 10.0f));
    }
    paint_text(ui, dl, ImVec2(square.Max.x + label_gap, square.GetCenter().y), Align::LeftCenter,
               text, style);
    return item->pressed;
}

} // namespace tessary::kit
