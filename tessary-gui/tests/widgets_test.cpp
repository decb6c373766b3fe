// The painted keyboard and the shared widgets, drawn on a headless context.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "headless.h"
#include "keyboard.h"
#include "kit/colour.h"
#include "kit/paint.h"
#include "kit/recorder.h"
#include "views/palette.h"
#include "views/widgets.h"

namespace tessary {
namespace {

using gui::KeyboardParams;
using kit::Painted;
using kit::Shape;

// The default key size. The tests leave the size unset in `KeyboardParams`, so a changed default
// would move every expected rectangle away from the painted one.
constexpr float A = 34.0f;
// 38.76 for a key of 34, which leaves a gap of 0.14 key sizes, or 4.76.
constexpr float P = A * 1.14f; // pitch: key and gap

bool near(float a, float b) {
    return std::fabs(a - b) < 0.01f;
}

// All four edges have to agree, so a box that is merely centred on another, or grown around it,
// does not match.
bool same_rect(const ImRect& a, const ImRect& b) {
    return near(a.Min.x, b.Min.x) && near(a.Min.y, b.Min.y) && near(a.Max.x, b.Max.x) &&
           near(a.Max.y, b.Max.y);
}

ImRect rect_at(float x, float y, float w, float h) {
    return ImRect(ImVec2(x, y), ImVec2(x + w, y + h));
}

// A filled box of this colour, corner radius and size.
void expect_box(const Painted& p, kit::Rgba colour, float rounding, float w, float h) {
    EXPECT_EQ(p.shape, Shape::Rect);
    EXPECT_EQ(p.colour, colour);
    EXPECT_EQ(p.rounding, rounding);
    // Colour and radius are compared exactly, but sizes come from subtracting screen coordinates
    // and need a tolerance.
    EXPECT_NEAR(p.rect.GetWidth(), w, 1e-4);
    EXPECT_NEAR(p.rect.GetHeight(), h, 1e-4);
}

// `keyboard` draws one frame and stores the area it took; the rectangle helpers then work out from
// that area where each key should lie, and `fills` looks up what was painted there. They are
// meaningless before the first `keyboard` call. The layout is computed here on its own, so a
// changed keyboard layout has to be changed in these helpers too.
class WidgetsTest : public ::testing::Test {
  protected:
    // Draws the keyboard at `now`; keeps its rectangle.
    void keyboard(const KeyboardParams& params, double now = 0.0) {
        h.frame(now, [&](kit::Ui& ui) {
            gui::draw_keyboard(ui, params);
            // ImGui reports the rectangle of the last item submitted, so this has to follow the
            // keyboard directly, inside the frame.
            area = ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        });
    }

    // Where the key with this base character lies.
    ImRect key_rect(char32_t base) const {
        // Left indent of each table row in key sizes, so a further row in the table needs an entry
        // here. Key 1 of row 2 lies at x = 0.75 * 34 + 38.76 = 64.26 and y = 2 * 38.76 = 77.52
        // from the area's corner.
        constexpr float offset[] = {0.0f, 0.5f, 0.75f, 1.25f};
        for (std::size_t r = 0; r < keyboard::ROWS.size(); ++r) {
            for (std::size_t i = 0; i < keyboard::ROWS[r].size(); ++i) {
                if (keyboard::ROWS[r][i].base == base) {
                    return rect_at(area.Min.x + offset[r] * A + static_cast<float>(i) * P,
                                   area.Min.y + static_cast<float>(r) * P, A, A);
                }
            }
        }
        // Only base characters are found: asking for a capital or a shifted symbol fails the test
        // and gives an empty rectangle.
        ADD_FAILURE() << "no key " << static_cast<unsigned>(base);
        return {};
    }
    // The Shift keys and the space bar are not in the key table, so their places in the fifth row
    // are worked out separately.
    ImRect left_shift() const { return rect_at(area.Min.x, area.Min.y + 4 * P, 1.75f * A, A); }
    ImRect right_shift() const {
        // The second row starts half a key in and holds 13 pitches, less the gap after its last
        // key: 503.88 + 17 - 4.76 = 516.12. The Shift key is laid leftwards from there and starts
        // at 456.62.
        const float right = area.Min.x + 13 * P + 0.5f * A - 0.14f * A;
        return rect_at(right - 1.75f * A, area.Min.y + 4 * P, 1.75f * A, A);
    }
    ImRect space_bar() const {
        // Runs from 135.66 for 6.5 pitches less one gap, 247.18 wide, and so ends at 382.84, clear
        // of the right Shift key.
        return rect_at(area.Min.x + 3.5f * P, area.Min.y + 4 * P, 6.5f * P - 0.14f * A, A);
    }

