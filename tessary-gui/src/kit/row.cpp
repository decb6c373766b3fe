#include "row.h"

#include <algorithm>
#include <cmath>

#include <imgui_internal.h>

namespace tessary::kit {

namespace {

// Moves on along the line for an item `w` wide, or to a new line of a
// wrapping row where it would pass the right edge.
void advance(Row& row, float w) {
    if (row.first) {
        return;
    }
    const float right = ImGui::GetCurrentWindow()->WorkRect.Max.x;
    if (row.wrap && ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + w > right) {
        // The last item left the cursor at the start of the next line.
        row.top = ImGui::GetCursorScreenPos().y;
        row.first = true;
        return;
    }
    ImGui::SameLine();
}

// Centres an item `item_height` high on the current line.
void centre(Row& row, float item_height) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // After an earlier item on this line, the line ends below it at least.
    const float bottom = row.first ? row.top + row.height
                                   : std::max(row.top + row.height,
                                              window->DC.CursorPos.y + window->DC.CurrLineSize.y);
    row.first = false;
    window->DC.CursorPos.y = row.top + std::floor(std::max(0.0f, row.height - item_height) * 0.5f);
    // ImGui grows a line from where the cursor was moved to: it ends at the
    // row's bottom instead.
    window->DC.CurrLineSize.y = bottom - window->DC.CursorPos.y;
    window->DC.CurrLineTextBaseOffset = 0.0f;
}

} // namespace

Row begin_row(float height, bool wrap) {
    return Row{ImGui::GetCursorScreenPos().y, height, wrap};
}

void row_next(Row& row, ImVec2 size) {
    advance(row, size.x);
    centre(row, size.y);
}

void row_next(Row& row, float item_height) {
    row_next(row, ImVec2(0.0f, item_height));
}

void row_next_right(Row& row, ImVec2 size) {
    if (!row.first) {
        ImGui::SameLine();
    }
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->DC.CursorPos.x = std::max(window->DC.CursorPos.x, window->WorkRect.Max.x - size.x);
    centre(row, size.y);
}

void row_label(Ui& ui, Row& row, std::string_view text, const TextStyle& style, bool right) {
    const ImVec2 size = text_size(ui, text, style);
    if (right) {
        row_next_right(row, size);
    } else {
        row_next(row, size);
    }
    label(ui, text, style);
}

void row_paragraph(Ui& ui, Row& row, std::string_view text, const TextStyle& style) {
    advance(row, 0.0f);
    const float room = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    centre(row, text_size(ui, text, style, room).y);
    label(ui, text, style, true);
}

float button_height(float text_height, float min_height) {
    return std::max(min_height, text_height + ImGui::GetStyle().FramePadding.y * 2.0f);
}

} // namespace tessary::kit
