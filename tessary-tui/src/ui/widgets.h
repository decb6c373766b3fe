// Small drawing helpers shared by the screens.
#pragma once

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
// pairs three blanks apart.
void render_hints(Buffer& buf, const Rect& area, std::span<const Hint> hints);

// "label " grey, the value bold in `colour` (none: the terminal's default
// foreground), then four blanks.
std::vector<Span> stat_item(std::string_view label, std::string value,
                            std::optional<Colour> colour);

// The label padded to 14 columns in grey, the value padded to 20, unstyled.
std::vector<Span> detail_row(std::string_view label, std::string_view value);

// Single-line grey border, " title " bold yellow on its top-left, one column
// of padding left and right.
Block panel(std::string_view title);

// " text ", black on `colour` and bold: a key or a badge that stands out.
Span chip(std::string_view text, Colour colour);
// The chip of a key, shown by its label.
Span key_chip(char32_t key, Colour colour);

// The caption in grey, then a chip " label " per key, black on `colour` and
// bold, each followed by one blank.
Line key_chips(std::string_view caption, std::span<const char32_t> keys, Colour colour);

// Text padded with blanks on the right to at least `width` cells.
std::string pad_right(std::string_view text, std::size_t width);

} // namespace tessary::ui
