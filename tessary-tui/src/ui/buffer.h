// The grid of styled character cells that every screen draws into.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "style.h"

namespace tessary::ui {

// A rectangle of cells; sizes are never negative.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;

    int right() const { return x + width; }   // one past the last column
    int bottom() const { return y + height; } // one past the last row
    bool empty() const { return width <= 0 || height <= 0; }
    // The part of this rectangle that lies inside `other`.
    Rect intersect(const Rect& other) const;
    // Shrunk by the given margins, never below zero size.
    Rect inset(int left, int top, int right, int bottom) const;
};

// One cell. `symbol` 0 marks the right half of a wide character drawn in the
// cell before it; the terminal backend skips such cells.
struct Cell {
    char32_t symbol = U' ';
    Style style;

    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Buffer {
    Rect area;
    std::vector<Cell> cells; // row by row

    // A buffer of blank, unstyled cells.
    static Buffer blank(Rect area);

    // Blanks every cell.
    void reset();
    // Resizes to `area` and blanks every cell, keeping the storage.
    void resize(Rect area);

    bool contains(int x, int y) const;
    Cell& at(int x, int y);
    const Cell& at(int x, int y) const;

    // Writes one character with `style` patched over the cell's style; does
    // nothing outside the buffer. Returns the cells it took (0, 1 or 2).
    int put(int x, int y, char32_t c, const Style& style);

    // Writes UTF-8 text from (x, y) on, at most `max_width` cells and never
    // past the buffer's right edge; a wide character that does not fit whole
    // is left out. Returns the column after the last cell written.
    int put_text(int x, int y, std::string_view utf8, const Style& style, int max_width);

    // Patches `style` over every cell of `rect` that lies in the buffer.
    void set_style(const Rect& rect, const Style& style);
    // Makes the cells of `rect` blank and unstyled.
    void clear(const Rect& rect);

    // Test and benchmark helpers: the symbols of one row as UTF-8 (the halves
    // of wide characters are not repeated), and the whole buffer, rows joined
    // by newlines.
    std::string row_text(int y) const;
    std::string text() const;
};

} // namespace tessary::ui
