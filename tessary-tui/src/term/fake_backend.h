// A scripted terminal for tests: events, pauses, size changes and I/O errors
// in a fixed order, every frame kept for inspection, as drawn and as a
// terminal of a given kind would be told to show it, and a picture of what a
// real terminal would hold after being sent only what each frame changed.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend.h"
#include "frame_diff.h"
#include "present.h"

namespace tessary::term {

struct FakeBackend final : Backend {
    // One scripted poll: an event that is ready, a pause (poll times out), a
    // new terminal size (delivered as a Resize event), a new size during a
    // pause (a resize that only interrupts the wait, no event), or an error
    // of the poll itself or of the read that follows it.
    struct Pause {};
    struct ReadError {
        IoError error;
    };
    struct QuietResize {
        Size size;
    };
    using Step = std::variant<Event, Pause, Size, QuietResize, IoError, ReadError>;

    Size screen{80, 24};
    std::deque<Step> script;
    std::optional<IoError> show_error;     // the next show fails with it
    std::vector<ui::Buffer> frames;        // every frame shown, in order
    TerminalKind kind;                     // the terminal it stands for
    std::vector<std::vector<Shown>> shown; // every frame as `kind` is told to draw it
    int polls = 0;
    // The terminal's picture, changed only by the cells each show sends (on
    // a new size the old picture stays where it overlaps), and how many
    // cells each show sent.
    ui::Buffer held;
    std::vector<std::size_t> sent;

    IoResult<Size> size() override;
    std::optional<IoError> show(const ui::Buffer& frame) override;
    // A poll past the end of the script fails, so a test that forgets its
    // quit key ends instead of spinning.
    IoResult<bool> poll(std::chrono::nanoseconds timeout) override;
    IoResult<Event> read() override;

  private:
    std::optional<Step> pending_;
    FrameDiff diff_;
};

} // namespace tessary::term
