/*
 * Keeps a grid of cells in one flat vector, row after row, addressed by the same absolute
 * coordinates as its area, which need not start at zero. Indexing relies on the vector holding
 * exactly width times height cells, so the area and the cells have to change together. Single
 * characters are checked against the area before they are stored, while the rectangle operations
 * clip first and then index directly.
 */
#include "buffer.h"

#include <algorithm>

#include "utf8.h"
#include "width.h"

namespace tessary::ui {

Rect Rect::intersect(const Rect& o) const {
    int x0 = std::max(x, o.x);
    int y0 = std::max(y, o.y);
    int x1 = std::min(right(), o.right());
    int y1 = std::min(bottom(), o.bottom());
    // Rectangles that are apart or only touch give zero size, so loops over the result run no
    // steps.
    if (x1 <= x0 || y1 <= y0) {
        return Rect{x0, y0, 0, 0};
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Rect Rect::inset(int left, int top, int right_margin, int bottom_margin) const {
    int w = std::max(0, width - left - right_margin);
    int h = std::max(0, height - top - bottom_margin);
    // The origin moves by no more than the old size: a width of 3 with a left margin of 5 gives x
    // + 3 and width 0.
    return Rect{x + std::min(left, width), y + std::min(top, height), w, h};
}

Buffer Buffer::blank(Rect area) {
    Buffer b;
    b.resize(area);
    return b;
}

void Buffer::reset() {
    // A named blank, not a temporary: g++ would otherwise build the cell on
    // the stack and reload it for every cell, which stalls on each one.
    static constexpr Cell BLANK{};
    std::fill(cells.begin(), cells.end(), BLANK);
}

void Buffer::resize(Rect a) {
    // Negative sizes must become 0 before the casts below, which would turn them into huge counts.
    area = Rect{a.x, a.y, std::max(0, a.width), std::max(0, a.height)};
    cells.assign(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height),
                 Cell{});
}

bool Buffer::contains(int x, int y) const {
    return x >= area.x && y >= area.y && x < area.right() && y < area.bottom();
}

Cell& Buffer::at(int x, int y) {
    // No range check, so callers make sure of the position first. In an area at (2, 1) that is 10
    // wide, (4, 2) is index 1 * 10 + 2 = 12.
    return cells[static_cast<std::size_t>(y - area.y) * static_cast<std::size_t>(area.width) +
                 static_cast<std::size_t>(x - area.x)];
}

const Cell& Buffer::at(int x, int y) const {
    return cells[static_cast<std::size_t>(y - area.y) * static_cast<std::size_t>(area.width) +
                 static_cast<std::size_t>(x - area.x)];
}

int Buffer::put(int x, int y, char32_t c, const Style& style) {
    int w = char_width(c);
    // A wide character needs both cells: in the last column it writes nothing, not half of itself.
    if (w == 0 || !contains(x, y) || (w == 2 && !contains(x + 1, y))) {
        return 0;
    }
    Cell& cell = at(x, y);
    cell.symbol = c;
    cell.style.patch_in_place(style);
    if (w == 2) {
        Cell& half = at(x + 1, y);
        half.symbol = 0;
        half.style.patch_in_place(style);
    }
    return w;
}

int Buffer::put_text(int x, int y, std::string_view utf8_text, const Style& style, int max_width) {
    int end = std::min(x + std::max(0, max_width), area.right());
    for (std::size_t i = 0; i < utf8_text.size();) {
        char32_t c = 0;
        i = utf8::next(utf8_text, i, c);
        int w = char_width(c);
        // Stops at the first character that does not fit, even if a narrower one follows: with end
        // 10, a wide character at column 9 would reach 11.
        if (x + w > end) {
            break;
        }
        put(x, y, c, style);
        // The column advances even when nothing was written, so text that starts left of the
        // buffer is cut off there, not shifted.
        x += w;
    }
    return x;
}

void Buffer::set_style(const Rect& rect, const Style& style) {
    Rect r = rect.intersect(area);
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            at(x, y).style.patch_in_place(style);
        }
    }
}

void Buffer::clear(const Rect& rect) {
    Rect r = rect.intersect(area);
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            at(x, y) = Cell{};
        }
    }
}

std::string Buffer::row_text(int y) const {
    std::string out;
    if (y < area.y || y >= area.bottom()) {
        return out;
    }
    for (int x = area.x; x < area.right(); ++x) {
        char32_t c = at(x, y).symbol;
        if (c != 0) {
            out += utf8::encode(c);
        }
    }
    return out;
}

std::string Buffer::text() const {
    std::string out;
    for (int y = area.y; y < area.bottom(); ++y) {
        if (y > area.y) {
            out += '\n';
        }
        out += row_text(y);
    }
    return out;
}

} // namespace tessary::ui
