// The typing view: header, live figures, the drill text, next key, keyboard.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app.h"
#include "config.h"
#include "curriculum.h"
#include "kit/colour.h"
#include "kit/paint.h"
#include "kit/ui.h"
#include "tutor.h"

namespace tessary::gui {

// Fills the window's central panel (its own toolkit window on the background
// level) and requests its repaints; does nothing without a drill.
void typing_view(kit::Ui& ui, const GuiApp& app);

struct TypingMetrics {
    kit::TextStyle font; // monospace, 20 when compact, else 24
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    float char_width = 0.0f;
    float line_height = 0.0f;
    float line_pitch = 0.0f;
    float top_pad = 24.0f;
    float width = 0.0f; // the text card's
    float block_height = 0.0f;
};

// Whether the view at this available size drops to its compact form.
bool compact(float width, float height);

// The measures of the text for the available size (W, H).
TypingMetrics typing_metrics(const kit::Ui& ui, const Session& session, float width, float height);

// Key size of the keyboard under a text block of `block_height`; none when
// there is no room for keys of at least 26 points.
std::optional<float> keyboard_key_size(float width, float height, float block_height);

// The elapsed part of the key flash at `now`, while it still shows.
std::optional<float> flash_age(const std::optional<KeyFlash>& flash, double now);

// Whole seconds as minutes and seconds: 75 → "1:15".
std::string clock_text(long long seconds);

// The view's sections inside the panel.
void typing_layout(kit::Ui& ui, const ActiveDrill& drill, const Stage& stage, const Unit& unit,
                   const Config& config, const std::optional<KeyFlash>& flash, double now);
// Breadcrumb, step name, attempt, hint; `live_stats` at the right end.
void typing_header(kit::Ui& ui, const ActiveDrill& drill, const Stage& stage, const Unit& unit,
                   bool compact_view);
// The text card with the caret and every character coloured by its state.
void typing_text(kit::Ui& ui, const TypingMetrics& metrics, const ActiveDrill& drill);
// The next character with its finger, or "Done".
void next_key_prompt(kit::Ui& ui, const ActiveDrill& drill);
void hint_line(kit::Ui& ui);

} // namespace tessary::gui
