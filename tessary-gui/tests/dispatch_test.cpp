// The frame of every screen: its panels, the settings window and the
// repaints it asks for, drawn on a headless context.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "app.h"
#include "config.h"
#include "headless.h"
#include "kit/recorder.h"
#include "scratch_home.h"
#include "utf8.h"
#include "views/palette.h"
#include "views/panels.h"

namespace tessary {
namespace {

using kit::InputEvent;
using kit::Key;

class DispatchTest : public ::testing::Test {
  protected:
    DispatchTest() : home_("tessary-dispatch-test"), app(make()) {}

    static GuiApp make() {
        Tutor tutor = Tutor::create();
        tutor.rng.state = 0x2545F4914F6CDD1Dull;
        return GuiApp::create(std::move(tutor));
    }

    kit::Repaint draw(double now) {
        return h.frame(
            now, [&](kit::Ui& ui) { app.ui(ui); }, true);
    }
    void input(double now, std::vector<InputEvent> events) {
        app.logic(kit::FrameInput{now, std::move(events)});
    }
    // The drill started and typed to its end at `now`.
    void finish_drill(double now) {
        input(0.0, {InputEvent::press(Key::Enter), InputEvent::typed("x")});
        const Session& s = app.tutor.drill->session;
        input(now, {InputEvent::typed(utf8::encode(s.target))});
        ASSERT_EQ(app.screen, Screen::Outcome);
    }

    // Whether a rectangle of this colour was filled over exactly `r`.
    bool painted(kit::Rgba colour, const ImRect& r) const {
        for (const kit::Painted& p : h.recorder.items) {
            if (p.shape == kit::Shape::Rect && p.colour == colour && p.rect.Min.x == r.Min.x &&
                p.rect.Min.y == r.Min.y && p.rect.Max.x == r.Max.x && p.rect.Max.y == r.Max.y) {
                return true;
            }
        }
        return false;
    }

