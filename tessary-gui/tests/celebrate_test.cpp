// The celebration: the confetti model, the card's spring, the painted layer
// and the card's texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "headless.h"
#include "kit/paint.h"
#include "painted.h"
#include "scratch_home.h"
#include "utf8.h"
#include "views/celebrate.h"
#include "views/palette.h"

namespace tessary {
namespace {

using test::painted;

// Most of the model tests use this area. Its bottom at 780 puts the line where particles are
// dropped at 820, the limit the removal tests check against.
const ImRect WINDOW(ImVec2(0, 0), ImVec2(1120, 780));

// Sets the state directly, so two generators with the same seed give the same draws. The tests use
// this to replay a batch and, by comparing final states, to count how many draws it took.
Rng seeded(std::uint64_t seed) {
    Rng rng;
    rng.state = seed;
    return rng;
}

// Every field but the position keeps its default. The step test relies on the angle starting at 0.
Particle at(float x, float y) {
    Particle p;
    p.x = x;
    p.y = y;
    return p;
}

TEST(Confetti, BatchOfSixOnlyUnderTheCapAndWithinTheSpawnPeriod) {
    struct Case {
        std::size_t before;
        float elapsed;
        std::size_t after;
    };
    // The cap is checked before a batch, not after it: 399 still gets a full six and ends at 405,
    // while 400 gets none. The period's end is exclusive, so 2.4999 s spawns and 2.5 s does not.
    const Case cases[] = {
        {0, 0.0f, 6},    {399, 1.0f, 405}, {400, 1.0f, 400},
        {0, 2.4999f, 6}, {0, 2.5f, 0},     {10, 3.0f, 10},
    };
    for (const Case& c : cases) {
        std::vector<Particle> confetti(c.before);
        Rng rng = seeded(99);
        gui::spawn_confetti(confetti, rng, WINDOW, c.elapsed);
        EXPECT_EQ(confetti.size(), c.after) << c.before << " at " << c.elapsed;
        // Eight draws a particle from the app's generator, none without a batch.
        Rng expected = seeded(99);
        // A full batch advances the replay by 6 * 8 = 48 draws. Without a batch the count is 0, so
        // the state must still be the seed. No case has `after` below `before`, which would wrap
        // the unsigned difference.
        for (std::size_t i = 0; i < (c.after - c.before) * 8; ++i) {
            expected.next_u64();
        }
        EXPECT_EQ(rng.state, expected.state);
    }
}

TEST(Confetti, FirstBatchFallsFromAboveTheTopInDrawOrder) {
    // An area away from the origin shows that positions are taken from its corner: x runs from 10
    // to 1110 and y from 50 - 220 = -170 to 50 - 20 = 30.
    const ImRect area(ImVec2(10, 50), ImVec2(1110, 830));
    std::vector<Particle> confetti;
    Rng rng = seeded(0x9e3779b97f4a7c15ull);
    // Copied before the spawn, so that it starts from the state the first particle was drawn from.
    Rng replay = rng;
    gui::spawn_confetti(confetti, rng, area, 0.0f);
    ASSERT_EQ(confetti.size(), 6u);
    for (const Particle& p : confetti) {
        EXPECT_GE(p.x, 10.0f);
        EXPECT_LE(p.x, 1110.0f);
        EXPECT_GE(p.y, 50.0f - 220.0f);
        EXPECT_LE(p.y, 50.0f - 20.0f);
        EXPECT_GE(p.vx, -80.0f);
        EXPECT_LE(p.vx, 80.0f);
        EXPECT_GE(p.vy, 80.0f);
        EXPECT_LE(p.vy, 240.0f);
        EXPECT_GE(p.size, 6.0f);
        EXPECT_LE(p.size, 14.0f);
        EXPECT_GE(p.spin, -4.0f);
        EXPECT_LE(p.spin, 4.0f);
    }
    // The draws of the first particle, in their fixed order.
    auto f = [&] { return static_cast<float>(replay.next_f64()); };
    // Each draw has a statement of its own to fix the order. Moving one of these lines would give
    // every value after it the wrong draw.
    const float x = 10.0f + f() * 1100.0f;
    const float y = 50.0f - 20.0f - f() * 200.0f;
    // A draw in [0, 1) less a half, times 160, gives -80 to 80, so particles drift both ways.
    const float vx = (f() - 0.5f) * 160.0f;
    const float vy = f() * 160.0f + 80.0f;
    const kit::Rgba colour = gui::CONFETTI_COLOURS[replay.below(5)];
    const float size = f() * 8.0f + 6.0f;
    const float angle = f() * 2.0f * std::numbers::pi_v<float>;
    const float spin = (f() - 0.5f) * 8.0f;
    const Particle& p = confetti[0];
    // Compared exactly, not nearly: the expressions above must round as those in `spawn_confetti`
    // do, so regrouping the arithmetic on either side can fail here.
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.vx, vx);
    EXPECT_EQ(p.vy, vy);
    EXPECT_EQ(p.colour, colour);
    EXPECT_EQ(p.size, size);
    EXPECT_EQ(p.angle, angle);
    EXPECT_EQ(p.spin, spin);
}

TEST(Confetti, StepsAreCappedAndDragIsOncePerFrame) {
    Particle p = at(100.0f, 100.0f);
    p.vx = 80.0f;
    p.vy = 100.0f;
    p.spin = 2.0f;

    std::vector<Particle> short_step{p};
    // With a step of 0.05 s, vy gains 500 * 0.05 = 25 and vx loses half a percent, 80 * 0.995 =
    // 79.6. The new vy then moves y by 125 * 0.05 = 6.25; the old one would have given 105.
    gui::move_confetti(short_step, WINDOW, 0.05f);
    const Particle& q = short_step[0];
    // Velocities first, then positions from the new velocities.
    EXPECT_FLOAT_EQ(q.vy, 125.0f);
    EXPECT_FLOAT_EQ(q.vx, 79.6f);
    EXPECT_FLOAT_EQ(q.x, 100.0f + 79.6f * 0.05f);
    EXPECT_FLOAT_EQ(q.y, 106.25f);
    EXPECT_FLOAT_EQ(q.angle, 0.1f);

    // Half a second between frames moves as far as 0.05 s.
    std::vector<Particle> long_pause{p};
    gui::move_confetti(long_pause, WINDOW, 0.5f);
    EXPECT_EQ(long_pause[0].x, q.x);
    EXPECT_EQ(long_pause[0].y, q.y);
    EXPECT_EQ(long_pause[0].vy, q.vy);

    // The drag does not scale with the step.
    std::vector<Particle> tiny{p};
    // Gravity follows the step, 100 + 500 * 0.01 = 105, yet vx drops to 79.6 just as it did for
    // 0.05 s. Sideways slowing therefore depends on the frame rate.
    gui::move_confetti(tiny, WINDOW, 0.01f);
    EXPECT_FLOAT_EQ(tiny[0].vx, 79.6f);
    EXPECT_FLOAT_EQ(tiny[0].vy, 105.0f);
}

TEST(Confetti, DroppedAtTheBottomPlusFortyKeepingOrder) {
    // No time passes, so only the removal acts.
    std::vector<Particle> confetti{at(1, 0.0f), at(2, 820.0f), at(3, 819.5f), at(4, 2000.0f),
                                   at(5, 10.0f)};
    // The limit is 780 + 40 = 820 and is inclusive: 820 goes, 819.5 stays. The x values only serve
    // to tell the particles apart, and 1, 3, 5 shows that the survivors keep their order.
    gui::move_confetti(confetti, WINDOW, 0.0f);
    ASSERT_EQ(confetti.size(), 3u);
    EXPECT_EQ(confetti[0].x, 1.0f);
    EXPECT_EQ(confetti[1].x, 3.0f);
    EXPECT_EQ(confetti[2].x, 5.0f);
}

TEST(Confetti, AShowerAtSixtyFramesASecondStaysUnderTheCapAndFallsOut) {
    std::vector<Particle> confetti;
    Rng rng = seeded(2024);
    const float dt = 1.0f / 60.0f;
    // Ten seconds of frames. Spawning ends at 2.5 s, and even the slowest particle, from 220 above
    // the top at 80 a second, needs under two seconds to pass 820, so the list must be empty by
    // the end.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        gui::spawn_confetti(confetti, rng, WINDOW, static_cast<float>(frame) * dt);
        gui::move_confetti(confetti, WINDOW, dt);
        // 66 batches find fewer than 400; the 67th takes the list to 402, and
        // none has fallen out that early, so the next frame adds nothing.
        if (frame == 66 || frame == 67) {
            EXPECT_EQ(confetti.size(), 402u) << frame;
        }
        ASSERT_LE(confetti.size(), 405u);
        for (const Particle& p : confetti) {
            // Holds right after each move because moving and dropping happen in the same call; no
            // particle past the limit is left to be painted.
            ASSERT_LT(p.y, WINDOW.Max.y + 40.0f);
        }
    }
    EXPECT_TRUE(confetti.empty());
}

