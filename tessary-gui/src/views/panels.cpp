#include "views/panels.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>

#include "kit/paint.h"

namespace tessary::gui {

namespace {

constexpr ImGuiWindowFlags PANEL_FLAGS =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNavFocus |
    ImGuiWindowFlags_NoBackground;

// Opens a borderless, square panel window over `r`; its fill is painted
// through the kit so that it is recorded like everything else.
void begin_panel(kit::Ui& ui, const char* id, const ImRect& r, kit::Rgba fill, ImVec2 margin) {
    ImGui::SetNextWindowPos(r.Min);
    ImGui::SetNextWindowSize(r.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(id, nullptr, PANEL_FLAGS);
    ImGui::PopStyleVar(3);
    // The window clips its content inside the margin; the fill covers it all.
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(r.Min, r.Max);
    kit::fill_rect(ui, dl, r, fill);
    dl->PopClipRect();
}

} // namespace

ImRect work_area() {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    return ImRect(vp->WorkPos,
                  ImVec2(vp->WorkPos.x + vp->WorkSize.x, vp->WorkPos.y + vp->WorkSize.y));
}

float side_panel_width(float available) {
    return std::clamp(available * 0.4f, 320.0f, 420.0f);
}

void begin_side_panel(kit::Ui& ui, const char* id, float width, kit::Rgba fill, float margin) {
    ImRect r = work_area();
    r.Max.x = r.Min.x + width;
    begin_panel(ui, id, r, fill, ImVec2(margin, margin));
    // The separator belongs to the panel's inner edge, outside its clipping.
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(r.Min, r.Max);
    const ImVec4 sep = ImGui::GetStyleColorVec4(ImGuiCol_Separator);
    const auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
    const kit::Rgba colour =
        kit::at_opacity(kit::rgb(byte(sep.x), byte(sep.y), byte(sep.z)), sep.w);
    kit::line(ui, dl, ImVec2(r.Max.x - 0.5f, r.Min.y), ImVec2(r.Max.x - 0.5f, r.Max.y), colour,
              1.0f);
    dl->PopClipRect();
}

void end_side_panel() {
    ImGui::End();
}

void begin_central_panel(kit::Ui& ui, kit::Rgba fill, float margin_lr, float margin_tb,
                         float left) {
    ImRect r = work_area();
    r.Min.x = std::min(r.Max.x, r.Min.x + left);
    begin_panel(ui, "##central", r, fill, ImVec2(margin_lr, margin_tb));
}

void end_central_panel() {
    ImGui::End();
}

} // namespace tessary::gui