    // Every filled rectangle painted exactly over `r`, in order: the key's
    // fill first, then any flash.
    std::vector<Painted> fills(const ImRect& r) const {
        std::vector<Painted> out;
        for (const Painted& p : h.recorder.items) {
            // The exact match leaves out home key bumps, which lie inside a key, and marks drawn
            // around it.
            if (p.shape == Shape::Rect && same_rect(p.rect, r)) {
                out.push_back(p);
            }
        }
        return out;
    }
    kit::Rgba fill_of(const ImRect& r) const {
        const std::vector<Painted> f = fills(r);
        // The first match is the key's own fill, beneath any flash. If nothing was painted there,
        // a default colour is returned.
        return f.empty() ? kit::Rgba{} : f.front().colour;
    }
    std::size_t texts(Shape shape, std::string_view text) const {
        std::size_t n = 0;
        for (const Painted& p : h.recorder.items) {
            n += p.shape == shape && p.text == text;
        }
        return n;
    }
    // Told apart by line width, so outlines of another width do not count as rings.
    std::size_t strokes_of_width(float width) const {
        std::size_t n = 0;
        for (const Painted& p : h.recorder.items) {
            n += p.shape == Shape::RectStroke && near(p.width, width);
        }
        return n;
    }

    test::Headless h;
    ImRect area;
};

// The pulse is 0.8 + 0.2 * sin(5 * time), which is 0.8 at time 0, the default time of `keyboard`.
// Comparisons with this constant hold for frames drawn at that time only.
const kit::Rgba PULSE_AT_ZERO = kit::at_opacity(gui::AMBER, 0.8f);

TEST_F(WidgetsTest, KeyboardGeometryFollowsTheKeySize) {
    EXPECT_NEAR(gui::keyboard_width(A), 563.38f, 0.01f);
    // Five rows are four pitches and one key: 4 * 38.76 + 34 = 189.04. The area taken by the drawn
    // item has to agree with these functions, since callers may reserve room by them.
    EXPECT_NEAR(gui::keyboard_height(A), 189.04f, 0.01f);
    keyboard(KeyboardParams{});
    EXPECT_NEAR(area.GetWidth(), 563.38f, 0.01f);
    EXPECT_NEAR(area.GetHeight(), 189.04f, 0.01f);

    // Rows start at fractions of the key size, not of the pitch.
    for (const char32_t c : {U'`', U'=', U'q', U'\\', U'a', U'\'', U'z', U'/'}) {
        // The characters are the first and last of each row, so a wrong indent or a wrong pitch
        // shows at one end or the other. Exactly one fill means that no flash is drawn.
        const std::vector<Painted> f = fills(key_rect(c));
        ASSERT_EQ(f.size(), 1u) << static_cast<char>(c);
        EXPECT_EQ(f[0].rounding, 5.0f);
    }
    EXPECT_EQ(fills(left_shift()).size(), 1u);
    EXPECT_EQ(fills(space_bar()).size(), 1u);
    // The right Shift key ends flush with the row of "\".
    EXPECT_NEAR(right_shift().Max.x, key_rect(U'\\').Max.x, 0.01f);
    EXPECT_EQ(fills(right_shift()).size(), 1u);

    const Painted* q = h.recorder.text("q");
    ASSERT_NE(q, nullptr);
    // The label is 0.42 of the key size: 0.42 * 34 = 14.28.
    EXPECT_NEAR(q->size, 14.28f, 0.01f);
    EXPECT_NEAR(q->rect.GetCenter().x, key_rect(U'q').GetCenter().x, 0.5f);
    EXPECT_EQ(texts(Shape::Text, "shift"), 2u);
    EXPECT_NEAR(h.recorder.text("shift")->size, 0.28f * A, 0.01f);
    EXPECT_EQ(h.recorder.text("shift")->colour, gui::GREY);
}

TEST_F(WidgetsTest, TheNextKeyPulsesAndLightsTheShiftOfTheOtherHand) {
    struct Case {
        const char* name;
        std::optional<char32_t> next;
        std::optional<char32_t> pulsing; // base of the lit table key
        bool left;
        bool right;
        bool space;
        bool shifted_labels;
    };
    // A is typed by the left hand and lights the right Shift; P and ^ belong to the right hand and
    // light the left one. A plain 6 lights neither. Characters without a key, such as é and tab,
    // must light nothing at all and leave the labels unshifted.
    const std::vector<Case> cases = {
        {"none", std::nullopt, std::nullopt, false, false, false, false},
        {"A", U'A', U'a', false, true, false, true},
        {"P", U'P', U'p', true, false, false, true},
        {"6", U'6', U'6', false, false, false, false},
        {"^", U'^', U'6', true, false, false, true},
        {"space", U' ', std::nullopt, false, false, true, false},
        {"unknown letter", U'é', std::nullopt, false, false, false, false},
        {"tab", U'\t', std::nullopt, false, false, false, false},
    };
    for (const Case& c : cases) {
        KeyboardParams params;
        params.next_key = c.next;
        keyboard(params);
        std::size_t lit = 0;
        for (const auto& row : keyboard::ROWS) {
            for (const KeyCap& cap : row) {
                const bool pulses = fill_of(key_rect(cap.base)) == PULSE_AT_ZERO;
                lit += pulses;
                // An empty optional equals no character, so in the cases without a lit key this
                // demands that no table key pulses.
                EXPECT_EQ(pulses, c.pulsing == cap.base) << c.name;
            }
        }
        // Guards against a case whose expected character is not in the table, which the comparison
        // above would let through.
        EXPECT_EQ(lit, c.pulsing ? 1u : 0u) << c.name;
        EXPECT_EQ(fill_of(left_shift()) == PULSE_AT_ZERO, c.left) << c.name;
        EXPECT_EQ(fill_of(right_shift()) == PULSE_AT_ZERO, c.right) << c.name;
        EXPECT_EQ(fill_of(space_bar()) == PULSE_AT_ZERO, c.space) << c.name;
        // The whole keyboard shows shifted labels while a shifted key is due.
        for (const char* label : {"Q", "!", "{", "\"", "?"}) {
            // The labels are spread over all four table rows, so a row that failed to switch would
            // be noticed.
            EXPECT_EQ(texts(Shape::Text, label), c.shifted_labels ? 1u : 0u) << c.name << label;
        }
        EXPECT_EQ(texts(Shape::Text, "q"), c.shifted_labels ? 0u : 1u) << c.name;
    }
    // The lit key's label is black; the pulse moves with the time.
    KeyboardParams params;
    params.next_key = U'A';
    keyboard(params);
    EXPECT_EQ(h.recorder.text("A")->colour, gui::BLACK);
    // 5 * 0.3 = 1.5 and sin(1.5) is about 0.997, so the opacity rises from 0.8 to nearly 1.
    keyboard(params, 0.3);
    EXPECT_EQ(fill_of(key_rect(U'a')),
              kit::at_opacity(gui::AMBER, static_cast<float>(0.8 + 0.2 * std::sin(1.5))));
}

TEST_F(WidgetsTest, KeyFillsTakeThePulseThenHeatThenFingers) {
    KeyboardParams plain;
    keyboard(plain);
    // Without heat, fingers or a next key there is nothing to choose from, and the keys fall back
    // to plain grey.
    for (const auto& row : keyboard::ROWS) {
        for (const KeyCap& cap : row) {
            EXPECT_EQ(fill_of(key_rect(cap.base)), gui::KEY_GREY);
        }
    }
    EXPECT_EQ(h.recorder.text("a")->colour, gui::TEXT);

    KeyboardParams p;
    p.show_fingers = true;
    // An empty result means no heat for that key, which lets its finger colour through. S has heat
    // and a finger, so it shows that heat wins over fingers.
    p.heat = [](char32_t c) -> std::optional<kit::Rgba> {
        if (c == U's' || c == U'k') {
            return gui::RED;
        }
        return std::nullopt;
    };
    // K has heat, a finger and the pulse at once, which settles the top of the order.
    p.next_key = U'k';
    keyboard(p);
    // Matching fingers of both hands share a colour, as a and ; do.
    EXPECT_EQ(fill_of(key_rect(U'a')), kit::rgb(92, 74, 122));
    EXPECT_EQ(fill_of(key_rect(U';')), kit::rgb(92, 74, 122));
    EXPECT_EQ(fill_of(key_rect(U'w')), kit::rgb(62, 86, 122));
    EXPECT_EQ(fill_of(key_rect(U'd')), kit::rgb(58, 102, 88));
    EXPECT_EQ(fill_of(key_rect(U'j')), kit::rgb(116, 95, 51));
    EXPECT_EQ(fill_of(key_rect(U's')), gui::RED);
    EXPECT_EQ(h.recorder.text("s")->colour, gui::BLACK);
    EXPECT_EQ(fill_of(key_rect(U'k')), PULSE_AT_ZERO);
    // The thumb's colour is the plain key grey.
    EXPECT_EQ(fill_of(space_bar()), gui::KEY_GREY);
}

TEST_F(WidgetsTest, HomeKeysCarryBumps) {
    keyboard(KeyboardParams{});
    for (const char32_t c : {U'f', U'j'}) {
        const ImRect key = key_rect(c);
        const float cx = key.GetCenter().x;
        // The bump's middle lies 5.44 above the key's lower edge; the bump is 10.2 wide and 1.7
        // high.
        const float cy = key.Max.y - 0.16f * A;
        const ImRect bump = rect_at(cx - 0.15f * A, cy - 0.025f * A, 0.3f * A, 0.05f * A);
        const std::vector<Painted> f = fills(bump);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].colour, kit::at_opacity(gui::TEXT, 0.7f));
        EXPECT_EQ(f[0].rounding, 2.0f);
    }
    // Counting over the whole keyboard shows that no other key has a bump.
    EXPECT_EQ(h.recorder.count(Shape::Rect, kit::at_opacity(gui::TEXT, 0.7f)), 2u);
}

