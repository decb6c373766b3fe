// Which line sums up a finished drill; each front end words it its own way.
#pragma once

#include "tutor.h"

namespace tessary {

enum class Headline : unsigned char {
    None,         // no step follows and nothing was passed to announce
    UnitComplete, // passed and the unit is done
    NextUp,       // passed, the next step follows
    OnceMore,     // failed, the same step again
    BackTo,       // failed, back to an earlier step
};

namespace headline {

Headline choose(const Outcome& outcome);

} // namespace headline
} // namespace tessary
