// The windowed program's application record and its two per-frame methods.
//
// C++ spelling: GuiApp::new is GuiApp::create().
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/colour.h"
#include "kit/events.h"
#include "kit/ui.h"
#include "rng.h"
#include "tutor.h"

namespace tessary {

enum class ScreenKind : std::uint8_t { Overview, Intro, Typing, Outcome, Celebrate, Stats };

// The current screen; the celebration carries the index of its stage.
struct Screen {
    ScreenKind kind = ScreenKind::Overview;
    std::size_t stage = 0; // Celebrate only

    static const Screen Overview;
    static const Screen Intro;
    static const Screen Typing;
    static const Screen Outcome;
    static const Screen Stats;
    static Screen celebrate(std::size_t stage) { return Screen{ScreenKind::Celebrate, stage}; }

    friend bool operator==(const Screen&, const Screen&) = default;
};

inline constexpr Screen Screen::Overview{ScreenKind::Overview, 0};
inline constexpr Screen Screen::Intro{ScreenKind::Intro, 0};
inline constexpr Screen Screen::Typing{ScreenKind::Typing, 0};
inline constexpr Screen Screen::Outcome{ScreenKind::Outcome, 0};
inline constexpr Screen Screen::Stats{ScreenKind::Stats, 0};

struct KeyFlash {
    char32_t key = 0;
    bool correct = false;
    double at = 0.0;
};

// One confetti particle of the celebration.
struct Particle {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    kit::Rgba colour;
    float size = 0.0f;
    float angle = 0.0f;
    float spin = 0.0f;
};

struct GuiApp {
    Tutor tutor;
    Screen screen = Screen::Overview;
    std::vector<Particle> confetti;
    std::optional<KeyFlash> flash;
    UnitIndex selection;
    double finished_at = 0.0;
    double celebration_started = 0.0;
    Rng rng;
    bool settings_open = false;

    // Creates the tutor and selects the frontier (or the first unit). The
    // theme is the shell's (theme.h), set up before.
    static GuiApp create();
    // The same around a given tutor (tests).
    static GuiApp create(Tutor tutor);

    // Applies the frame's input events one by one to the screen current at each.
    void logic(const kit::FrameInput& input);
    // Draws the frame into the toolkit's current frame and carries out clicks.
    void ui(kit::Ui& ui);

    void start_selected();
    void advance();
};

} // namespace tessary
