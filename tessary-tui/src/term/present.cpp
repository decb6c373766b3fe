/*
 * The whole-frame form runs the single-cell form on each cell, so both give the same result and
 * keep the buffer's row order.
 */
#include "present.h"

namespace tessary::term {

Shown present(const ui::Cell& cell, const TerminalKind& kind) {
    Shown out{cell.symbol, LineDrawing::None, cell.style};
    if (cell.symbol == 0) {
        if (kind.glyphs.set == GlyphSet::Charset) {
            out.symbol = U' ';
        }
    } else {
        const Glyph g = glyph(kind.glyphs, cell.symbol);
        out.symbol = g.c;
        out.line = g.line;
        if (g.reversed) {
            // Toggled rather than set, so such a glyph in an already reversed cell comes out
            // unreversed.
            out.style.modifiers ^= ui::REVERSED;
        }
    }
    out.style = adapt(out.style, kind.colours);
    return out;
}

std::vector<Shown> present(const ui::Buffer& frame, const TerminalKind& kind) {
    std::vector<Shown> out;
    out.reserve(frame.cells.size());
    for (const ui::Cell& cell : frame.cells) {
        out.push_back(present(cell, kind));
    }
    return out;
}

} // namespace tessary::term
