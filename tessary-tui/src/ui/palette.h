// The colours of the terminal program, as 256-colour palette indexes.
#pragma once

#include <cstdint>

#include "style.h"

namespace tessary::ui::palette {

// Black text on chips, bars and lit keys: the extended palette's black, which
// bold does not brighten into grey as terminals do with the basic black (0).
constexpr Colour BLACK = 16;
// Basic terminal colours.
constexpr Colour BASIC_GREY = 7; // the "grey" of the keyboard, the key chips' line and
                                 // the overview's Known line
constexpr Colour WHITE = 15;     // on the finger colours; text on the terminal's own
                                 // background takes its default foreground instead

// The screens' named colours.
constexpr Colour GREY = 245;   // labels, hints, secondary text, panel borders
constexpr Colour YELLOW = 220; // accents, highlighted key, panel titles
constexpr Colour GREEN = 114;  // success, "solid" keys
constexpr Colour RED = 203;    // errors, failures, "needs work" keys
constexpr Colour DARK = 236;   // the progress gauge's track
constexpr Colour BLUE = 75;    // celebration cycle
constexpr Colour PINK = 213;   // celebration cycle

// Overview and keyboard.
constexpr Colour DIM = 240;       // locked units; the thumb's finger colour
constexpr Colour DARK_GREY = 238; // "Known" key chips
constexpr Colour KEY_FACE = 237;  // a key cap with no other colour

// Finger colours by finger number 0..8: pinkies, ring, middle, index, thumb.
constexpr Colour FINGER[9] = {97, 67, 72, 137, 240, 137, 72, 67, 97};

} // namespace tessary::ui::palette
