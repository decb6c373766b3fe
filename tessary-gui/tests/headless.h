// A toolkit context with no window and no renderer, for drawing views in
// tests and benchmarks: the program's theme, real fonts when fontconfig
// finds them, a fixed display size, frames run on demand.
#pragma once

#include <functional>

#include <imgui.h>

#include "kit/anim.h"
#include "kit/fonts.h"
#include "kit/recorder.h"
#include "kit/repaint.h"
#include "kit/ui.h"

namespace tessary::test {

class Headless {
  public:
    explicit Headless(float width = 1120.0f, float height = 780.0f);
    ~Headless();
    Headless(const Headless&) = delete;
    Headless& operator=(const Headless&) = delete;

    // One frame at time `now`: new frame, a full-window root window around
    // `draw` (unless `bare`), render. Gives the frame's repaint request.
    kit::Repaint frame(double now, const std::function<void(kit::Ui&)>& draw, bool bare = false);

    void resize(float width, float height);
    // Pointer position and button for the next frame.
    void pointer(ImVec2 pos, bool down);

    kit::Recorder recorder; // cleared at the start of every frame
    kit::Fonts fonts;
    kit::Animations anim;
    kit::Ui ui;
    ImGuiContext* context = nullptr;
};

} // namespace tessary::test
