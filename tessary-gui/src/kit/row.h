// Rows of items of unequal height, each centred on the row's middle line, as
// the design lays out its headers, prompts, chip and button rows. A row ends
// at its own bottom, whichever item is the tallest or the last.
#pragma once

#include <string_view>

#include <imgui.h>

#include "paint.h"
#include "ui.h"

namespace tessary::kit {

struct Row {
    float top = 0.0f; // of the row's current line
    float height = 0.0f;
    // Goes on to a new line where an item would pass the right edge.
    bool wrap = false;
    bool first = true; // nothing placed on the current line yet
};

// A row `height` high starting at the layout's cursor.
Row begin_row(float height, bool wrap = false);

// Moves the cursor to where the next item of `size` goes: after the previous
// item with the item spacing (the first at the row's start), centred
// vertically on the line. In a wrapping row, `size.x` may be the width of the
// items that stay together on one line.
void row_next(Row& row, ImVec2 size);
// The same for an item whose width needs no room on the line.
void row_next(Row& row, float item_height);
// The same for an item that ends at the right edge of the available region.
void row_next_right(Row& row, ImVec2 size);

// A text item as the row's next; `right`: at the right edge.
void row_label(Ui& ui, Row& row, std::string_view text, const TextStyle& style, bool right = false);
// Text that wraps in the room left on the row's line.
void row_paragraph(Ui& ui, Row& row, std::string_view text, const TextStyle& style);

// Height of a button whose text is `text_height` high, at least `min_height`.
float button_height(float text_height, float min_height = 0.0f);

} // namespace tessary::kit
