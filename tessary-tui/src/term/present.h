// A frame's cells as a particular terminal is told to draw them.
#pragma once

#include <vector>

#include "colours.h"
#include "glyphs.h"
#include "ui/buffer.h"

namespace tessary::term {

// What the terminal can show, found once at start.
struct TerminalKind {
    ColourSupport colours;
    Glyphs glyphs;
};

// One cell as it goes out.
struct Shown {
    char32_t symbol = U' ';               // 0: the right half of the wide character before it
    LineDrawing line = LineDrawing::None; // in place of the symbol when set
    ui::Style style;

    friend bool operator==(const Shown&, const Shown&) = default;
};

// The cell in the kind's glyphs, then its style in the kind's colours. With a
// locale's own character set a wide character has a one-cell stand-in, so the
// cell of its right half becomes a blank.
Shown present(const ui::Cell& cell, const TerminalKind& kind);

// Every cell of the frame, row by row.
std::vector<Shown> present(const ui::Buffer& frame, const TerminalKind& kind);

} // namespace tessary::term
