// Laying out a column of a fixed width whose items may be centred, as cards
// and small windows do.
#pragma once

#include <string_view>

#include "paint.h"
#include "ui.h"

namespace tessary::kit {

// Makes the current layout exactly `w` wide from the cursor: items wrap and
// centre within it, and a window that fits its contents takes that width.
void set_content_width(float w);

// Moves the cursor so that an item of width `w` sits centred in the width
// available on this line.
void centre_next(float w);

// A text item whose lines are each centred, wrapped at the available width.
void centred_label(Ui& ui, std::string_view text, const TextStyle& style);

} // namespace tessary::kit
