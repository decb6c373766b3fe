// Lines of styled text laid out in a rectangle.
//
// Layout rules, exact to the cell:
// - Lines are drawn from the top row of the area, one or more rows each;
//   rows below the area are not drawn.
// - Each cell of a span takes the line's style with the span's style patched
//   over it; cells that no span covers are not touched.
// - A row is placed by its line's alignment (or the paragraph's): left at the
//   area's left edge; centred at (area width - row width) / 2 columns from it,
//   rounded down, so an odd spare cell falls on the right. A row wider than
//   the area starts at the left edge and is cut at the right edge.
// - Wrap::None: every line is one row, cut at the right edge.
// - Wrapping breaks a line into rows of at most the area's width. A word is a
//   run of characters other than the blank (U+0020); blanks between words are
//   kept (the blanks of a whole span count as part of a word, see text.h).
//   A word goes onto the current row when it fits there after the blanks
//   before it, otherwise it starts the next row; a word wider than a whole row
//   is cut into pieces that fill rows. An empty line takes one empty row.
//   - Wrap::Trimmed: rows start with their first word; blanks before it
//     and at a break are dropped. Blanks at the end of the line stay as far
//     as they fit (the last chip of a line keeps its right edge), but a row
//     centres by its visible text, without them.
//   - Wrap::Untrimmed: blanks at the start of the line are kept (they are
//     placed like a word); blanks at a break stay at the end of the row they
//     follow as far as they fit there, and the next row starts with the word.
// - Even: each line is wrapped at the narrowest width that gives it no more
//   rows than the area's width does, so its rows come out about as long as
//   each other and the last is not left with a lone word.
#pragma once

#include <optional>
#include <vector>

#include "block.h"
#include "buffer.h"
#include "text.h"

namespace tessary::ui {

enum class Wrap { None, Trimmed, Untrimmed };

// One character of a laid-out row, with its resolved style.
struct Glyph {
    char32_t c = U' ';
    Style style;
    int width = 1;
    bool joined = false; // from a whole span: never a place to break
};

using Row = std::vector<Glyph>;

// The rows of one line at the given width (width < 1 gives no rows).
std::vector<Row> layout_line(const Line& line, int width, Wrap wrap);

// The narrowest width, at most `width`, at which the wrapped line takes no
// more rows than at `width`.
int even_width(const Line& line, int width, Wrap wrap);

// Draws one line, not wrapped, into the top row of `area`.
void render_line(Buffer& buf, const Rect& area, const Line& line, Alignment fallback);

struct Paragraph {
    std::vector<Line> lines;
    std::optional<Block> block;
    Alignment alignment = Alignment::Left;
    Wrap wrap = Wrap::None;
    bool even = false;

    void render(Buffer& buf, const Rect& area) const;
    // Where the lines take more than `height` rows at `width`, leaves out
    // empty lines, the last first, until they fit (or none is left), so that
    // on a short terminal the text further down shows.
    void drop_blank_lines_beyond(int width, int height);
    // The rows the lines take at `width` cells inside the block (without it).
    int rows(int width) const;
    // The rows one of the lines takes at `width`.
    int line_rows(const Line& line, int width) const;
};

} // namespace tessary::ui