TEST(CardSpring, RisesOvershootsAndSettles) {
    EXPECT_NEAR(gui::celebration_spring(0.0f), 0.0f, 1e-6);
    EXPECT_NEAR(gui::celebration_spring(-1.0f), 0.0f, 1e-6);
    // The peak: about 1.1 at t = 0.58, so the card rises 6 points past its place.
    EXPECT_NEAR(gui::celebration_spring(0.58f * 0.7f), 1.1f, 1e-3);
    float peak = 0.0f;
    // Samples every millisecond of the 0.7 s rise, so a higher peak anywhere else on the curve
    // would show up.
    for (int i = 0; i <= 700; ++i) {
        peak = std::max(peak, gui::celebration_spring(static_cast<float>(i) / 1000.0f));
    }
    EXPECT_NEAR(peak, 1.1f, 1e-3);
    // Exactly 1 from 0.7 s on, so the settled card rests in its place with no leftover offset.
    EXPECT_EQ(gui::celebration_spring(0.7f), 1.0f);
    EXPECT_EQ(gui::celebration_spring(5.0f), 1.0f);
}

TEST(ConfettiLayer, TurnedQuadsAboveEveryWindowClippedToTheArea) {
    test::Headless h;
    std::vector<Particle> confetti{at(100.0f, 100.0f), at(300.0f, 200.0f)};
    confetti[0].size = 10.0f;
    confetti[0].colour = gui::PINK;
    confetti[1].size = 10.0f;
    confetti[1].angle = std::numbers::pi_v<float> / 2.0f;
    confetti[1].colour = gui::BLUE;
    const ImRect area(ImVec2(0, 0), ImVec2(800, 600));
    for (int frame = 0; frame < 2; ++frame) {
        h.frame(frame, [&](kit::Ui& ui) {
            gui::paint_confetti(ui, confetti, area);
            // A window begun later in the frame, as the card is, stays beneath.
            ImGui::Begin("card");
            ImGui::End();
        });
    }
    // Two frames were drawn but two items are expected, one per particle: the recorder holds the
    // last frame alone.
    ASSERT_EQ(h.recorder.items.size(), 2u);
    const kit::Painted& flat = h.recorder.items[0];
    EXPECT_EQ(flat.shape, kit::Shape::Path);
    EXPECT_EQ(flat.colour, gui::PINK);
    // A particle of size 10 is 10 wide and 6 high around its position: 100 ± 5 across and 100 ± 3
    // down.
    EXPECT_NEAR(flat.rect.Min.x, 95.0f, 1e-4);
    EXPECT_NEAR(flat.rect.Min.y, 97.0f, 1e-4);
    EXPECT_NEAR(flat.rect.Max.x, 105.0f, 1e-4);
    EXPECT_NEAR(flat.rect.Max.y, 103.0f, 1e-4);
    // A quarter turn stands the quad up.
    const kit::Painted& turned = h.recorder.items[1];
    EXPECT_NEAR(turned.rect.GetWidth(), 6.0f, 1e-4);
    EXPECT_NEAR(turned.rect.GetHeight(), 10.0f, 1e-4);

    ImGuiWindow* layer = ImGui::FindWindowByName("confetti");
    ASSERT_NE(layer, nullptr);
    // The layer lies over the card, so it must take no input or it would catch the clicks meant
    // for what is beneath.
    EXPECT_TRUE(layer->Flags & ImGuiWindowFlags_NoInputs);
    const ImDrawData* data = ImGui::GetDrawData();
    ASSERT_GT(data->CmdListsCount, 0);
    // ImGui draws its lists in order, so the last list is the one on top.
    EXPECT_EQ(data->CmdLists[data->CmdListsCount - 1], layer->DrawList);
    bool clipped = false;
    for (const ImDrawCmd& cmd : layer->DrawList->CmdBuffer) {
        // `z` and `w` are the clip's right and bottom edges. The headless display is larger than
        // 800 by 600, so a clip this small has to come from the area passed in. Commands without
        // elements draw nothing and are passed over.
        clipped =
            clipped || (cmd.ElemCount > 0 && cmd.ClipRect.z <= 800.0f && cmd.ClipRect.w <= 600.0f);
    }
    EXPECT_TRUE(clipped);
}

