/*
 * Runs the stage-complete screen one frame at a time: the typing view goes first, then the
 * confetti is spawned, moved and painted, and last the card rises on a spring curve. The particles
 * and the random generator live in the app between frames, so the shower carries on from where the
 * last frame left it. Spawning and the card's rise are timed from the moment the celebration
 * started. The card only reports a click, and the app advances once the card has been closed.
 */
#include "views/celebrate.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <fmt/format.h>

#include "kit/column.h"
#include "kit/paint.h"
#include "utf8.h"
#include "views/overlays.h"
#include "views/palette.h"
#include "views/panels.h"
#include "views/typing.h"
#include "views/widgets.h"

namespace tessary::gui {

const std::array<kit::Rgba, 5> CONFETTI_COLOURS = {AMBER, GREEN, BLUE, PINK, WHITE};

namespace {

constexpr float SPAWN_SECONDS = 2.5f;
// Tested before a batch, not inside it, so the list can pass this a little: 399 live particles
// still admit six and make 405.
constexpr std::size_t CAP = 400;
constexpr int BATCH = 6;
constexpr float MAX_STEP = 0.05f;
constexpr float GRAVITY = 500.0f;
// A factor per frame: at 60 frames a second about 0.74 of the sideways speed is left after one
// second.
constexpr float DRAG = 0.995f;
constexpr float FALL_OUT = 40.0f;
constexpr float CARD_SECONDS = 0.7f;
constexpr float CARD_RISE = 60.0f;
constexpr float CARD_WIDTH = 600.0f;
constexpr float MEDALLION = 110.0f;
constexpr float CHIP = 30.0f;

float fraction(Rng& rng) {
    return static_cast<float>(rng.next_f64());
}

void medallion(kit::Ui& ui, double now) {
    kit::centre_next(MEDALLION);
    // Reserves the square in the layout; the painting below is placed from its centre. The widest
    // circle, radius 54, just fits the half side of 55.
    const ImRect square = kit::allocate(MEDALLION, MEDALLION);
    const ImVec2 c = square.GetCenter();
    // The glow pulses between 0.15 and 0.30.
    const float glow = static_cast<float>((std::sin(2.5 * now) * 0.5 + 0.5) * 0.15 + 0.15);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Back to front: glow, disc, rim, star. Each covers part of the one before, so the order
    // matters.
    kit::fill_circle(ui, dl, c, 54.0f, kit::at_opacity(AMBER, glow));
    kit::fill_circle(ui, dl, c, 44.0f, AMBER);
    kit::stroke_circle(ui, dl, c, 44.0f, kit::premul(90, 90, 90, 90), 3.0f);
    kit::paint_text(ui, dl, c, kit::Align::Center, "★", kit::sized(48.0f, STAR_BROWN));
}

} // namespace

void spawn_confetti(std::vector<Particle>& confetti, Rng& rng, const ImRect& area, float elapsed) {
    // Written as a negated comparison so that a NaN time also stops the spawning.
    if (!(elapsed < SPAWN_SECONDS) || confetti.size() >= CAP) {
        return;
    }
    // Eight draws per particle, in this order: the seed fixes the whole shower.
    for (int i = 0; i < BATCH; ++i) {
        Particle p;
        p.x = area.Min.x + fraction(rng) * area.GetWidth();
        // Starts above the visible area at mixed heights, so a batch drifts in spread out and not
        // as one line: a draw of 0.5 puts the particle 120 above the top edge.
        p.y = area.Min.y - 20.0f - fraction(rng) * 200.0f;
        p.vx = (fraction(rng) - 0.5f) * 160.0f;
        p.vy = fraction(rng) * 160.0f + 80.0f;
        p.colour = CONFETTI_COLOURS[rng.below(CONFETTI_COLOURS.size())];
        p.size = fraction(rng) * 8.0f + 6.0f;
        p.angle = fraction(rng) * 2.0f * std::numbers::pi_v<float>;
        p.spin = (fraction(rng) - 0.5f) * 8.0f;
        confetti.push_back(p);
    }
}

void move_confetti(std::vector<Particle>& confetti, const ImRect& area, float dt) {
    // A long pause between frames moves nothing further than one short step.
    const float d = std::min(dt, MAX_STEP);
    for (Particle& p : confetti) {
        // Speed changes before position, so the new speed already counts in this step: vy 100 with
        // d = 0.02 becomes 110 and moves the particle by 2.2.
        p.vy += GRAVITY * d;
        p.vx *= DRAG; // once per frame, whatever the step
        p.x += p.vx * d;
        p.y += p.vy * d;
        p.angle += p.spin * d;
    }
    const float limit = area.Max.y + FALL_OUT;
    // Only the lower edge is tested, because particles start above the area and may drift out
    // sideways. The limit lies 40 below the edge, so a particle has left the view before it goes.
    // The negation drops a NaN position too, which would otherwise stay for good.
    std::erase_if(confetti, [limit](const Particle& p) { return !(p.y < limit); });
}

void paint_confetti(kit::Ui& ui, const std::vector<Particle>& confetti, const ImRect& area) {
    // A window of its own on the tooltip layer, which lies above every other
    // window; it takes no input, so clicks reach the card beneath.
    ImGui::SetNextWindowPos(area.Min);
    ImGui::SetNextWindowSize(area.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    // A window with the tooltip flag takes its border from the popup size, not the window size, so
    // both are set to zero.
    ImGui::PushStyleVar(ImGuiStyleVar_PopupBorderSize, 0.0f);
    ImGui::Begin("confetti", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                     ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                     ImGuiWindowFlags_Tooltip);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(area.Min, area.Max, true);
    for (const Particle& p : confetti) {
        // The quad is 0.6 as high as it is wide: size 10 gives h = 5 and corners at ±5 and ±3.
        const float h = p.size * 0.5f;
        const float c = std::cos(p.angle);
        const float s = std::sin(p.angle);
        const ImVec2 local[4] = {ImVec2(-h, -0.6f * h), ImVec2(h, -0.6f * h), ImVec2(h, 0.6f * h),
                                 ImVec2(-h, 0.6f * h)};
        ImVec2 corners[4];
        for (int i = 0; i < 4; ++i) {
            // Turns the corner about the quad's centre, then moves it to the particle. At a
            // quarter turn c = 0 and s = 1, so corner (5, 3) lands at (-3, 5).
            corners[i] = ImVec2(p.x + local[i].x * c - local[i].y * s,
                                p.y + local[i].x * s + local[i].y * c);
        }
        kit::fill_convex(ui, dl, corners, 4, p.colour);
    }
    dl->PopClipRect();
    ImGui::End();
    ImGui::PopStyleVar(3);
}

float celebration_spring(float elapsed) {
    // Ease-out-back: overshoots to about 1.1 at t = 0.58, settles at 1.
    const float t = std::clamp(elapsed / CARD_SECONDS, 0.0f, 1.0f);
    // u runs from -1 to 0. At the start the terms give 1 - 2.70158 + 1.70158 = 0; halfway, u =
    // -0.5 gives about 1.09, past the target; at u = 0 only the 1 is left, and the clamp holds it
    // there afterwards.
    const float u = t - 1.0f;
    return 1.0f + 2.70158f * u * u * u + 1.70158f * u * u;
}

// The index is not checked here; celebrate_frame calls this only for a stage within the
// curriculum. A key listed by two units appears twice.
std::vector<char32_t> stage_keys(std::size_t stage) {
    std::vector<char32_t> keys;
    for (const Unit& unit : curriculum::STAGES[stage].units) {
        const std::vector<char32_t> k = utf8::decode(unit.keys);
        keys.insert(keys.end(), k.begin(), k.end());
    }
    return keys;
}

void owned_keys_row(kit::Ui& ui, std::span<const char32_t> keys) {
    const float avail = ImGui::GetContentRegionAvail().x;
    const float n = static_cast<float>(std::min<std::size_t>(keys.size(), 14));
    // Half of the unused width, rounded to 1/32 and never negative: five keys in 600 leave 600 -
    // 180 = 420, so the row starts 210 in. The count stops at 14, so longer rows start where a row
    // of 14 would.
    const float lead = std::round(std::max(avail - n * 36.0f, 0.0f) * 0.5f * 32.0f) / 32.0f;
    ImGui::GetCurrentWindow()->DC.CursorPos.x += lead;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        kit::wrap_next(CHIP, i == 0);
        key_chip(ui, keys[i], AMBER, BLACK, CHIP);
    }
}

bool celebration_card(kit::Ui& ui, float width, const Stage& stage, double now,
                      std::span<const char32_t> keys, std::size_t stage_index) {
    kit::set_content_width(width);
    kit::centred_label(ui, "STAGE COMPLETE", kit::sized(14.0f, GREY));
    kit::centred_label(ui, stage.title, kit::strong(34.0f, GREEN));
    kit::gap(10.0f);
    medallion(ui, now);
    kit::centred_label(ui, stage.badge, kit::strong(22.0f, AMBER));
    kit::centred_label(ui, "badge earned", kit::body(GREY));
    kit::gap(14.0f);
    if (!keys.empty()) {
        kit::centred_label(ui, "Keys you now own", kit::body(GREY));
        // The group turns the chips into one item, so what follows starts below all of their
        // lines.
        ImGui::BeginGroup();
        owned_keys_row(ui, keys);
        ImGui::EndGroup();
    }
    kit::gap(10.0f);
    const std::size_t next = stage_index + 1;
    // The last stage has nothing to unlock, and reading STAGES[next] there would run past the end:
    // of five stages, index 4 gives next = 5.
    if (next >= curriculum::STAGES.size()) {
        kit::centred_label(ui, "That was the last stage. You can type anything now.",
                           kit::strong(18.0f));
    } else {
        const Stage& unlocked = curriculum::STAGES[next];
        kit::centred_label(ui, fmt::format("Unlocked: {}", unlocked.title), kit::strong(18.0f));
        kit::centred_label(ui, unlocked.intro, kit::body(GREY));
    }
    kit::gap(16.0f);
    constexpr std::string_view CONTINUE = "Continue (Enter)";
    kit::centre_next(big_button_size(ui, CONTINUE).x);
    return big_button(ui, "##continue", CONTINUE);
}

void celebrate_frame(kit::Ui& ui, GuiApp& app, std::size_t stage) {
    typing_view(ui, app);
    const ImRect area = work_area();
    // Subtracted as doubles and narrowed afterwards, so a large clock value does not cost the
    // small difference its precision.
    const float elapsed = static_cast<float>(ui.now - app.celebration_started);
    spawn_confetti(app.confetti, app.rng, area, elapsed);
    move_confetti(app.confetti, area, ui.stable_dt);
    draw_backdrop(ui, 190);
    paint_confetti(ui, app.confetti, area);
    // A stage outside the curriculum still gets its confetti, but no card.
    if (stage < curriculum::STAGES.size()) {
        const float e = celebration_spring(elapsed);
        const std::vector<char32_t> keys = stage_keys(stage);
        bool go = false;
        // At e = 0 the card sits 60 below the centre and is invisible. At the overshoot of about
        // 1.1 the offset is -6, slightly above the centre, while the opacity is held at 1.
        show_card(ui, "celebrate", ImVec2(0.0f, (1.0f - e) * CARD_RISE), std::clamp(e, 0.0f, 1.0f),
                  CARD_WIDTH, [&] {
                      go = celebration_card(ui, CARD_WIDTH, curriculum::STAGES[stage], ui.now, keys,
                                            stage);
                  });
        // Acted on only after show_card has returned, so the app does not change while the card is
        // still being drawn from it.
        if (go) {
            app.advance();
        }
    }
    // Every frame while the screen shows, also once the confetti is gone.
    ui.repaint->now();
}

} // namespace tessary::gui
