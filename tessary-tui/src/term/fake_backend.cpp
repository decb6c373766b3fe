/*
 * Plays a script in place of a terminal. poll takes the next step and parks a deliverable one in
 * pending_, which read then hands over, so a read needs a successful poll before it. show records
 * the frame and applies only the runs from diff_ to held, so a test can compare held with the
 * frame and catch a missed change.
 */
#include "fake_backend.h"

namespace tessary::term {

IoResult<Size> FakeBackend::size() {
    return screen;
}

std::optional<IoError> FakeBackend::show(const ui::Buffer& frame) {
    // Checked before anything is recorded, so a failed show leaves the frames, the picture and the
    // diff untouched.
    if (show_error) {
        IoError e = *show_error;
        show_error.reset();
        return e;
    }
    frames.push_back(frame);
    shown.push_back(present(frame, kind));
    if (held.area != frame.area) {
        ui::Buffer resized = ui::Buffer::blank(frame.area);
        const ui::Rect overlap = held.area.intersect(frame.area);
        for (int y = overlap.y; y < overlap.bottom(); ++y) {
            for (int x = overlap.x; x < overlap.right(); ++x) {
                resized.at(x, y) = held.at(x, y);
            }
        }
        held = std::move(resized);
    }
    std::size_t cells = 0;
    for (const Run& run : diff_.update(frame)) {
        for (int x = run.x; x < run.end; ++x) {
            // Runs count from the frame's corner while at takes absolute positions: with area.x 2,
            // run column 3 is cell 5.
            held.at(frame.area.x + x, frame.area.y + run.y) =
                frame.at(frame.area.x + x, frame.area.y + run.y);
            ++cells;
        }
    }
    sent.push_back(cells);
    return std::nullopt;
}

IoResult<bool> FakeBackend::poll(std::chrono::nanoseconds) {
    ++polls;
    if (script.empty()) {
        return IoError{"fake terminal: script ran out"};
    }
    Step step = script.front();
    script.pop_front();
    if (std::holds_alternative<Pause>(step)) {
        return false;
    }
    if (const QuietResize* r = std::get_if<QuietResize>(&step)) {
        screen = r->size;
        return false;
    }
    if (const IoError* e = std::get_if<IoError>(&step)) {
        return *e;
    }
    pending_ = step;
    return true;
}

IoResult<Event> FakeBackend::read() {
    if (!pending_) {
        return IoError{"fake terminal: read without a ready event"};
    }
    Step step = *pending_;
    pending_.reset();
    if (const ReadError* e = std::get_if<ReadError>(&step)) {
        return e->error;
    }
    if (const Size* s = std::get_if<Size>(&step)) {
        // The new size takes effect only when read, so size() gives the old one between poll and
        // read.
        screen = *s;
        return Event{Resize{}};
    }
    return std::get<Event>(step);
}

} // namespace tessary::term
