// The drawing of every screen. Each function draws only into the buffer and
// only reads the app and its tutor.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "buffer.h"

namespace tessary {
struct TuiApp;
}

namespace tessary::ui {

constexpr int MIN_WIDTH = 60;
constexpr int MIN_HEIGHT = 16;
constexpr std::string_view TOO_SMALL = "Please enlarge the terminal (at least 60x16).";

// One frame: the size check, then the current screen.
void draw(Buffer& buf, const Rect& area, const TuiApp& app);

void draw_overview(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_intro(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_typing(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_outcome(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_celebrate(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_stats(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_settings(Buffer& buf, const Rect& area, const TuiApp& app);
void draw_help(Buffer& buf, const Rect& area, const TuiApp& app);

} // namespace tessary::ui

namespace tessary::ui {
// The celebration's row of sparkles at a tick, `width` characters.
std::string sparkle_row(std::uint64_t tick, int width);
} // namespace tessary::ui
