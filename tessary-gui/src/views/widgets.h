// The painted keyboard and the small widgets the views share.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "kit/colour.h"
#include "kit/ui.h"

namespace tessary::gui {

struct KeyboardParams {
    // Heat colour of a key by its base character; none leaves it to the other rules.
    std::function<std::optional<kit::Rgba>(char32_t)> heat;
    std::vector<char32_t> marked;
    float key_size = 34.0f;
    std::optional<char32_t> flash_key;
    float flash_age = 0.0f;
    bool flash_correct = false;
    std::optional<char32_t> next_key;
    bool show_fingers = false;
};

// Width and height of the keyboard for a key size.
float keyboard_width(float key_size);
float keyboard_height(float key_size);
// The key size, shrunk where needed so that the keyboard fits `room` wide.
float fit_key_size(float key_size, float room);

// Allocates the keyboard's rectangle at the cursor and paints every key.
// Its pulses and rings move with ui.now; callers request the repaints.
void draw_keyboard(kit::Ui& ui, const KeyboardParams& params);
// One key cap in `r`: fill, outline, label, then the flash and the marked
// ring when `key` (its base character; none for Shift) calls for them.
void draw_key(kit::Ui& ui, ImDrawList* dl, const KeyboardParams& params, const ImRect& r,
              kit::Rgba fill, kit::Rgba label_colour, std::string_view label,
              std::optional<char32_t> key);
// An s by s key cap showing the character itself (a bar for the space).
void key_chip(kit::Ui& ui, char32_t c, kit::Rgba fill, kit::Rgba text, float side);
// Full available width by `height`.
void progress_bar(kit::Ui& ui, kit::Rgba colour, float fraction, float height);
// In one row, centred on the chips: "New", the chips of the first 8 keys,
// and the finger line of the first.
void unit_key_chips(kit::Ui& ui, std::span<const char32_t> keys);
// A word in bold `colour` on a small rounded ground of `fill`, and its size.
void pill(kit::Ui& ui, std::string_view text, kit::Rgba colour, kit::Rgba fill);
ImVec2 pill_size(const kit::Ui& ui, std::string_view text);
// The amber main action button; true when clicked in this frame.
bool big_button(kit::Ui& ui, const char* id, std::string_view label);
// Its size for `label`, for placing it before it is added.
ImVec2 big_button_size(const kit::Ui& ui, std::string_view label);

} // namespace tessary::gui
