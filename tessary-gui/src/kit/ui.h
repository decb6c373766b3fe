// What every view is handed: the kit's per-frame services next to the
// toolkit's own current window and layout.
#pragma once

#include <memory>
#include <vector>

#include <imgui.h>

#include "anim.h"
#include "fonts.h"
#include "repaint.h"

namespace tessary::kit {

struct Recorder;

struct Ui {
    const Fonts* fonts = nullptr;
    Animations* anim = nullptr;
    Repaint* repaint = nullptr;
    Recorder* recorder = nullptr; // tests only: everything painted is noted
    double now = 0.0;             // the frame's input time, seconds
    float stable_dt = 1.0f / 60.0f;

    // Pooled splitters for frames drawn behind their content.
    std::vector<std::unique_ptr<ImDrawListSplitter>> splitters;
    std::size_t splitters_used = 0;
    // Frames begun and not yet ended, innermost last.
    struct OpenFrame {
        // Right edges of the work and content regions before the frame narrowed them.
        float work_right = 0.0f;
        float content_right = 0.0f;
        bool narrowed = false;
    };
    std::vector<OpenFrame> open_frames;

    float animate(const char* id, float target, float duration) {
        return anim->animate(id, target, duration, now);
    }
};

} // namespace tessary::kit
