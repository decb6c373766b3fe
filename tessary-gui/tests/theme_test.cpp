// The theme as the design gives it, on the context the views are drawn in.
#include <gtest/gtest.h>

#include "headless.h"
#include "theme.h"

namespace tessary {
namespace {

// Reads the live style, so a context must already be current when this runs. Both sides are
// compared as float vectors within 1e-6, which absorbs rounding in the conversion, and the entry's
// index in the message tells which row of the caller's table failed.
void expect_colour(ImGuiCol entry, kit::Rgba want) {
    const ImVec4 got = ImGui::GetStyle().Colors[entry];
    const ImVec4 w = kit::to_vec4(want);
    EXPECT_NEAR(got.x, w.x, 1e-6) << entry;
    EXPECT_NEAR(got.y, w.y, 1e-6) << entry;
    EXPECT_NEAR(got.z, w.z, 1e-6) << entry;
    EXPECT_NEAR(got.w, w.w, 1e-6) << entry;
}

TEST(Theme, ColoursRadiiAndSpacing) {
    // Has to precede any style access: `ImGui::GetStyle` needs a current context. No frame is
    // drawn in this test, so the theme must be in place from construction on.
    test::Headless h;
    struct Entry {
        ImGuiCol entry;
        kit::Rgba colour;
    };
    // Frames and buttons share one colour per state: 42, 42, 55 at rest, 54, 54, 70 hovered and
    // 64, 64, 82 active.
    const Entry entries[] = {
        {ImGuiCol_Text, kit::rgb(232, 230, 227)},
        {ImGuiCol_WindowBg, kit::rgb(31, 31, 40)},
        {ImGuiCol_Border, kit::premul(14, 14, 14, 14)},
        {ImGuiCol_TableRowBgAlt, kit::rgb(42, 42, 55)},
        {ImGuiCol_ScrollbarBg, kit::rgb(42, 42, 55)},
        {ImGuiCol_TextSelectedBg, kit::premul(89, 70, 21, 89)},
        {ImGuiCol_FrameBg, kit::rgb(42, 42, 55)},
        {ImGuiCol_Button, kit::rgb(42, 42, 55)},
        {ImGuiCol_ButtonHovered, kit::rgb(54, 54, 70)},
        {ImGuiCol_FrameBgHovered, kit::rgb(54, 54, 70)},
        {ImGuiCol_ButtonActive, kit::rgb(64, 64, 82)},
        {ImGuiCol_FrameBgActive, kit::rgb(64, 64, 82)},
    };
    for (const Entry& e : entries) {
        expect_colour(e.entry, e.colour);
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    EXPECT_EQ(style.WindowRounding, 14.0f);
    EXPECT_EQ(style.WindowBorderSize, 1.0f);
    EXPECT_EQ(style.FrameRounding, 8.0f);
    EXPECT_EQ(style.ItemSpacing.x, 10.0f);
    EXPECT_EQ(style.ItemSpacing.y, 8.0f);
    EXPECT_EQ(style.FramePadding.x, 16.0f);
    EXPECT_EQ(style.FramePadding.y, 8.0f);
}

} // namespace
} // namespace tessary
