/*
 * Adds up a line's spans, either as cells for layout or as text without styles.
 */
#include "text.h"

#include "width.h"

namespace tessary::ui {

std::size_t Line::width() const {
    std::size_t w = 0;
    for (const Span& s : spans) {
        w += text_width(s.text);
    }
    return w;
}

std::string Line::plain() const {
    std::string out;
    for (const Span& s : spans) {
        out += s.text;
    }
    return out;
}

} // namespace tessary::ui
