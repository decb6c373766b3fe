/*
 * Sets up a borderless window over the main viewport's work area, and raises the current window in
 * display order.
 */
#include "layers.h"

#include <imgui_internal.h>

namespace tessary::kit {

void begin_content_window(const char* id, ImVec2 padding, ImGuiWindowFlags flags) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::Begin(id, nullptr,
                 flags | ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                     ImGuiWindowFlags_NoNav);
    // Begin has read the three values by now; popping them here keeps child windows and popups
    // begun later from inheriting them.
    ImGui::PopStyleVar(3);
}

void to_front() {
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
}

} // namespace tessary::kit
