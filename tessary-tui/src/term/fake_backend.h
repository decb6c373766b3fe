// A scripted terminal for tests: events, pauses, size changes and I/O errors
// in a fixed order, and every frame kept for inspection, as drawn and as a
// terminal of a given kind would be told to show it.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "backend.h"
#include "present.h"

namespace tessary::term {

struct FakeBackend final : Backend {
    // One scripted poll: an event that is ready, a pause (poll times out), a
    // new terminal size (delivered as a Resize event), or an error of the
    // poll itself or of the read that follows it.
    struct Pause {};
    struct ReadError {
        IoError error;
    };
    using Step = std::variant<Event, Pause, Size, IoError, ReadError>;

    Size screen{80, 24};
    std::deque<Step> script;
    std::optional<IoError> show_error;     // the next show fails with it
    std::vector<ui::Buffer> frames;        // every frame shown, in order
    TerminalKind kind;                     // the terminal it stands for
    std::vector<std::vector<Shown>> shown; // every frame as `kind` is told to draw it
    int polls = 0;

    IoResult<Size> size() override;
    std::optional<IoError> show(const ui::Buffer& frame) override;
    // A poll past the end of the script fails, so a test that forgets its
    // quit key ends instead of spinning.
    IoResult<bool> poll(std::chrono::nanoseconds timeout) override;
    IoResult<Event> read() override;

  private:
    std::optional<Step> pending_;
};

} // namespace tessary::term