TEST(StageKeys, EveryUnitsKeysInCurriculumOrder) {
    std::vector<char32_t> home;
    for (const Unit& u : curriculum::STAGES[0].units) {
        // Decoded to code points, so that a key of several bytes counts as one key.
        for (char32_t c : utf8::decode(u.keys)) {
            home.push_back(c);
        }
    }
    EXPECT_EQ(gui::stage_keys(0), home);
    EXPECT_EQ(gui::stage_keys(0).front(), U'f');
    EXPECT_TRUE(gui::stage_keys(6).empty());
}

// Both frames get the same time, so whatever depends on `now`, such as the glow, is alike in each.
void draw_card(test::Headless& h, std::size_t stage, double now) {
    for (int frame = 0; frame < 2; ++frame) {
        h.frame(now, [&](kit::Ui& ui) {
            const std::vector<char32_t> keys = gui::stage_keys(stage);
            gui::celebration_card(ui, 600.0f, curriculum::STAGES[stage], now, keys, stage);
        });
    }
}

TEST(CelebrationCard, HomeRowShowsItsBadgeKeysAndTheNextStage) {
    test::Headless h(1120, 1200);
    draw_card(h, 0, 0.0);
    const kit::Painted& top = painted(h.recorder, "STAGE COMPLETE");
    EXPECT_EQ(top.size, 14.0f);
    EXPECT_EQ(top.colour, gui::GREY);
    const kit::Painted& title = painted(h.recorder, "Home Row");
    EXPECT_EQ(title.size, 34.0f);
    EXPECT_EQ(title.face, kit::Face::Strong);
    EXPECT_EQ(title.colour, gui::GREEN);
    const kit::Painted& star = painted(h.recorder, "★");
    EXPECT_EQ(star.size, 48.0f);
    EXPECT_EQ(star.face, kit::Face::Proportional);
    EXPECT_EQ(star.colour, gui::STAR_BROWN);
    const kit::Painted& badge = painted(h.recorder, "Anchored");
    EXPECT_EQ(badge.size, 22.0f);
    EXPECT_EQ(badge.colour, gui::AMBER);
    EXPECT_EQ(painted(h.recorder, "badge earned").colour, gui::GREY);
    EXPECT_EQ(painted(h.recorder, "Keys you now own").colour, gui::GREY);
    const kit::Painted& unlocked = painted(h.recorder, "Unlocked: Top Row");
    EXPECT_EQ(unlocked.size, 18.0f);
    EXPECT_EQ(unlocked.face, kit::Face::Strong);
    // The next stage's intro, wrapped into centred grey lines.
    const kit::Painted* intro = h.recorder.text_containing("The next ten letters");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->colour, gui::GREY);

    // Centred in the card's 600 points, top to bottom in this order.
    const float left = ImGui::GetStyle().WindowPadding.x;
    for (const char* t : {"STAGE COMPLETE", "Home Row", "★", "badge earned", "Unlocked: Top Row"}) {
        EXPECT_NEAR(painted(h.recorder, t).rect.GetCenter().x, left + 300.0f, 1.0f) << t;
    }
    EXPECT_LT(top.rect.Max.y, title.rect.Min.y);
    EXPECT_LT(title.rect.Max.y, star.rect.Min.y);
    EXPECT_LT(star.rect.Max.y, badge.rect.Min.y);
    EXPECT_LT(badge.rect.Max.y, unlocked.rect.Min.y);
    EXPECT_LT(unlocked.rect.Max.y, intro->rect.Min.y);

    // The medallion: glow, disc, ring, star on the same centre.
    EXPECT_EQ(h.recorder.count(kit::Shape::Circle, kit::at_opacity(gui::AMBER, 0.225f)), 1u);
    EXPECT_EQ(h.recorder.count(kit::Shape::Circle, gui::AMBER), 1u);
    EXPECT_EQ(h.recorder.count(kit::Shape::CircleStroke, kit::premul(90, 90, 90, 90)), 1u);
}

