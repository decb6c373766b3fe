// Fitting the program's 256-colour styles to what a terminal can show.
#pragma once

#include <array>
#include <cstdint>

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

// The index below `available` that comes closest to `c`, keeping greys grey
// and colours coloured, so that green stays green on an 8-colour terminal:
// - a grey (red, green and blue within 32 of each other) goes to the nearest
//   grey available by squared red-green-blue distance;
// - any other colour goes to the available colour of the nearest hue, and
//   among those of equal hue distance to the nearest by red-green-blue
//   distance (the lower index wins a full tie).
// Indexes already below `available` stay as they are.
ui::Colour nearest(ui::Colour c, int available);

// The style as the terminal will show it:
// - 256 colours or more: unchanged.
// - 8 to 255 colours: each colour mapped by `nearest`; when the foreground
//   then equals the background (an unset background counts as black, the
//   usual terminal background), the foreground becomes black on a light
//   background and grey (7) on a dark one, so text never vanishes.
// - No colours: colours dropped, modifiers kept; a background lighter than
//   the dark greys (brighter than colour 239) under dark or default text
//   becomes REVERSED instead, so marks carried by a background alone (a
//   wrongly typed space, the selection bar, key chips, the lit key) stay
//   visible. Light text on such a ground (the finger colours) goes plain.
ui::Style adapt(const ui::Style& style, const ColourSupport& support);

} // namespace tessary::term
