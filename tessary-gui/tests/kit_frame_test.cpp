// Frames drawn behind their content, one after another and one inside another.
#include <gtest/gtest.h>

#include <vector>

#include "headless.h"
#include "kit/paint.h"
#include "kit/recorder.h"

namespace tessary {
namespace {

constexpr kit::Rgba OUTER = kit::rgb(31, 31, 40);
constexpr kit::Rgba INNER = kit::rgb(22, 22, 29);

// Filled rectangles in the order they were recorded. The match is on the exact colour, so OUTER
// and INNER must stay different.
std::vector<ImRect> rects_of(const kit::Recorder& r, kit::Rgba colour) {
    std::vector<ImRect> out;
    for (const kit::Painted& p : r.items) {
        if (p.shape == kit::Shape::Rect && p.colour == colour) {
            out.push_back(p.rect);
        }
    }
    return out;
}

TEST(Frame, FullWidthFramesKeepTheWidthForWhatFollows) {
    test::Headless h;
    // The last value is the width, where -1 asks for the full width. The ImVec4 is the padding, 12
    // on each side here.
    const kit::FrameStyle outer{OUTER, {}, 0.0f, 12.0f, ImVec4(12, 12, 12, 12), -1.0f};
    const kit::FrameStyle inner{INNER, {}, 0.0f, 6.0f, ImVec4(8, 3, 8, 3), -1.0f};
    h.frame(0.0, [&](kit::Ui& ui) {
        // Three rounds with two inner frames each give 3 outer and 6 inner fills. A frame that
        // narrowed the width for its successors would show from the second one on.
        for (int i = 0; i < 3; ++i) {
            kit::begin_frame(ui, outer);
            kit::label(ui, "a", kit::body());
            kit::begin_frame(ui, inner);
            kit::label(ui, "b", kit::body());
            kit::end_frame(ui, inner);
            kit::begin_frame(ui, inner);
            kit::label(ui, "c", kit::body());
            kit::end_frame(ui, inner);
            kit::end_frame(ui, outer);
        }
    });
    const std::vector<ImRect> outers = rects_of(h.recorder, OUTER);
    const std::vector<ImRect> inners = rects_of(h.recorder, INNER);
    ASSERT_EQ(outers.size(), 3u);
    ASSERT_EQ(inners.size(), 6u);
    for (const ImRect& r : outers) {
        EXPECT_EQ(r.Max.x, outers[0].Max.x);
    }
    for (const ImRect& r : inners) {
        // Inner frames stop at the outer's right padding of 12; their own padding lies inside
        // their fill.
        EXPECT_EQ(r.Max.x, outers[0].Max.x - 12.0f);
    }
}

} // namespace
} // namespace tessary
