/*
 * Draws the dark layer over the panels and the cards on top of it, and fills the intro and outcome
 * cards. The backdrop and each card bring themselves to the front, so the backdrop has to be drawn
 * before its card or it would cover it. A card's contents come as a callback that runs inside the
 * card's window and frame. The content functions only read the app and report clicks through a
 * reference parameter, which leaves the acting to the caller. Small functions without side effects
 * turn an outcome into its texts, colours and fade.
 */
#include "views/overlays.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <imgui_internal.h>

#include "curriculum.h"
#include "headline.h"
#include "kit/paint.h"
#include "kit/row.h"
#include "utf8.h"
#include "views/palette.h"
#include "views/widgets.h"

namespace tessary::gui {

namespace {

constexpr float CARD_MARGIN = 18.0f;
// The backdrop and the cards: windows of their own, drawn by us alone.
constexpr ImGuiWindowFlags CARD_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoSavedSettings |
                                        ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoNav;
constexpr float INTRO_KEY_SIZE = 34.0f;
constexpr float INTRO_KEYBOARD_MIN_HEIGHT = 620.0f;
constexpr float MISSED_CHIP = 28.0f;
constexpr std::string_view STEPS_TEXT =
    "Meet the key, Blend, Real words, then Checkpoint. Each step needs 92% accuracy; the "
    "checkpoint needs 95% and a steady new key.";

// A shared template: show_card copies it and sets the real width in the copy.
const kit::FrameStyle CARD_FRAME = card_frame(0.0f);

float label_height(const kit::Ui& ui) {
    return kit::text_size(ui, "Ag", kit::body()).y;
}

float plain_button_height(const kit::Ui& ui) {
    return kit::button_height(label_height(ui));
}

// The missed keys with their counts, wrapping onto a new line inside the card.
void missed_row(kit::Ui& ui, const Outcome& o) {
    // As high as the taller of chip and text, and allowed to wrap, since the number of missed keys
    // varies.
    kit::Row row = kit::begin_row(std::max(MISSED_CHIP, label_height(ui)), true);
    kit::row_label(ui, row, "Missed", kit::body(GREY));
    if (o.missed.empty()) {
        kit::row_label(ui, row, "nothing. Flawless.", kit::body(GREEN));
        return;
    }
    for (const MissedKey& m : o.missed) {
        // Errors first, then hits: 3 errors over 20 hits reads 3/20.
        const std::string count = fmt::format("{}/{}", m.errors, m.hits);
        // A key and its count stay together on a line.
        const float w = MISSED_CHIP + ImGui::GetStyle().ItemSpacing.x +
                        kit::text_size(ui, count, kit::body()).x;
        // Claims room for chip, gap and count in one go, so a wrap can only fall before the chip.
        // With a gap of 10 and a count 24 wide that is 28 + 10 + 24 = 62.
        kit::row_next(row, ImVec2(w, MISSED_CHIP));
        key_chip(ui, m.key, FADED_RED, BLACK, MISSED_CHIP);
        kit::row_label(ui, row, count, kit::body(GREY));
    }
}

} // namespace

void draw_backdrop(kit::Ui& ui, std::uint8_t alpha) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("backdrop", nullptr,
                 CARD_FLAGS | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing);
    // Begin has already taken the border size, so the style can go back at once.
    ImGui::PopStyleVar();
    // Above the panels, under the card drawn next.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Replaces the window's own clip rectangle instead of narrowing it (the false), so the fill
    // reaches the very edges of the window.
    ImGui::PushClipRect(window->Rect().Min, window->Rect().Max, false);
    kit::fill_rect(ui, window->DrawList, window->Rect(), kit::premul(0, 0, 0, alpha));
    ImGui::PopClipRect();
    ImGui::End();
}

void show_card(kit::Ui& ui, const char* id, ImVec2 offset, float opacity, float width,
               const std::function<void()>& contents) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    const ImVec2 centre = vp->GetWorkCenter();
    // The pivot of one half puts the card's middle on this point, so it stays centred while its
    // height follows the contents.
    ImGui::SetNextWindowPos(ImVec2(centre.x + offset.x, centre.y + offset.y), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    // The width is fixed from the first frame on; the height follows the contents.
    ImGui::SetNextWindowSize(ImVec2(width + 2.0f * CARD_MARGIN, 0.0f), ImGuiCond_Always);
    // The whole card, frame included, takes the opacity.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::clamp(opacity, 0.0f, 1.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0.0f, 0.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin(id, nullptr, CARD_FLAGS);
    // Takes back the padding and the border only. The opacity pushed before them has to last until
    // the card has ended, and the last line pops it.
    ImGui::PopStyleVar(2);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    // The toolkit sizes the card from the contents of the frame before: a
    // card shown again over new contents is measured unseen first.
    if (ImGui::IsWindowAppearing()) {
        // Only the painting is dropped: the contents still run in this frame, which is what gives
        // the next one its measurements.
        ImGui::GetCurrentWindow()->Hidden = true;
    }
    kit::FrameStyle frame = CARD_FRAME;
    // The frame gets the same width as the window: contents of 640 make 640 + 2 * 18 = 676.
    frame.width = width + 2.0f * CARD_MARGIN;
    kit::begin_frame(ui, frame);
    contents();
    kit::end_frame(ui, frame);
    ImGui::End();
    ImGui::PopStyleVar();
}

