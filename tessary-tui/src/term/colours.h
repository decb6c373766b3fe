// Fitting the program's 256-colour styles to what a terminal can show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/style.h"

namespace tessary::term {

// How many colours the terminal shows; 0 when colours are off (no colour
// support, or a non-empty NO_COLOR).
struct ColourSupport {
    int colours = 256;
    friend bool operator==(const ColourSupport&, const ColourSupport&) = default;
};

// The usual (xterm) red, green and blue of a palette index.
std::array<int, 3> rgb(ui::Colour c);

// How far apart two colours are to the eye: the ratio of their relative
// luminances, each plus 0.05, the lighter over the darker (1 for the same
// colour, 21 for black and white).
double contrast(ui::Colour a, ui::Colour b);

// Text in a colour whose contrast with white or with black is below this
// cannot be read on that background: xterm's light grey (7) on white is 1.26,
// its bright yellow (11) 1.07. The design's faintest text colour, yellow 220,
// is 1.40 on white.
constexpr double MIN_CONTRAST = 1.3;

// Whether text in the colour can be read on the terminal's own background,
// whatever that is: white, black or anything between.
bool readable_anywhere(ui::Colour c);

// The index below `available` that comes closest to `c`, keeping greys grey
// and colours coloured, so that green stays green on an 8-colour terminal:
// - a grey (red, green and blue within 32 of each other) goes to the nearest
//   grey available by squared red-green-blue distance;
// - any other colour goes to the available colour of the nearest hue, and
//   among those of equal hue distance to the nearest by red-green-blue
//   distance (the lower index wins a full tie).
// Indexes already below `available` stay as they are. With `readable`, only
// colours that pass readable_anywhere are candidates; none when no candidate
// of the kind (grey or colour) is left.
std::optional<ui::Colour> nearest(ui::Colour c, int available, bool readable);
ui::Colour nearest(ui::Colour c, int available);

// The style as the terminal will show it:
// - 256 colours or more: unchanged.
// - 8 to 255 colours: a background, and text on a background, mapped by
//   `nearest`; when the text then has the colour of its background, it
//   becomes black on a light background and grey (7) on a dark one. Text on
//   the terminal's own background, which may be white or black, takes the
//   nearest colour readable on both; a grey that has none (8 colours: black
//   and light grey are all there is) becomes the default foreground, dimmed.
//   Bold is dropped from text in colours 0 to 7, which many terminals
//   brighten when bold: black would turn grey on a chip, yellow would turn
//   bright yellow and vanish on white.
// - No colours: colours dropped, modifiers kept; a background lighter than
//   the dark greys (brighter than colour 239) under dark or default text
//   becomes REVERSED instead, so marks carried by a background alone (a
//   wrongly typed space, the selection bar, key chips, the lit key) stay
//   visible. Light text on such a ground (the finger colours) goes plain.
ui::Style adapt(const ui::Style& style, const ColourSupport& support);

} // namespace tessary::term
