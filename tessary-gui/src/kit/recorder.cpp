/*
 * Linear searches over the recorded items, so that a test can ask what a frame painted.
 */
#include "recorder.h"

namespace tessary::kit {

// The result points into items: adding to the list or clearing it can leave the pointer dangling.
const Painted* Recorder::text(std::string_view t) const {
    for (const Painted& p : items) {
        if (p.shape == Shape::Text && p.text == t) {
            return &p;
        }
    }
    return nullptr;
}

// An empty part matches the first text item.
const Painted* Recorder::text_containing(std::string_view part) const {
    for (const Painted& p : items) {
        if (p.shape == Shape::Text && p.text.find(part) != std::string::npos) {
            return &p;
        }
    }
    return nullptr;
}

std::size_t Recorder::count(Shape shape, Rgba colour) const {
    std::size_t n = 0;
    for (const Painted& p : items) {
        n += p.shape == shape && p.colour == colour ? 1 : 0;
    }
    return n;
}

} // namespace tessary::kit
