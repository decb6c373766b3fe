// The window shell's own rules: which key is which, and when the next frame
// is drawn.
#include <gtest/gtest.h>

#include "shell/input.h"
#include "shell/pacing.h"

namespace tessary {
namespace {

// These tests check how the shell maps GLFW codes to kit keys and modifiers, and how it times
// frames, using plain numbers instead of a window or a clock. For the timing, begin_frame stores
// the frame's start and the smoothed step in a Pacing; next_frame_at and earliest_frame then work
// from that start and `frame_interval`, so both must be set before they are called. Times are in
// seconds.
TEST(ShellInput, KeysAndModifiers) {
    struct Case {
        int glfw;
        kit::Key key;
    };
    // Letter covers character keys in general, with digits, punctuation and the keypad's 7 among
    // them. Space has a value of its own, and both Enter keys give the same one.
    const Case cases[] = {
        {GLFW_KEY_UP, kit::Key::ArrowUp},
        {GLFW_KEY_DOWN, kit::Key::ArrowDown},
        {GLFW_KEY_ESCAPE, kit::Key::Escape},
        {GLFW_KEY_TAB, kit::Key::Tab},
        {GLFW_KEY_BACKSPACE, kit::Key::Backspace},
        {GLFW_KEY_ENTER, kit::Key::Enter},
        {GLFW_KEY_KP_ENTER, kit::Key::Enter},
        {GLFW_KEY_SPACE, kit::Key::Space},
        {GLFW_KEY_A, kit::Key::Letter},
        {GLFW_KEY_APOSTROPHE, kit::Key::Letter},
        {GLFW_KEY_GRAVE_ACCENT, kit::Key::Letter},
        {GLFW_KEY_0, kit::Key::Letter},
        {GLFW_KEY_KP_7, kit::Key::Letter},
        {GLFW_KEY_WORLD_1, kit::Key::Letter},
        {GLFW_KEY_UNKNOWN, kit::Key::Other},
        {GLFW_KEY_LEFT_SHIFT, kit::Key::Other},
        {GLFW_KEY_LEFT_SUPER, kit::Key::Other},
        {GLFW_KEY_F1, kit::Key::Other},
        {GLFW_KEY_LEFT, kit::Key::Other},
        {GLFW_KEY_DELETE, kit::Key::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shell::key_of(c.glfw), c.key) << c.glfw;
    }
    for (int k : {GLFW_KEY_LEFT_SHIFT, GLFW_KEY_RIGHT_CONTROL, GLFW_KEY_LEFT_ALT,
                  GLFW_KEY_RIGHT_SUPER, GLFW_KEY_CAPS_LOCK}) {
        EXPECT_TRUE(shell::is_modifier(k)) << k;
    }
    for (int k : {GLFW_KEY_A, GLFW_KEY_F1, GLFW_KEY_MENU, GLFW_KEY_ESCAPE}) {
        EXPECT_FALSE(shell::is_modifier(k)) << k;
    }
    EXPECT_EQ(shell::mods_of(0), kit::Mods{});
    // The caps lock bit is passed as well and must not disturb the four flags.
    const kit::Mods all = shell::mods_of(GLFW_MOD_ALT | GLFW_MOD_CONTROL | GLFW_MOD_SHIFT |
                                         GLFW_MOD_SUPER | GLFW_MOD_CAPS_LOCK);
    EXPECT_EQ(all, (kit::Mods{true, true, true, true}));
    EXPECT_EQ(shell::mods_of(GLFW_MOD_SUPER), (kit::Mods{false, false, false, true}));
}

TEST(ShellPacing, NextFrameFollowsTheEarliestRequestButNotSoonerThanADisplayFrame) {
    shell::Pacing p;
    p.frame_interval = 1.0 / 60.0;
    shell::begin_frame(p, 10.0);
    auto with = [](std::optional<double> after) { return kit::Repaint{after}; };
    // No request: the next input.
    EXPECT_EQ(shell::next_frame_at(p, with(std::nullopt), false), std::nullopt);
    // Input this frame: one more frame, a display frame later.
    EXPECT_DOUBLE_EQ(*shell::next_frame_at(p, with(std::nullopt), true), 10.0 + 1.0 / 60.0);
    // Input asks for 10 + 1/60, the request for 10 + 1/30; the earlier one wins.
    EXPECT_DOUBLE_EQ(*shell::next_frame_at(p, with(1.0 / 30.0), true), 10.0 + 1.0 / 60.0);
    // "Now" waits for the next display frame rather than spinning.
    EXPECT_DOUBLE_EQ(*shell::next_frame_at(p, with(0.0), false), 10.0 + 1.0 / 60.0);
    // Waits longer than a display frame are kept as they are: 10 + 1/30 here and 10 + 2.5 below.
    EXPECT_DOUBLE_EQ(*shell::next_frame_at(p, with(1.0 / 30.0), false), 10.0 + 1.0 / 30.0);
    EXPECT_DOUBLE_EQ(*shell::next_frame_at(p, with(2.5), false), 12.5);
    EXPECT_DOUBLE_EQ(shell::earliest_frame(p), 10.0 + 1.0 / 60.0);
}

TEST(ShellPacing, StableStepSmoothsFrameIntervalsAndSkipsIdleGaps) {
    shell::Pacing p;
    p.frame_interval = 1.0 / 60.0;
    shell::begin_frame(p, 1.0);
    // Two hundred frames at 1/30 s give the average time to settle on the measured step, although
    // the display's interval is 1/60 s.
    for (int i = 1; i <= 200; ++i) {
        shell::begin_frame(p, 1.0 + i / 30.0);
    }
    EXPECT_NEAR(p.stable_dt, 1.0 / 30.0, 1e-4);
    // Ten idle seconds, then one frame: still a frame's step.
    shell::begin_frame(p, p.last_frame + 10.0);
    EXPECT_NEAR(p.stable_dt, 1.0 / 30.0, 1e-4);
    // One slow frame moves it a little only.
    shell::begin_frame(p, p.last_frame + 0.2);
    // 0.2 s is six times the settled step, but not long enough to be skipped as idle, so the
    // average must rise and still stay below 0.06.
    EXPECT_LT(p.stable_dt, 0.06);
    EXPECT_GT(p.stable_dt, 1.0 / 30.0);
}

TEST(ShellPacing, FrameIntervalOfTheDisplay) {
    EXPECT_DOUBLE_EQ(shell::frame_interval_of(60), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(shell::frame_interval_of(144), 1.0 / 144.0);
    // A rate of 0 would mean dividing by zero and 1000 is beyond the accepted range; both fall
    // back to 60 Hz.
    EXPECT_DOUBLE_EQ(shell::frame_interval_of(0), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(shell::frame_interval_of(1000), 1.0 / 60.0);
}

} // namespace
} // namespace tessary