TEST_F(WidgetsTest, AFlashCoversTheTypedKeyAndFades) {
    struct Case {
        const char* name;
        char32_t key;
        float age;
        bool correct;
        std::optional<char32_t> flashed; // base of the covered key; U' ' the space bar
        kit::Rgba colour;
    };
    // The opacity is 0.8 * (1 - age): 0.4 at 0.5 and 0.6 at 0.25. At age 1 nothing is painted, not
    // even a clear box. A capital covers its letter's key, but a shifted symbol such as ! covers
    // none.
    const std::vector<Case> cases = {
        {"capital at 0", U'T', 0.0f, true, U't', kit::at_opacity(gui::GREEN, 0.8f)},
        {"capital at 0.5", U'T', 0.5f, true, U't', kit::at_opacity(gui::GREEN, 0.4f)},
        {"wrong", U't', 0.0f, false, U't', kit::at_opacity(gui::RED, 0.8f)},
        {"space", U' ', 0.25f, true, U' ', kit::at_opacity(gui::GREEN, 0.6f)},
        {"shifted symbol", U'!', 0.0f, true, std::nullopt, {}},
        {"spent", U't', 1.0f, true, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        KeyboardParams p;
        p.flash_key = c.key;
        p.flash_age = c.age;
        p.flash_correct = c.correct;
        keyboard(p);
        std::size_t covered = 0;
        for (const auto& row : keyboard::ROWS) {
            for (const KeyCap& cap : row) {
                const std::vector<Painted> f = fills(key_rect(cap.base));
                // A key has one fill of its own, so whatever exceeds one is a flash.
                covered += f.size() - 1;
                if (c.flashed == cap.base) {
                    ASSERT_EQ(f.size(), 2u) << c.name;
                    EXPECT_EQ(f[1].colour, c.colour) << c.name;
                    EXPECT_EQ(f[1].rounding, 5.0f) << c.name;
                }
            }
        }
        const std::vector<Painted> space = fills(space_bar());
        covered += space.size() - 1;
        if (c.flashed == U' ') {
            ASSERT_EQ(space.size(), 2u) << c.name;
            EXPECT_EQ(space[1].colour, c.colour) << c.name;
        }
        // The sum over all keys and the space bar catches a flash that lands on a wrong key as
        // well as the expected one.
        EXPECT_EQ(covered, c.flashed ? 1u : 0u) << c.name;
        // Typing a capital flashes the letter's key and leaves the Shift key alone.
        EXPECT_EQ(fills(left_shift()).size(), 1u) << c.name;
    }
}

TEST_F(WidgetsTest, OnlyMarkedBaseCharactersGetARing) {
    KeyboardParams capital;
    // Marks are compared with base characters as they stand: a capital does not mark its letter's
    // key, nor ! the key it is typed with.
    capital.marked = {U'A', U'!'};
    keyboard(capital);
    EXPECT_EQ(strokes_of_width(2.5f), 0u);

    KeyboardParams p;
    p.marked = {U'a', U' '};
    keyboard(p);
    // One ring for the a and one for the space bar, which can be marked although it is not in the
    // table.
    EXPECT_EQ(strokes_of_width(2.5f), 2u);
    // 2.5 wide outside the key grown by 3: its centre line 4.25 out, its
    // outer corner radius trunc(0.22 a) = 7 plus half the width.
    const ImRect key = key_rect(U'a');
    const ImRect ring = rect_at(key.Min.x - 4.25f, key.Min.y - 4.25f, A + 8.5f, A + 8.5f);
    const Painted* found = nullptr;
    for (const Painted& item : h.recorder.items) {
        if (item.shape == Shape::RectStroke && same_rect(item.rect, ring)) {
            found = &item;
        }
    }
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(found->rounding, 7.0f + 1.25f, 1e-4);
    EXPECT_EQ(found->colour, kit::at_opacity(gui::AMBER, 0.55f));
}

TEST_F(WidgetsTest, ProgressBarClampsItsFraction) {
    struct Case {
        float fraction;
        std::optional<float> share; // none: the track alone
    };
    // Above 1 the bar fills its track. At 0 and below no bar is painted at all, so that no rounded
    // sliver shows at the left end.
    const std::vector<Case> cases = {
        {1.5f, 1.0f}, {-0.2f, std::nullopt}, {0.25f, 0.25f}, {0.0f, std::nullopt}};
    for (const Case& c : cases) {
        h.frame(0.0, [&](kit::Ui& ui) {
            // A width of -1 stretches the item to the right edge of the content, so the track
            // should be as wide as the work area less the padding on both sides.
            ImGui::SetNextItemWidth(-1);
            gui::progress_bar(ui, gui::GREEN, c.fraction, 6.0f);
        });
        const float avail =
            ImGui::GetMainViewport()->WorkSize.x - 2 * ImGui::GetStyle().WindowPadding.x;
        ASSERT_EQ(h.recorder.count(Shape::Rect, gui::KEY_GREY), 1u);
        // The track is painted first and the bar over it, so they are the front and the back of
        // the list.
        const Painted& track = h.recorder.items.front();
        EXPECT_NEAR(track.rect.GetWidth(), avail, 0.01f) << c.fraction;
        EXPECT_NEAR(track.rect.GetHeight(), 6.0f, 0.01f);
        // Half the height, which makes the ends round.
        EXPECT_EQ(track.rounding, 3.0f);
        EXPECT_EQ(h.recorder.count(Shape::Rect, gui::GREEN), c.share ? 1u : 0u) << c.fraction;
        if (c.share) {
            const Painted& bar = h.recorder.items.back();
            EXPECT_EQ(bar.rect.Min.x, track.rect.Min.x);
            EXPECT_NEAR(bar.rect.GetWidth(), *c.share * avail, 0.01f) << c.fraction;
        }
    }
}

TEST_F(WidgetsTest, KeyChipShowsTheCharacterOrABarForTheSpace) {
    h.frame(0.0, [](kit::Ui& ui) { gui::key_chip(ui, U'a', gui::KEY_GREY, gui::TEXT, 26.0f); });
    const Painted* a = h.recorder.text("a");
    ASSERT_NE(a, nullptr);
    // The character is set at half the chip's size: 13 for 26.
    EXPECT_EQ(a->size, 13.0f);
    EXPECT_EQ(a->colour, gui::TEXT);
    expect_box(h.recorder.items.front(), gui::KEY_GREY, 8.0f, 26.0f, 26.0f);
    EXPECT_EQ(h.recorder.count(Shape::RectStroke, kit::premul(18, 18, 18, 18)), 1u);

    h.frame(0.0, [](kit::Ui& ui) { gui::key_chip(ui, U' ', gui::AMBER, gui::BLACK, 30.0f); });
    std::size_t glyphs = 0;
    for (const Painted& p : h.recorder.items) {
        glyphs += p.shape == Shape::Text;
    }
    EXPECT_EQ(glyphs, 0u);
    ASSERT_EQ(h.recorder.count(Shape::Rect, gui::BLACK), 1u);
    const Painted& bar = h.recorder.items.back();
    const ImRect chip = h.recorder.items.front().rect;
    // The bar scales with the chip: half of 30 is 15 wide, and 0.08 * 30 is 2.4 high.
    expect_box(bar, gui::BLACK, 2.0f, 15.0f, 2.4f);
    EXPECT_NEAR(bar.rect.GetCenter().x, chip.GetCenter().x, 1e-4);
    EXPECT_NEAR(bar.rect.GetCenter().y, chip.GetCenter().y, 1e-4);
}

TEST_F(WidgetsTest, UnitKeyChipsShowEightKeysAndTheFirstKeysFinger) {
    // Ten keys, two more than are shown: g is the eighth and last to get a chip, h and i get none.
    const std::vector<char32_t> keys = {U'F', U'J', U'a', U'b', U'c', U'd', U'e', U'g', U'h', U'i'};
    h.frame(0.0, [&](kit::Ui& ui) { gui::unit_key_chips(ui, keys); });
    std::size_t chips = 0;
    for (const Painted& p : h.recorder.items) {
        // The width is checked with the colour, so that other amber boxes do not count as chips.
        chips += p.shape == Shape::Rect && p.colour == gui::AMBER && near(p.rect.GetWidth(), 44.0f);
    }
    EXPECT_EQ(chips, 8u);
    EXPECT_NE(h.recorder.text("g"), nullptr);
    EXPECT_EQ(h.recorder.text("h"), nullptr);
    ASSERT_NE(h.recorder.text("New"), nullptr);
    EXPECT_EQ(h.recorder.text("New")->colour, gui::GREY);
    // The finger is that of the first key. F is a capital, so the text adds the shift; the plain j
    // below does without.
    const Painted* finger = h.recorder.text("left index finger, with shift");
    ASSERT_NE(finger, nullptr);
    EXPECT_EQ(finger->colour, gui::GREY);
    // One row: the labels sit beside the chips, on their middle.
    const Painted* chip = h.recorder.text("F");
    EXPECT_NEAR(finger->rect.GetCenter().y, chip->rect.GetCenter().y, 2.0f);
    EXPECT_GT(finger->rect.Min.x, h.recorder.text("g")->rect.Max.x);

    const std::vector<char32_t> plain = {U'j'};
    h.frame(0.0, [&](kit::Ui& ui) { gui::unit_key_chips(ui, plain); });
    EXPECT_NE(h.recorder.text("right index finger"), nullptr);
}

TEST_F(WidgetsTest, UnitKeyChipsEndAtTheChipsBottom) {
    const std::vector<char32_t> keys = {U'F'};
    float spacing = 0.0f;
    h.frame(0.0, [&](kit::Ui& ui) {
        spacing = ImGui::GetStyle().ItemSpacing.y;
        gui::unit_key_chips(ui, keys);
        kit::label(ui, "after", kit::body());
    });
    const Painted* after = h.recorder.text("after");
    ASSERT_NE(after, nullptr);
    float bottom = 0.0f;
    // The loop keeps the last amber box, here the one chip there is.
    for (const Painted& p : h.recorder.items) {
        if (p.shape == Shape::Rect && p.colour == gui::AMBER) {
            bottom = p.rect.Max.y;
        }
    }
    // The next item must start one item spacing below the chip, so the labels beside it may not
    // make the row taller.
    EXPECT_EQ(after->rect.Min.y, bottom + spacing);
}

TEST_F(WidgetsTest, BigButtonIsAmberWithABlackStrongLabelAndClicks) {
    bool clicked = false;
    // `clicked` is overwritten on every frame, so it tells about the latest one alone.
    const auto draw = [&](kit::Ui& ui) { clicked = gui::big_button(ui, "##go", "Go"); };
    h.frame(0.0, draw);
    const Painted* label = h.recorder.text("Go");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->face, kit::Face::Strong);
    EXPECT_EQ(label->size, 17.0f);
    EXPECT_EQ(label->colour, gui::BLACK);
    const Painted& fill = h.recorder.items.front();
    expect_box(fill, gui::AMBER, 10.0f, 140.0f, 42.0f);
    EXPECT_FALSE(clicked);

    // Copied now, because `fill` refers into the recorder, whose contents the next frame replaces.
    const ImVec2 centre = fill.rect.GetCenter();
    // ImGui reports a click on release over the same item, so the pointer first hovers, then
    // presses, then lets go, with a frame for each state.
    h.pointer(centre, false);
    h.frame(0.1, draw);
    h.pointer(centre, true);
    h.frame(0.2, draw);
    h.pointer(centre, false);
    h.frame(0.3, draw);
    EXPECT_TRUE(clicked);
    // A click is reported for one frame; a further frame without input must not repeat it.
    h.frame(0.4, draw);
    EXPECT_FALSE(clicked);
}

} // namespace
} // namespace tessary
