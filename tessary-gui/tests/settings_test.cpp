// The settings window's contents: texts, and a click that flips one setting
// which the save then writes beside the other two.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "headless.h"
#include "kit/paint.h"
#include "painted.h"
#include "progress.h"
#include "scratch_home.h"
#include "tutor.h"
#include "views/palette.h"
#include "views/settings.h"

namespace tessary {
namespace {

using test::painted;

// These tests draw the settings contents headlessly and check their texts, clicks and width.
// frame() starts with `changed` false every time, so its result speaks for that one frame. A click
// edits the Config passed in directly, while writing the file is a separate step through
// Tutor::save_config. Each test creates its ScratchHome before anything else, so that the config
// and profile paths lie inside it.
bool frame(test::Headless& h, double now, Config& config) {
    bool changed = false;
    h.frame(now, [&](kit::Ui& ui) { gui::settings_contents(ui, config, changed); });
    return changed;
}

TEST(SettingsContents, LabelsExplanationsAndWhereTheFilesLive) {
    test::ScratchHome home("settings");
    test::Headless h;
    Config config;
    // Drawing without a click must not count as a change, or it would ask for a save.
    EXPECT_FALSE(frame(h, 0.0, config));
    const char* rows[][2] = {
        {"Allow skipping", "Start any unit without finishing the ones before it."},
        {"Show keyboard", "Draw the on-screen keyboard while typing."},
        {"Finger colours", "Colour each key by the finger that presses it."},
    };
    // Bottom edge of the last explanation. Since y grows downwards, each label must start below it
    // and each explanation below its own label.
    float above = 0.0f;
    for (const auto& row : rows) {
        const kit::Painted& label = painted(h.recorder, row[0]);
        const kit::Painted& why = painted(h.recorder, row[1]);
        EXPECT_EQ(why.colour, gui::GREY);
        EXPECT_EQ(why.size, 16.0f);
        EXPECT_GT(label.rect.Min.y, above);
        EXPECT_GT(why.rect.Min.y, label.rect.Max.y);
        above = why.rect.Max.y;
    }
    const std::string paths[] = {"Saved to " + Config::path().string(),
                                 "Progress in " + Profile::path().string()};
    // `above` is not moved on in this loop: both paths must lie below the last explanation, but
    // their order is not checked.
    for (const std::string& line : paths) {
        const kit::Painted& p = painted(h.recorder, line);
        EXPECT_EQ(p.size, 12.0f) << line;
        EXPECT_EQ(p.colour, gui::GREY) << line;
        EXPECT_GT(p.rect.Min.y, above) << line;
        EXPECT_NE(line.find(home.root().string()), std::string::npos) << line;
    }
    // The defaults show: skipping off, the other two ticked.
    EXPECT_EQ(config, Config{});
}

TEST(SettingsContents, AClickFlipsOneSettingAndTheSaveKeepsTheOthers) {
    struct Case {
        const char* label;
        // A pointer to member lets one loop body flip and check whichever setting the case names.
        bool Config::*field;
    };
    const Case cases[] = {
        {"Allow skipping", &Config::allow_skipping},
        {"Show keyboard", &Config::show_keyboard},
        {"Finger colours", &Config::show_fingers},
    };
    for (const Case& c : cases) {
        // A fresh home for each case, so that Tutor::create does not load the config saved by the
        // case before.
        test::ScratchHome home("settings");
        Tutor tutor = Tutor::create();
        ASSERT_EQ(tutor.config, Config{});
        test::Headless h;
        EXPECT_FALSE(frame(h, 0.0, tutor.config));
        const ImVec2 at = painted(h.recorder, c.label).rect.GetCenter();

        // The press alone changes nothing; the setting flips in the frame that sees the release.
        h.pointer(at, true);
        EXPECT_FALSE(frame(h, 0.1, tutor.config)) << c.label;
        h.pointer(at, false);
        ASSERT_TRUE(frame(h, 0.2, tutor.config)) << c.label;
        Config want;
        // Starts from the defaults and flips one field, so comparing whole Configs also proves
        // that the other two kept their values.
        want.*c.field = !(want.*c.field);
        EXPECT_EQ(tutor.config, want) << c.label;
        // Later frames without a click change nothing.
        EXPECT_FALSE(frame(h, 0.3, tutor.config)) << c.label;

        // What the frame does with the report.
        tutor.save_config();
        // The notice is dereferenced only when the check fails, which is when it holds a value.
        EXPECT_FALSE(tutor.notice) << *tutor.notice;
        EXPECT_EQ(Config::load(), want) << c.label;
        // Loading alone could hide a setting missing from the file if its default filled the gap,
        // so the raw text is searched for all three names.
        std::ifstream file(Config::path());
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find("allow_skipping"), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("show_keyboard"), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("show_fingers"), std::string::npos) << text.str();
    }
}

TEST(SettingsContents, TheWindowTakesTheContentWidth) {
    test::ScratchHome home("settings");
    test::Headless h;
    Config config;
    // A window that fits its contents, as the settings window does; the
    // second frame shows the size the first measured.
    for (int frame = 0; frame < 2; ++frame) {
        h.frame(
            frame,
            [&](kit::Ui& ui) {
                ImGui::SetNextWindowPos(ImVec2(50, 50));
                ImGui::Begin("Settings", nullptr,
                             ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
                bool changed = false;
                gui::settings_contents(ui, config, changed);
                ImGui::End();
            },
            true);
    }
    ImGuiWindow* w = ImGui::FindWindowByName("Settings");
    ASSERT_NE(w, nullptr);
    // ContentSize leaves out the window's padding and title bar, so 420 is the width of the
    // contents themselves.
    EXPECT_NEAR(w->ContentSize.x, 420.0f, 0.5f);
}

} // namespace
} // namespace tessary