void intro_card(kit::Ui& ui, const GuiApp& app, IntroReport& report) {
    // Read without a check, like the stage and unit indices taken from it; the caller must show
    // this card only while a drill is active.
    const ActiveDrill& drill = *app.tutor.drill;
    const Stage& stage = curriculum::STAGES[drill.stage];
    const Unit& unit = stage.units[drill.unit];
    const std::vector<char32_t> keys = utf8::decode(unit.keys);

    kit::label(ui, fmt::format("{} › {}", stage.title, unit.title), kit::body(GREY));
    kit::label(ui, unit.title, kit::strong(28.0f));
    kit::gap(8.0f);
    // The stage is introduced only on its first unit; later units show just their own text.
    if (drill.unit == 0) {
        kit::label(ui, stage.intro, kit::sized(17.0f, AMBER), true);
        kit::gap(8.0f);
    }
    kit::label(ui, unit.intro, kit::sized(17.0f), true);
    kit::gap(12.0f);
    if (!keys.empty()) {
        unit_key_chips(ui, keys);
        kit::gap(12.0f);
    }
    // On a low window the picture of the keyboard is left out, which keeps room for the text and
    // the buttons.
    if (ImGui::GetMainViewport()->WorkSize.y >= INTRO_KEYBOARD_MIN_HEIGHT) {
        KeyboardParams params;
        params.key_size = INTRO_KEY_SIZE;
        // All new keys are marked, and the first of them is also shown as the next one to press. A
        // unit without new keys gets a plain keyboard.
        params.marked = keys;
        if (!keys.empty()) {
            params.next_key = keys.front();
        }
        params.show_fingers = app.tutor.config.show_fingers;
        const float free = ImGui::GetContentRegionAvail().x - keyboard_width(INTRO_KEY_SIZE);
        // Half of the spare width goes to the left. If the keyboard is wider than the card, the
        // spare width is negative and the shift becomes 0.
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, free) * 0.5f);
        draw_keyboard(ui, params);
        kit::gap(12.0f);
    }
    kit::label(ui, STEPS_TEXT, kit::body(GREY), true);
    kit::gap(12.0f);

    constexpr std::string_view BEGIN = "Begin (Enter)";
    const float big = big_button_size(ui, BEGIN).y;
    // The row takes the height of its taller button, and each item then states its own height.
    kit::Row row = kit::begin_row(std::max(big, plain_button_height(ui)));
    kit::row_next(row, big);
    // The report is only ever set to true here, never cleared, so the caller has to hand in a
    // fresh one each frame.
    if (big_button(ui, "##begin", BEGIN)) {
        report.begin = true;
    }
    kit::row_next(row, plain_button_height(ui));
    if (kit::button(ui, "##back", "Back", kit::body())) {
        report.back = true;
    }
    kit::row_label(ui, row, "or just start typing", kit::body(GREY));
}

float outcome_fade(double now, double finished_at) {
    // Runs over 0.9 s and slows towards the end: 0.45 s after the finish t = 0.5 and e = 1 - 0.125
    // = 0.875. A time before the finish counts as 0.
    const double t = std::clamp((now - finished_at) / 0.9, 0.0, 1.0);
    return static_cast<float>(1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t));
}

float outcome_opacity(float e) {
    // The card starts at 0.6 and not at nothing, so it can be read at once; e = 0.875 gives 0.95.
    return std::clamp(0.6f + 0.4f * e, 0.0f, 1.0f);
}

std::string checklist_text(const Outcome& o) {
    return o.passed ? fmt::format("{} passed", step_name(o.step))
                    : fmt::format("{}: not yet", step_name(o.step));
}

