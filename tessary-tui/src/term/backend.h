// What the program needs of a terminal, so the loop can run on a real one or
// on a scripted one in tests.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

#include "fs.h"
#include "key.h"
#include "ui/buffer.h"

namespace tessary::term {

// A value, or the I/O error that prevented it.
template <class T> using IoResult = std::variant<T, IoError>;

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // The terminal's current size in cells.
    virtual IoResult<Size> size() = 0;
    // Puts a whole frame on the screen (sending only what changed) with the
    // cursor hidden. A frame of another size than the last one clears the
    // screen first.
    virtual std::optional<IoError> show(const ui::Buffer& frame) = 0;
    // Whether an event is ready within `timeout`.
    virtual IoResult<bool> poll(std::chrono::nanoseconds timeout) = 0;
    // The next event; call after poll said one is ready.
    virtual IoResult<Event> read() = 0;
};

// One frame: `frame` is resized to the terminal and blanked, `paint` fills
// it, and the backend shows it. When `changed` is false the caller knows the
// picture to be the one in `frame`: unless the terminal's size changed,
// nothing is painted or shown.
std::optional<IoError> draw(Backend& backend, ui::Buffer& frame,
                            const std::function<void(ui::Buffer&, const ui::Rect&)>& paint,
                            bool changed = true);

} // namespace tessary::term
