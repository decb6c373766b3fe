// The kit's own services: colours, animated values, repaint requests, fonts,
// and frames drawn behind their content.
#include <gtest/gtest.h>

#include "headless.h"
#include "kit/colour.h"
#include "kit/paint.h"

namespace tessary {
namespace {

TEST(Colour, PremultipliedBecomesStraightAlpha) {
    const ImVec4 v = kit::to_vec4(kit::premul(89, 70, 21, 89));
    EXPECT_NEAR(v.x, 1.0f, 1e-6);
    EXPECT_NEAR(v.y, 70.0f / 89.0f, 1e-6);
    EXPECT_NEAR(v.w, 89.0f / 255.0f, 1e-6);
    EXPECT_EQ(kit::to_vec4(kit::premul(0, 0, 0, 0)).w, 0.0f);
    // Opacity: every channel, rounded half up.
    EXPECT_EQ(kit::at_opacity(kit::rgb(255, 200, 60), 0.35f), kit::premul(89, 70, 21, 89));
    EXPECT_EQ(kit::at_opacity(kit::rgb(240, 90, 90), 0.8f), kit::premul(192, 72, 72, 204));
}

TEST(Animations, FirstValueAtOnceThenLinear) {
    kit::Animations a;
    a.begin_frame();
    EXPECT_EQ(a.animate("x", 10.0f, 0.1f, 1.0), 10.0f);
    EXPECT_FALSE(a.moving());
    EXPECT_EQ(a.animate("x", 20.0f, 0.1f, 2.0), 10.0f);
    EXPECT_TRUE(a.moving());
    a.begin_frame();
    EXPECT_NEAR(a.animate("x", 20.0f, 0.1f, 2.05), 15.0f, 1e-4);
    EXPECT_TRUE(a.moving());
    a.begin_frame();
    EXPECT_EQ(a.animate("x", 20.0f, 0.1f, 2.2), 20.0f);
    EXPECT_FALSE(a.moving());
}

TEST(Repaint, TheEarliestRequestWins) {
    kit::Repaint r;
    EXPECT_FALSE(r.after);
    r.request(1.0 / 30.0);
    r.request(1.0 / 60.0);
    r.request(0.5);
    EXPECT_DOUBLE_EQ(*r.after, 1.0 / 60.0);
    r.now();
    EXPECT_EQ(*r.after, 0.0);
}

TEST(Headless, DrawsAndRecordsText) {
    test::Headless h;
    h.frame(0.0, [](kit::Ui& ui) {
        kit::label(ui, "Tessary", kit::strong(30, kit::rgb(255, 200, 60)));
    });
    const kit::Painted* p = h.recorder.text("Tessary");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->face, kit::Face::Strong);
    EXPECT_EQ(p->size, 30.0f);
    EXPECT_EQ(p->colour, kit::rgb(255, 200, 60));
}

TEST(WrapNext, AWrappedRowStaysInsideItsEdge) {
    test::Headless h;
    float right = 0.0f;
    float widest = 0.0f;
    h.frame(0.0, [&](kit::Ui&) {
        ImGuiWindow* window = ImGui::GetCurrentWindow();
        // Room for exactly ten 30-point items 10 apart, as a card's width is set.
        right = window->DC.CursorPos.x + 390.0f;
        window->WorkRect.Max.x = right;
        for (int i = 0; i < 25; ++i) {
            kit::wrap_next(30.0f, i == 0);
            kit::allocate(30.0f, 30.0f);
        }
        widest = window->DC.CursorMaxPos.x;
    });
    // A row that breaks must not count the place it would have taken.
    EXPECT_LE(widest, right);
}

} // namespace
} // namespace tessary
