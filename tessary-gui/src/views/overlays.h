// The cards drawn over the typing view (intro, outcome), the backdrop under
// them, and the placement of a card in the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <imgui.h>

#include "app.h"
#include "kit/colour.h"
#include "kit/ui.h"
#include "tutor.h"

namespace tessary::gui {

// Content widths of the cards and the backdrop's alpha under them.
constexpr float INTRO_WIDTH = 640.0f;
constexpr float OUTCOME_WIDTH = 620.0f;
constexpr std::uint8_t CARD_BACKDROP = 170;
// The intro card sits this far above the centre.
inline const ImVec2 INTRO_OFFSET{0.0f, -20.0f};

// Black of `alpha` over the whole content area, on the "backdrop" layer.
void draw_backdrop(kit::Ui& ui, std::uint8_t alpha);

// A card: a foreground area `id` centred on the content area, moved by
// `offset`, in the card frame, its content drawn at `opacity`.
void show_card(kit::Ui& ui, const char* id, ImVec2 offset, float opacity, float width,
               const std::function<void()>& contents);

struct IntroReport {
    bool begin = false;
    bool back = false;
};
// The intro card's contents (the active drill must be present).
void intro_card(kit::Ui& ui, const GuiApp& app, IntroReport& report);

enum class OutcomeAction : std::uint8_t { None, Continue, Retry, Overview };

// The fade of the outcome card at `now`: t clamped, e = 1 - (1 - t)^3.
float outcome_fade(double now, double finished_at);
// The outcome card's content opacity for the fade factor e.
float outcome_opacity(float e);
// The outcome card's contents (outcome and drill must be present); `e` is
// the fade factor.
void outcome_card(kit::Ui& ui, const GuiApp& app, float e, OutcomeAction& action);

// "{step} passed" or "{step}: not yet".
std::string checklist_text(const Outcome& outcome);

struct HeadlineText {
    std::string text;
    kit::Rgba colour;
};
// The outcome's headline in this program's words; `unit_title` names the unit.
HeadlineText outcome_headline(const Outcome& outcome, std::string_view unit_title);

// The label of the outcome's main button.
std::string_view continue_label(const Outcome& outcome);

// A big figure over its caption, as one group.
void big_number_cell(kit::Ui& ui, std::string_view value, std::string_view caption,
                     kit::Rgba colour);

} // namespace tessary::gui
