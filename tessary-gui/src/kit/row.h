// Rows of items of unequal height, each centred on the row's middle line, as
// the design lays out its headers, prompts and button rows.
#pragma once

namespace tessary::kit {

struct Row {
    float top = 0.0f;
    float height = 0.0f;
};

// A row `height` high starting at the layout's cursor.
Row begin_row(float height);

// Moves the cursor to where the next item, `item_height` high, goes: after
// the previous item with the item spacing plus `gap` (the first item at the
// row's start), centred vertically in the row.
void row_next(const Row& row, float item_height, bool first, float gap = 0.0f);

// Height of a button whose text is `text_height` high, at least `min_height`.
float button_height(float text_height, float min_height = 0.0f);

} // namespace tessary::kit
