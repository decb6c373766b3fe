// Rows of items of unequal height: where the items go, and where what
// follows the row begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless.h"
#include "kit/paint.h"
#include "kit/row.h"
#include "painted.h"

namespace tessary {
namespace {

constexpr kit::Rgba BOX = kit::rgb(200, 10, 10);
constexpr kit::Rgba FRAME = kit::rgb(31, 31, 40);

// An item of the row, painted so that the test sees where it went; `room`:
// the width it needs on the line, its own by default.
void box(kit::Ui& ui, kit::Row& row, ImVec2 size, float room = 0.0f) {
    kit::row_next(row, ImVec2(std::max(room, size.x), size.y));
    kit::fill_rect(ui, ImGui::GetWindowDrawList(), kit::allocate(size.x, size.y), BOX);
}

std::vector<ImRect> boxes(const kit::Recorder& r) {
    std::vector<ImRect> out;
    for (const kit::Painted& p : r.items) {
        if (p.shape == kit::Shape::Rect && p.colour == BOX) {
            out.push_back(p.rect);
        }
    }
    return out;
}

float spacing_y() {
    return ImGui::GetStyle().ItemSpacing.y;
}

TEST(Row, ItemsCentreOnTheRowAndWhatFollowsStartsBelowItsTallestItem) {
    test::Headless h;
    // Whichever item is the last, the row ends at its own bottom: after the
    // tallest item, and after text that follows a framed button.
    const struct {
        const char* name;
        float height;
        bool button_first;
        std::vector<float> items;
    } cases[] = {
        {"a short item last", 44.0f, false, {16.0f, 44.0f, 16.0f}},
        {"a tall item before a short one", 20.0f, false, {60.0f, 10.0f}},
        {"an item after a framed button", 44.0f, true, {40.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float top = 0.0f;
        h.frame(0.0, [&](kit::Ui& ui) {
            top = ImGui::GetCursorScreenPos().y;
            kit::Row row = kit::begin_row(c.height);
            if (c.button_first) {
                kit::row_next(row, kit::button_height(16.0f));
                kit::button(ui, "##b", "Go", kit::body());
            }
            for (float item : c.items) {
                box(ui, row, ImVec2(20.0f, item));
            }
            kit::label(ui, "after", kit::body());
        });
        float bottom = top + c.height;
        for (const ImRect& b : boxes(h.recorder)) {
            if (b.GetHeight() < c.height) {
                EXPECT_EQ(b.GetCenter().y, top + c.height * 0.5f);
            } else {
                EXPECT_EQ(b.Min.y, top);
            }
            bottom = std::max(bottom, b.Max.y);
        }
        EXPECT_EQ(test::painted(h.recorder, "after").rect.Min.y, bottom + spacing_y());
    }
}

TEST(Row, AWrappingRowStaysInsideItsWidthAndKeepsItemsTogether) {
    test::Headless h;
    const kit::FrameStyle frame{FRAME, {}, 0.0f, 0.0f, ImVec4(0, 0, 0, 0), 200.0f};
    ImVec2 s;
    h.frame(0.0, [&](kit::Ui& ui) {
        s = ImGui::GetStyle().ItemSpacing;
        kit::begin_frame(ui, frame);
        // Pairs of boxes that stay together: the third pair's first box
        // alone would still fit on the first line.
        kit::Row pairs = kit::begin_row(30.0f, true);
        for (int i = 0; i < 3; ++i) {
            box(ui, pairs, ImVec2(40.0f, 30.0f), 60.0f + s.x);
            box(ui, pairs, ImVec2(20.0f, 30.0f));
        }
        // Boxes that fill a line to its very edge before the next wraps.
        const float w = (200.0f - 2.0f * s.x) / 3.0f;
        kit::Row full = kit::begin_row(30.0f, true);
        for (int i = 0; i < 4; ++i) {
            box(ui, full, ImVec2(w, 30.0f));
        }
        kit::end_frame(ui, frame);
    });
    const kit::Painted* fill = nullptr;
    for (const kit::Painted& p : h.recorder.items) {
        if (p.colour == FRAME) {
            fill = &p;
        }
    }
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->rect.GetWidth(), 200.0f);
    const ImVec2 o = fill->rect.Min;
    const float line = 30.0f + s.y;
    const float w = (200.0f - 2.0f * s.x) / 3.0f;
    const ImVec2 expected[] = {
        {0, 0},
        {40 + s.x, 0},
        {60 + 2 * s.x, 0},
        {100 + 3 * s.x, 0},
        {0, line},
        {40 + s.x, line},
        {0, 2 * line},
        {w + s.x, 2 * line},
        {2 * (w + s.x), 2 * line},
        {0, 3 * line},
    };
    const std::vector<ImRect> b = boxes(h.recorder);
    ASSERT_EQ(b.size(), std::size(expected));
    for (std::size_t i = 0; i < b.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(b[i].Min.x, o.x + expected[i].x, 1e-3);
        EXPECT_EQ(b[i].Min.y, o.y + expected[i].y);
    }
}

TEST(Row, ARightItemEndsAtTheRightEdgeOnTheRowsLine) {
    test::Headless h;
    float edge = 0.0f;
    h.frame(0.0, [&](kit::Ui& ui) {
        edge = ImGui::GetCurrentWindow()->WorkRect.Max.x;
        kit::Row row = kit::begin_row(30.0f);
        box(ui, row, ImVec2(30.0f, 30.0f));
        kit::row_label(ui, row, "right", kit::body(), true);
    });
    const kit::Painted& right = test::painted(h.recorder, "right");
    EXPECT_EQ(right.rect.Max.x, edge);
    EXPECT_EQ(right.rect.GetCenter().y, boxes(h.recorder).front().GetCenter().y);
}

} // namespace
} // namespace tessary
