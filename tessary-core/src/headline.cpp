/*
 * Reduces a drill's Outcome to one Headline, testing the pass first and then the next step.
 */
#include "headline.h"

namespace tessary::headline {

Headline choose(const Outcome& o) {
    if (o.passed) {
        // Tested before next, so a completed unit wins even when a step follows.
        if (o.unit_completed) {
            return Headline::UnitComplete;
        }
        return o.next ? Headline::NextUp : Headline::None;
    }
    if (!o.next) {
        return Headline::None;
    }
    return *o.next == o.step ? Headline::OnceMore : Headline::BackTo;
}

} // namespace tessary::headline
