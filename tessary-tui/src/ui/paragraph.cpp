/*
 * Turns styled lines into rows of glyphs and puts them into a buffer. glyphs_of decodes a line's
 * spans into one flat row with resolved styles, Wrapper cuts that row at its blanks, and draw_row
 * places each result in its rectangle. Painting and row counting both go through even_width and
 * layout_line, so the totals agree with what is drawn when both get the same width. Nothing is
 * cached between calls: each layout decodes its line afresh.
 */
#include "paragraph.h"

#include "utf8.h"
#include "width.h"

namespace tessary::ui {

namespace {

Row glyphs_of(const Line& line) {
    // The byte count is an upper bound for the glyph count, as every decoded character takes at
    // least one byte, so the row never reallocates while it fills.
    std::size_t bytes = 0;
    for (const Span& span : line.spans) {
        bytes += span.text.size();
    }
    Row out;
    out.reserve(bytes);
    for (const Span& span : line.spans) {
        const Style style = line.style.patch(span.style);
        for (std::size_t i = 0; i < span.text.size();) {
            char32_t c = 0;
            i = utf8::next(span.text, i, c);
            const int w = char_width(c);
            // Characters without a width of their own are dropped here, so each glyph in a row
            // moves the column on by at least one cell.
            if (w > 0) {
                // Filled in place: a glyph built whole and copied in stalls
                // on reading back its small style fields.
                Glyph& g = out.emplace_back();
                g.c = c;
                g.style = style;
                g.width = w;
                g.joined = span.whole;
            }
        }
    }
    return out;
}

int row_width(const Row& row) {
    int w = 0;
    for (const Glyph& g : row) {
        w += g.width;
    }
    return w;
}

// A blank where a row may break: not one inside a whole span.
bool breaks(const Glyph& g) {
    return g.c == U' ' && !g.joined;
}

// The wrapping of one line in progress: finished rows, the open row cur, and cur_w, which has to
// stay equal to the summed glyph widths of cur. run moves the rows out at its end, so an instance
// serves for one line.
struct Wrapper {
    int width;
    bool trimmed;
    std::vector<Row> rows;
    Row cur;
    int cur_w = 0;

    void push_row() {
        rows.push_back(std::move(cur));
        // A moved-from vector has no guaranteed content, so it is cleared before the next row is
        // built in it.
        cur.clear();
        cur_w = 0;
    }

    // Places glyphs one by one, starting new rows as each fills up.
    void place(const Row& word, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const Glyph& g = word[i];
            // An empty row is never pushed here, so a glyph that is too wide adds no blank row of
            // its own at the start. At width 3, "abcdefg" comes out as "abc", "def", "g".
            if (cur_w + g.width > width && !cur.empty()) {
                push_row();
            }
            if (g.width > width) {
                continue; // a wide character in a one-cell area
            }
            cur.push_back(g);
            cur_w += g.width;
        }
    }

    // Blanks at the end of the current row, as many as fit.
    void append_blanks(const Row& glyphs, std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end && cur_w + glyphs[i].width <= width; ++i) {
            cur.push_back(glyphs[i]);
            cur_w += glyphs[i].width;
        }
    }

    // Walks the glyphs as alternating runs of blanks and words. A blank run is only remembered,
    // because whether it is drawn depends on the width of the word after it. At width 7, "ab  cde
    // fg" joins the first two words (2 + 2 + 3 = 7), then "fg" would need 7 + 1 + 2 and starts a
    // second row.
    std::vector<Row> run(const Row& glyphs) {
        std::size_t i = 0;
        std::size_t n = glyphs.size();
        bool line_start = true;
        std::size_t blank_begin = 0;
        std::size_t blank_end = 0; // pending blanks [blank_begin, blank_end)
        while (i < n) {
            std::size_t j = i;
            bool blank = breaks(glyphs[i]);
            while (j < n && breaks(glyphs[j]) == blank) {
                ++j;
            }
            if (blank) {
                // Leading blanks kept in untrimmed mode go straight into the row and leave nothing
                // pending, so the first word does not count them twice.
                if (line_start && !trimmed) {
                    place(glyphs, i, j);
                } else {
                    blank_begin = i;
                    blank_end = j;
                }
            } else {
                int word_w = 0;
                for (std::size_t k = i; k < j; ++k) {
                    word_w += glyphs[k].width;
                }
                int blanks_w = 0;
                for (std::size_t k = blank_begin; k < blank_end; ++k) {
                    blanks_w += glyphs[k].width;
                }
                // With nothing on the row, pending blanks are skipped; this is how trimmed mode
                // loses the blanks before the first word.
                if (cur.empty()) {
                    place(glyphs, i, j);
                } else if (cur_w + blanks_w + word_w <= width) {
                    place(glyphs, blank_begin, blank_end);
                    place(glyphs, i, j);
                } else {
                    if (!trimmed) {
                        append_blanks(glyphs, blank_begin, blank_end);
                    }
                    push_row();
                    place(glyphs, i, j);
                }
                // The pending range has been used or dropped by now; left set, it would be counted
                // again before the next word.
                blank_begin = blank_end = 0;
            }
            line_start = false;
            i = j;
        }
        // A trimmed line of blanks alone has an empty cur and stays an empty row.
        if (!trimmed || !cur.empty()) {
            append_blanks(glyphs, blank_begin, blank_end);
        }
        // Pushed even when cur is empty, which gives a line without glyphs its one row.
        push_row();
        // rows is a member, so without the move the return would copy it.
        return std::move(rows);
    }
};