// The two cases that name a step read o.next without a check, so headline::choose must pick them
// only when a next step is set.
HeadlineText outcome_headline(const Outcome& o, std::string_view unit_title) {
    switch (headline::choose(o)) {
    case Headline::UnitComplete:
        return {fmt::format("Unit complete. {} is yours.", unit_title), GREEN};
    case Headline::NextUp:
        return {fmt::format("Next up: {}.", step_name(*o.next)), GREEN};
    case Headline::OnceMore:
        return {"Once more, a little slower.", RED};
    case Headline::BackTo:
        return {fmt::format("Back to {} for another round.", step_name(*o.next)), RED};
    case Headline::None:
        break;
    }
    // With no headline the text is empty, and the card still passes it on as a label.
    return {"", GREY};
}

// A new badge comes before a completed unit: when both hold, the button leads to the celebration.
std::string_view continue_label(const Outcome& o) {
    if (o.new_badge) {
        return "Celebrate (Enter)";
    }
    return o.unit_completed ? "Next unit (Enter)" : "Continue (Enter)";
}

void big_number_cell(kit::Ui& ui, std::string_view value, std::string_view caption,
                     kit::Rgba colour) {
    // Grouped so that a SameLine after it places the next cell beside both lines, not just beside
    // the caption.
    ImGui::BeginGroup();
    kit::label(ui, value, kit::strong(40.0f, colour));
    kit::label(ui, caption, kit::body(GREY));
    ImGui::EndGroup();
}

void outcome_card(kit::Ui& ui, const GuiApp& app, float e, OutcomeAction& action) {
    // Outcome and drill are both read without a check, so neither may be reset while the card
    // shows.
    const Outcome& o = *app.tutor.outcome;
    const ActiveDrill& drill = *app.tutor.drill;
    const Unit& unit = curriculum::STAGES[drill.stage].units[drill.unit];
    const Record& r = o.record;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;

    kit::label(ui, unit.title, kit::body(GREY));
    kit::label(ui, checklist_text(o), kit::strong(26.0f, o.passed ? GREEN : RED));
    kit::gap(10.0f);
    // Speed and accuracy count up with the fade; the error count is final at once.
    big_number_cell(ui, fmt::format("{:.0f}", r.wpm * e), "wpm", AMBER);
    ImGui::SameLine(0.0f, spacing + 30.0f);
    // The colour follows the final accuracy, not the number shown: 96% at e = 0.5 reads 48.0% and
    // is green already, so it never flips during the count.
    big_number_cell(ui, fmt::format("{:.1f}%", r.accuracy * e), "accuracy",
                    r.accuracy >= 95.0 ? GREEN : RED);
    ImGui::SameLine(0.0f, spacing + 30.0f);
    big_number_cell(ui, std::to_string(r.errors), "errors", r.errors == 0 ? GREEN : RED);
    kit::gap(6.0f);
    const HeadlineText headline = outcome_headline(o, unit.title);
    kit::label(ui, headline.text, kit::TextStyle{16.0f, kit::Face::Italic, headline.colour}, true);
    kit::gap(8.0f);

    // Without an earlier best there is no number to compare with, and the words stand in for it.
    const std::string best = o.best_wpm ? fmt::format("{:.0f} wpm", *o.best_wpm) : "first try";
    kit::label(ui,
               fmt::format("raw {:.0f} wpm · {:.1f} s · {} left uncorrected · unit best {}",
                           r.raw_wpm, r.secs, drill.session.left_uncorrected(), best),
               kit::body(GREY), true);
    for (const std::string& reason : o.reasons) {
        kit::label(ui, fmt::format("• {}", reason), kit::body(RED), true);
    }
    // The drill is recorded in memory only: the learner must see it here.
    if (o.save_notice) {
        kit::label(ui, *o.save_notice, kit::body(RED), true);
    }
    kit::gap(8.0f);
    missed_row(ui, o);
    kit::gap(14.0f);

    const std::string_view go = continue_label(o);
    const float big = big_button_size(ui, go).y;
    kit::Row row = kit::begin_row(std::max(big, plain_button_height(ui)));
    kit::row_next(row, big);
    // The action is written only on a click, so the caller has to preset it to None.
    if (big_button(ui, "##continue", go)) {
        action = OutcomeAction::Continue;
    }
    kit::row_next(row, plain_button_height(ui));
    if (kit::button(ui, "##retry", "Retry (r)", kit::body())) {
        action = OutcomeAction::Retry;
    }
    kit::row_next(row, plain_button_height(ui));
    if (kit::button(ui, "##overview", "Overview (esc)", kit::body())) {
        action = OutcomeAction::Overview;
    }
}

} // namespace tessary::gui
