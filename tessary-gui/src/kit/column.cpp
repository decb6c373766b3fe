/*
 * Works by moving the edges and the cursor of the toolkit's current window. When the text is too
 * wide, centred_label wraps it itself, cutting it into views of the caller's buffer, then submits
 * each line as a separate label placed by centre_next.
 */
#include "column.h"

#include <algorithm>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

namespace tessary::kit {

void set_content_width(float w) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float right = window->DC.CursorPos.x + w;
    window->WorkRect.Max.x = right;
    window->ContentRegionRect.Max.x = right;
    // An auto-sized window fits itself to CursorMaxPos, so the width holds even when the items are
    // narrower.
    window->DC.CursorMaxPos.x = std::max(window->DC.CursorMaxPos.x, right);
}

void centre_next(float w) {
    const float avail = ImGui::GetContentRegionAvail().x;
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // An item wider than the space stays at the left edge; 60 in 100 moves by 20.
    window->DC.CursorPos.x += std::max(0.0f, (avail - w) * 0.5f);
}

void centred_label(Ui& ui, std::string_view text, const TextStyle& style) {
    const float avail = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    if (text_size(ui, text, style).x <= avail) {
        centre_next(text_size(ui, text, style).x);
        label(ui, text, style);
        return;
    }
    ImFont* font = font_of(ui, style);
    const float scale = style.size * PIXELS_PER_POINT / font->FontSize;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    std::vector<std::string_view> lines;
    while (p < end) {
        const char* brk = font->CalcWordWrapPositionA(scale, p, end, avail);
        // A word wider than the line: one character at least, so the loop ends.
        if (brk == p) {
            ++brk;
        }
        // Steps over UTF-8 continuation bytes (10xxxxxx), so the forced one-byte advance does not
        // split a character.
        while (brk < end && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) {
            ++brk;
        }
        std::string_view line(p, static_cast<std::size_t>(brk - p));
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        p = brk;
        while (p < end && *p == ' ') {
            ++p;
        }
    }
    // One item per line, so that each is centred on its own; the item
    // spacing only after the last.
    const ImVec2 spacing = ImGui::GetStyle().ItemSpacing;
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(spacing.x, 0.0f));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 == lines.size()) {
            // Popped before the last label, whose own layout step then adds the caller's spacing.
            ImGui::PopStyleVar();
        }
        centre_next(text_size(ui, lines[i], style).x);
        label(ui, lines[i], style);
    }
    if (lines.empty()) {
        ImGui::PopStyleVar();
    }
}

} // namespace tessary::kit