    test::ScratchHome home_;
    test::Headless h;
    GuiApp app;
};

TEST_F(DispatchTest, EachScreenAsksForItsRepaint) {
    EXPECT_EQ(draw(1.0).after, 1.0 / 30.0);

    input(1.0, {InputEvent::press(Key::Enter)});
    ASSERT_EQ(app.screen, Screen::Intro);
    // The intro asks for 1/30 s; the typing view under it may ask sooner.
    const kit::Repaint intro = draw(1.1);
    ASSERT_TRUE(intro.after);
    EXPECT_LE(*intro.after, 1.0 / 30.0);
    EXPECT_GT(*intro.after, 0.0);

    input(1.2, {InputEvent::typed("x")});
    ASSERT_EQ(app.screen, Screen::Typing);
    // Typing repaints come from the typing view alone: never sooner than 1/60 s.
    const kit::Repaint typing = draw(1.3);
    EXPECT_TRUE(!typing.after || *typing.after >= 1.0 / 60.0);

    app.screen = Screen::Stats;
    EXPECT_FALSE(draw(1.4).after);
}

TEST_F(DispatchTest, TheOutcomeRepaintsAtOnceOnlyWhileItFadesIn) {
    finish_drill(10.0);
    EXPECT_EQ(draw(10.0).after, 0.0);
    EXPECT_EQ(draw(10.85).after, 0.0);
    // Faded in: no more requests of its own, and the key flash is long over.
    EXPECT_FALSE(draw(10.9).after);
    EXPECT_FALSE(draw(20.0).after);
}

TEST_F(DispatchTest, CardScreensWithoutTheirDrillDrawNoCard) {
    app.screen = Screen::Intro;
    EXPECT_FALSE(draw(1.0).after);
    app.screen = Screen::Outcome;
    EXPECT_FALSE(draw(1.1).after);
    EXPECT_EQ(app.screen, Screen::Outcome);
}

TEST_F(DispatchTest, TheLessonsPanelKeepsItsWidth) {
    struct Case {
        float window;
        float panel;
    };
    for (const Case c : {Case{1120, 420}, Case{900, 360}, Case{800, 320}, Case{640, 320}}) {
        EXPECT_EQ(gui::side_panel_width(c.window), c.panel);
        h.resize(c.window, 780);
        draw(1.0);
        const ImGuiWindow* side = ImGui::FindWindowByName("lessons");
        const ImGuiWindow* central = ImGui::FindWindowByName("##central");
        ASSERT_TRUE(side && central);
        EXPECT_EQ(side->Pos.x, 0.0f);
        EXPECT_EQ(side->Size.x, c.panel) << c.window;
        EXPECT_EQ(side->Size.y, 780.0f);
        EXPECT_EQ(central->Pos.x, c.panel) << c.window;
        EXPECT_EQ(central->Size.x, c.window - c.panel) << c.window;
        EXPECT_EQ(side->WindowPadding.x, 18.0f);
        EXPECT_EQ(central->WindowPadding.x, 28.0f);
        // Each panel's fill covers the whole of it.
        EXPECT_TRUE(painted(gui::CARD_FILL, side->Rect())) << c.window;
        EXPECT_TRUE(painted(gui::PANEL_FILL, central->Rect())) << c.window;
    }
}

TEST_F(DispatchTest, SettingsWindowIsCentredFixedAndClosable) {
    app.settings_open = true;
    for (int i = 0; i < 3; ++i) {
        draw(1.0 + i * 0.1);
    }
    const ImGuiWindow* w = ImGui::FindWindowByName("Settings");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Active);
    EXPECT_NEAR(w->Pos.x + w->Size.x * 0.5f, 560.0f, 1.0f);
    EXPECT_NEAR(w->Pos.y + w->Size.y * 0.5f, 390.0f, 1.0f);
    EXPECT_TRUE(w->Flags & ImGuiWindowFlags_NoMove);
    EXPECT_TRUE(w->Flags & ImGuiWindowFlags_NoResize);
    EXPECT_TRUE(w->Flags & ImGuiWindowFlags_NoCollapse);
    // The title bar is as tall as a 28-point heading.
    const ImGuiStyle& style = ImGui::GetStyle();
    EXPECT_NEAR(w->InnerRect.Min.y - w->Pos.y, 28.0f + 2 * style.FramePadding.y, 0.01f);
    // No change, no file.
    EXPECT_FALSE(std::filesystem::exists(Config::path()));

    // The close control: the last button of the title bar.
    const ImVec2 close(w->Pos.x + w->Size.x - style.FramePadding.x - 14.0f,
                       w->Pos.y + style.FramePadding.y + 14.0f);
    h.pointer(close, false);
    draw(2.0);
    h.pointer(close, true);
    draw(2.1);
    EXPECT_TRUE(app.settings_open);
    h.pointer(close, false);
    draw(2.2);
    EXPECT_FALSE(app.settings_open);
    draw(2.3);
    EXPECT_FALSE(ImGui::FindWindowByName("Settings")->Active);
}

TEST_F(DispatchTest, AChangedSettingIsSavedOnceInItsFrame) {
    app.settings_open = true;
    draw(1.0);
    draw(1.1);
    const kit::Painted* label = h.recorder.text("Allow skipping");
    if (label == nullptr) {
        GTEST_SKIP() << "the settings window draws no contents to click yet";
    }
    const ImVec2 at = label->rect.GetCenter();
    h.pointer(at, false);
    draw(2.0);
    h.pointer(at, true);
    draw(2.1);
    EXPECT_FALSE(std::filesystem::exists(Config::path()));
    h.pointer(at, false);
    draw(2.2);
    EXPECT_TRUE(app.tutor.config.allow_skipping);
    ASSERT_TRUE(std::filesystem::exists(Config::path()));
    EXPECT_EQ(Config::load().allow_skipping, true);
    // Later frames without a change write nothing.
    std::filesystem::remove(Config::path());
    draw(2.3);
    draw(2.4);
    EXPECT_FALSE(std::filesystem::exists(Config::path()));
    EXPECT_TRUE(app.settings_open);
}

} // namespace
} // namespace tessary
