// Small drawing helpers shared by the screens.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "block.h"
#include "buffer.h"
#include "progress.h"
#include "text.h"

namespace tessary::ui {

using Hint = std::pair<std::string_view, std::string_view>; // (key, label)

// Mastery grade of a key as a colour: none without enough data, then red
// (needs work), yellow (shaky) or green (solid). `median` is the profile's
// median latency, computed once per frame by the caller.
std::optional<Colour> mastery_colour(const Profile& profile, std::optional<double> median,
                                     char32_t key);

// One centred line of hints: each key bold yellow, then " label" in grey,
// pairs three blanks apart. Where the line would not fit, the pairs stand two
// or one blank apart, and where not even that fits, whole pairs are left out
// from the end.
void render_hints(Buffer& buf, const Rect& area, std::span<const Hint> hints);

// "label " grey, the value bold in `colour` (none: the terminal's default
// foreground), then four blanks.
std::vector<Span> stat_item(std::string_view label, std::string value,
                            std::optional<Colour> colour);

// The label padded to 14 columns in grey, the value padded to 20, unstyled.
std::vector<Span> detail_row(std::string_view label, std::string_view value,
                             std::size_t label_width = 14, std::size_t value_width = 20);

struct Detail {
    std::string_view label;
    std::string value;
};

// Rows of two details side by side in `width` columns: as detail_row pads
// them where the right values then fit whole; otherwise the left values'
// padding, then the labels', narrowed as far as needed, down to two blanks
// after the widest text of their column.
std::vector<Line> detail_lines(std::span<const std::array<Detail, 2>> rows, int width);

// Single-line grey border, " title " bold yellow on its top-left, one column
// of padding left and right.
Block panel(std::string_view title);

// " text ", black on `colour` and bold: a key or a badge that stands out.
// Whole: wrapping never splits it.
Span chip(std::string_view text, Colour colour);
// The chip of a key, shown by its label.
Span key_chip(char32_t key, Colour colour);

// A key's chip, then " figure" in grey on the same row, then two blanks.
void add_key_figure(Line& line, char32_t key, Colour colour, std::string_view figure);

// The caption in grey, then a chip " label " per key, black on `colour` and
// bold, each followed by one blank.
Line key_chips(std::string_view caption, std::span<const char32_t> keys, Colour colour);

// Text padded with blanks on the right to at least `width` cells.
std::string pad_right(std::string_view text, std::size_t width);

} // namespace tessary::ui
