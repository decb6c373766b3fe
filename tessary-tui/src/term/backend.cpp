/*
 * Carries one frame from size check to painting to showing on any Backend, stopping at the first
 * I/O error.
 */
#include "backend.h"

namespace tessary::term {

std::optional<IoError> draw(Backend& backend, ui::Buffer& frame,
                            const std::function<void(ui::Buffer&, const ui::Rect&)>& paint,
                            bool changed) {
    // Asked even when the caller reports no change, since this is how a resized terminal is
    // noticed.
    IoResult<Size> size = backend.size();
    if (const IoError* e = std::get_if<IoError>(&size)) {
        return *e;
    }
    const Size& s = std::get<Size>(size);
    ui::Rect area{0, 0, s.width, s.height};
    if (!changed && frame.area == area) {
        return std::nullopt;
    }
    if (frame.area == area) {
        frame.reset();
    } else {
        frame.resize(area);
    }
    paint(frame, frame.area);
    return backend.show(frame);
}

} // namespace tessary::term
