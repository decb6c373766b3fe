// Toolkit windows that make the program's levels: panels filling the content
// area at the back, layers over it, cards in front.
#pragma once

#include <imgui.h>

namespace tessary::kit {

// Begins a window `id` covering the whole content area, with no decoration,
// background, border or saved settings; `flags` adds to those. End it with
// ImGui::End().
void begin_content_window(const char* id, ImVec2 padding, ImGuiWindowFlags flags);

// Puts the current window above every other window for this frame.
void to_front();

} // namespace tessary::kit
