/*
 * Fills an ImGuiStyle in two separate passes: one loads the toolkit's dark colours and then
 * overrides chosen entries and the corner radii, the other touches only spacing and padding.
 */
#include "theme.h"

namespace tessary::gui {

namespace {

// White at about 5%.
constexpr kit::Rgba OUTLINE = kit::premul(14, 14, 14, 14);
constexpr kit::Rgba FAINT = kit::rgb(42, 42, 55);
// The accent amber at 35%.
constexpr kit::Rgba SELECTION = kit::premul(89, 70, 21, 89);
// Rest, hover and press get lighter in turn (42, 54, 64 in red and green), and text fields and
// buttons share the three.
constexpr kit::Rgba INACTIVE = kit::rgb(42, 42, 55);
constexpr kit::Rgba HOVERED = kit::rgb(54, 54, 70);
constexpr kit::Rgba PRESSED = kit::rgb(64, 64, 82);

} // namespace

void apply_theme(ImGuiStyle& style) {
    // Has to come first: it writes the colour table, so run later it would undo the overrides
    // below. Entries not named here keep their dark values.
    ImGui::StyleColorsDark(&style);
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = kit::to_vec4(kit::TEXT_COLOUR);
    c[ImGuiCol_WindowBg] = kit::to_vec4(WINDOW_BACKGROUND);
    c[ImGuiCol_PopupBg] = kit::to_vec4(WINDOW_BACKGROUND);
    // A window is one surface, title bar included.
    c[ImGuiCol_TitleBg] = kit::to_vec4(WINDOW_BACKGROUND);
    c[ImGuiCol_TitleBgActive] = kit::to_vec4(WINDOW_BACKGROUND);
    c[ImGuiCol_TitleBgCollapsed] = kit::to_vec4(WINDOW_BACKGROUND);
    c[ImGuiCol_Border] = kit::to_vec4(OUTLINE);
    c[ImGuiCol_TableRowBgAlt] = kit::to_vec4(FAINT);
    c[ImGuiCol_ScrollbarBg] = kit::to_vec4(FAINT);
    c[ImGuiCol_TextSelectedBg] = kit::to_vec4(SELECTION);
    c[ImGuiCol_Header] = kit::to_vec4(SELECTION);
    c[ImGuiCol_HeaderHovered] = kit::to_vec4(HOVERED);
    c[ImGuiCol_HeaderActive] = kit::to_vec4(PRESSED);
    // Text fields share the inactive widget fill.
    c[ImGuiCol_FrameBg] = kit::to_vec4(INACTIVE);
    c[ImGuiCol_FrameBgHovered] = kit::to_vec4(HOVERED);
    c[ImGuiCol_FrameBgActive] = kit::to_vec4(PRESSED);
    c[ImGuiCol_Button] = kit::to_vec4(INACTIVE);
    c[ImGuiCol_ButtonHovered] = kit::to_vec4(HOVERED);
    c[ImGuiCol_ButtonActive] = kit::to_vec4(PRESSED);
    style.WindowRounding = 14.0f;
    style.WindowBorderSize = 1.0f;
    style.FrameRounding = 8.0f;
    style.GrabRounding = 8.0f;
}

void apply_style(ImGuiStyle& style) {
    style.ItemSpacing = ImVec2(10, 8);
    // Padding counts on both sides, so a 16 high line of text makes a frame 16 + 2 * 8 = 32 high.
    style.FramePadding = ImVec2(16, 8);
}

} // namespace tessary::gui