// Blanks at the end of a row, in cells.
int trailing_blanks(const Row& row) {
    // Blanks from a whole span stop the count, so a chip's right padding still counts as visible
    // text when centring.
    int w = 0;
    for (auto it = row.rbegin(); it != row.rend() && breaks(*it); ++it) {
        w += it->width;
    }
    return w;
}

void draw_row(Buffer& buf, const Rect& area, int y, const Row& row, Alignment alignment,
              bool centre_by_text) {
    int w = row_width(row) - (centre_by_text ? trailing_blanks(row) : 0);
    int x = area.x;
    // Trailing blanks left out of w are still drawn after the text. With 4 cells of text, 2 blanks
    // and an area of 10, the text starts at column 3 and the blanks follow it.
    if (alignment == Alignment::Center && w < area.width) {
        x += (area.width - w) / 2;
    }
    for (const Glyph& g : row) {
        // Tested against the glyph's full width, so a two-cell character is left out rather than
        // cut in half at the right edge.
        if (x + g.width > area.right()) {
            break;
        }
        buf.put(x, y, g.c, g.style);
        x += g.width;
    }
}

} // namespace

std::vector<Row> layout_line(const Line& line, int width, Wrap wrap) {
    if (width < 1) {
        return {};
    }
    Row glyphs = glyphs_of(line);
    if (wrap == Wrap::None) {
        std::vector<Row> rows; // not {glyphs}: a list initialiser copies the row
        rows.push_back(std::move(glyphs));
        return rows;
    }
    Wrapper w{width, wrap == Wrap::Trimmed, {}, {}, 0};
    return w.run(glyphs);
}

int even_width(const Line& line, int width, Wrap wrap) {
    if (wrap == Wrap::None || width < 1) {
        return width;
    }
    const std::size_t rows = layout_line(line, width, wrap).size();
    if (rows <= 1) {
        return width; // nothing to even out; blanks at its end stay
    }
    // Fewer columns never give fewer rows, so the narrowest is found by halving.
    int lo = 1;
    int hi = width;
    // hi is always a width already known to need no more than the allowed rows. For "aa bb cc dd"
    // at width 8 (2 rows): 4 needs 4 rows, so lo = 5; 6 and then 5 still need 2, so the result is
    // 5.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (layout_line(line, mid, wrap).size() <= rows) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return hi;
}

void render_line(Buffer& buf, const Rect& area, const Line& line, Alignment fallback) {
    if (area.empty()) {
        return;
    }
    draw_row(buf, area, area.y, glyphs_of(line), line.alignment.value_or(fallback), false);
}

void Paragraph::render(Buffer& buf, const Rect& area) const {
    Rect inner = area;
    if (block) {
        block->render(buf, area);
        inner = block->inner(area);
    }
    if (inner.empty()) {
        return;
    }
    int y = inner.y;
    for (const Line& line : lines) {
        if (y >= inner.bottom()) {
            break;
        }
        Alignment a = line.alignment.value_or(alignment);
        // The evened width only decides the breaks; draw_row still gets the full inner rectangle,
        // so centred rows sit in the middle of the whole area.
        const int width = even ? even_width(line, inner.width, wrap) : inner.width;
        for (const Row& row : layout_line(line, width, wrap)) {
            if (y >= inner.bottom()) {
                break;
            }
            draw_row(buf, inner, y, row, a, wrap == Wrap::Trimmed);
            ++y;
        }
    }
}

int Paragraph::line_rows(const Line& line, int width) const {
    // Has to choose the width just as render does, or the count would differ from the rows drawn.
    const int w = even ? even_width(line, width, wrap) : width;
    return static_cast<int>(layout_line(line, w, wrap).size());
}

void Paragraph::drop_blank_lines_beyond(int width, int height) {
    // Each line's rows stand alone, so the total is counted once.
    int total = rows(width);
    for (auto it = lines.end(); total > height && it != lines.begin();) {
        --it;
        // Only a line without spans counts as blank; one built from an empty string holds a span
        // and stays.
        if (it->spans.empty()) {
            total -= line_rows(*it, width);
            // erase returns the position after the removed line, and the decrement at the top of
            // the loop then reaches the line before it.
            it = lines.erase(it);
        }
    }
}

int Paragraph::rows(int width) const {
    int total = 0;
    for (const Line& line : lines) {
        total += line_rows(line, width);
    }
    return total;
}

} // namespace tessary::ui
