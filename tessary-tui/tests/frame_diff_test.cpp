// Sending only what changed: the runs found between two frames, and what a
// terminal holds after a sequence of frames through the loop.
#include <gtest/gtest.h>

#include "support.h"
#include "term/fake_backend.h"
#include "term/frame_diff.h"

namespace tessary {
namespace {

using term::Key;
using term::KeyCode;
// Not `Run`: a test's own method has that name.
using Runs = std::vector<term::Run>;

ui::Buffer row_of(std::string_view text, int width = 10) {
    ui::Buffer b = ui::Buffer::blank(ui::Rect{0, 0, width, 2});
    b.put_text(0, 0, text, {}, width);
    return b;
}

TEST(FrameDiff, SendsTheChangedRunsOnly) {
    const ui::Buffer base = row_of("abc日de");
    struct Case {
        const char* what;
        ui::Buffer next;
        Runs want;
    };
    std::vector<Case> cases;
    cases.push_back({"the same frame", base, {}});
    cases.push_back({"one letter", row_of("abX日de"), {{0, 2, 3}}});
    cases.push_back({"two places", row_of("Xbc日dY"), {{0, 0, 1}, {0, 6, 7}}});
    ui::Buffer styled = base;
    styled.set_style(ui::Rect{1, 1, 2, 1}, ui::style::bg(4));
    cases.push_back({"a colour alone", styled, {{1, 1, 3}}});
    // Only the right half of the wide character differs: it goes out whole.
    ui::Buffer half = base;
    half.set_style(ui::Rect{4, 0, 1, 1}, ui::style::fg(2));
    cases.push_back({"half a wide character", half, {{0, 3, 5}}});
    cases.push_back({"a wide character gone", row_of("abcxyde"), {{0, 3, 5}}});
    cases.push_back({"another size", row_of("abc日de", 12), {{0, 0, 12}, {1, 0, 12}}});
    for (const Case& c : cases) {
        term::FrameDiff diff;
        ASSERT_EQ(diff.update(base), (Runs{{0, 0, 10}, {1, 0, 10}}));
        EXPECT_EQ(diff.update(c.next), c.want) << c.what;
        EXPECT_EQ(diff.update(c.next), Runs{}) << c.what << ", shown again";
    }
}

TEST(FrameDiff, AfterForgettingSendsTheWholeFrame) {
    term::FrameDiff diff;
    const ui::Buffer frame = row_of("abc");
    diff.update(frame);
    diff.forget();
    EXPECT_EQ(diff.update(frame), (Runs{{0, 0, 10}, {1, 0, 10}}));
    EXPECT_EQ(diff.update(frame), Runs{});
}

class Terminal : public test::TempHome {};

term::FakeBackend::Step press(Key k) {
    return term::Event{k};
}

// Through the loop, step by step: after each frame the terminal, sent only
// the runs that changed, holds exactly that frame.
TEST_F(Terminal, HoldsTheLastFrameAfterEachStep) {
    const TuiApp start = test::fresh_app(4);
    const char32_t first = [] {
        TuiApp a = test::fresh_app(4);
        a.handle_key(Key::of(KeyCode::Enter));
        return a.tutor.drill->session.target[0];
    }();
    struct Step {
        const char* what;
        term::FakeBackend::Step step;
    };
    const std::vector<Step> steps = {
        {"a key on the overview", press(Key::of(KeyCode::Down))},
        {"a key on the overview", press(Key::of(KeyCode::Up))},
        {"a resize", term::Size{100, 30}},
        {"into the intro", press(Key::of(KeyCode::Enter))},
        {"into the drill", press(Key::of(KeyCode::Enter))},
        {"finger colours: a colour change", press(Key::function(2))},
        {"a key that changes nothing", press(Key::function(5))},
        {"the first key of the drill", press(Key::character(first))},
        {"a resize without an event", term::FakeBackend::QuietResize{{90, 28}}},
        {"a pause while the clock runs", term::FakeBackend::Pause{}},
    };
    for (std::size_t n = 0; n <= steps.size(); ++n) {
        TuiApp app = start;
        term::FakeBackend terminal;
        for (std::size_t i = 0; i < n; ++i) {
            terminal.script.push_back(steps[i].step);
        }
        terminal.script.push_back(press(Key::character(U'c', term::CTRL)));
        ASSERT_EQ(app::run(terminal, app), std::nullopt);
        const ui::Buffer& last = terminal.frames.back();
        EXPECT_EQ(terminal.held.area, last.area) << "after " << n << " steps";
        EXPECT_TRUE(terminal.held.cells == last.cells)
            << "after " << (n == 0 ? "the first frame" : steps[n - 1].what) << ", holds:\n"
            << terminal.held.text() << "\nwants:\n"
            << last.text();
    }

    // What each frame sent, for the whole sequence.
    TuiApp app = start;
    term::FakeBackend terminal;
    for (const Step& s : steps) {
        terminal.script.push_back(s.step);
    }
    terminal.script.push_back(press(Key::character(U'c', term::CTRL)));
    ASSERT_EQ(app::run(terminal, app), std::nullopt);
    const std::vector<std::size_t>& sent = terminal.sent;
    ASSERT_EQ(sent.size(), steps.size() + 1);
    EXPECT_EQ(sent[0], 80u * 24u); // the first frame goes out whole
    EXPECT_GT(sent[1], 0u);
    EXPECT_LT(sent[1], 80u * 24u / 4); // a moved selection is a few rows
    EXPECT_EQ(sent[3], 100u * 30u);    // a new size repaints everything
    // F2 changes colours only, and they are sent.
    EXPECT_EQ(terminal.frames[6].text(), terminal.frames[5].text());
    EXPECT_GT(sent[6], 0u);
    EXPECT_EQ(sent[7], 0u); // the same frame again sends nothing
    EXPECT_GT(sent[8], 0u);
    EXPECT_EQ(sent[9], 90u * 28u);
}

} // namespace
} // namespace tessary
