// Styled text: spans, and lines made of spans.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "style.h"

namespace tessary::ui {

enum class Alignment { Left, Center };

// A piece of UTF-8 text with one style. A whole span is never broken
// between rows: wrapping takes its blanks as part of a word (a chip keeps
// its padding, a badge its name).
struct Span {
    std::string text;
    Style style;
    bool whole = false;

    friend bool operator==(const Span&, const Span&) = default;
};

// Spans drawn one after another. Where a span leaves a colour unset, the
// line's style applies; its modifiers add to the line's.
struct Line {
    std::vector<Span> spans;
    Style style;
    std::optional<Alignment> alignment; // none: the paragraph's alignment

    Line() = default;
    Line(std::vector<Span> s, Style st = {}) : spans(std::move(s)), style(st) {}
    // One span.
    Line(std::string text, Style st = {}) : spans{Span{std::move(text), st}} {}

    // Width in cells (see width.h).
    std::size_t width() const;
    // All the spans' text.
    std::string plain() const;
};

} // namespace tessary::ui