TEST(CelebrationCard, TheGlowPulsesWithTime) {
    test::Headless h;
    // sin(2.5 now) = 1: the glow at its strongest.
    draw_card(h, 1, std::numbers::pi / 5.0);
    EXPECT_EQ(h.recorder.count(kit::Shape::Circle, kit::at_opacity(gui::AMBER, 0.3f)), 1u);
}

TEST(CelebrationCard, TheLastStageHasNoKeysAndNoNextStage) {
    test::Headless h(1120, 1200);
    draw_card(h, 6, 0.0);
    EXPECT_NE(h.recorder.text("Fluency"), nullptr);
    const kit::Painted& last =
        painted(h.recorder, "That was the last stage. You can type anything now.");
    EXPECT_EQ(last.size, 18.0f);
    EXPECT_EQ(last.face, kit::Face::Strong);
    // `stage_keys` is empty for this stage, so the heading over the keys has to go as well.
    EXPECT_EQ(h.recorder.text("Keys you now own"), nullptr);
    EXPECT_EQ(h.recorder.text_containing("Unlocked"), nullptr);
}

TEST(CelebrationFrame, SpawnsMovesAndRepaintsEveryFrame) {
    test::ScratchHome home("celebrate");
    GuiApp app = GuiApp::create(Tutor::create());
    app.rng = seeded(5);
    // The same time as the first frame below, so the elapsed time is 0 and a batch is due.
    app.celebration_started = 100.0;
    test::Headless h;
    h.ui.stable_dt = 0.5f; // a long pause: moved as 0.05 s
    kit::Repaint r = h.frame(100.0, [&](kit::Ui& ui) { gui::celebrate_frame(ui, app, 0); });
    ASSERT_EQ(app.confetti.size(), 6u);
    EXPECT_EQ(r.after, 0.0);
    // At least six, not exactly: the card may paint paths of its own.
    EXPECT_GE(std::count_if(h.recorder.items.begin(), h.recorder.items.end(),
                            [](const kit::Painted& p) { return p.shape == kit::Shape::Path; }),
              6);

    Rng replay = seeded(5);
    std::vector<Particle> expected;
    // The replay spawns first and then moves by the capped 0.05 s. An equal y shows that the frame
    // does the same in that order, and an equal state that nothing else in the frame draws from
    // the app's generator.
    gui::spawn_confetti(expected, replay, WINDOW, 0.0f);
    gui::move_confetti(expected, WINDOW, 0.05f);
    EXPECT_EQ(app.confetti[0].y, expected[0].y);
    EXPECT_EQ(app.rng.state, replay.state);

    // After the shower the screen still asks for every frame.
    app.confetti.clear();
    r = h.frame(104.0, [&](kit::Ui& ui) { gui::celebrate_frame(ui, app, 0); });
    EXPECT_TRUE(app.confetti.empty());
    EXPECT_EQ(r.after, 0.0);
}

} // namespace
} // namespace tessary
