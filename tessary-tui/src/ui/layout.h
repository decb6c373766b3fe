// Splitting an area into bands, and centring a box.
#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "buffer.h"

namespace tessary::ui {

enum class Direction { Vertical, Horizontal }; // rows top to bottom, columns left to right

struct Constraint {
    enum class Kind { Length, Percentage, Min };
    Kind kind;
    int value;

    static Constraint length(int n) { return {Kind::Length, n}; }
    static Constraint percentage(int p) { return {Kind::Percentage, p}; }
    static Constraint min(int n) { return {Kind::Min, n}; }
};

// Splits `area` along `direction` into one band per constraint, in order and
// without gaps, over the area's total size T:
// 1. A Length band asks for n cells, a Percentage band for floor(T * p / 100),
//    a Min band for n.
// 2. When the asks add up to less than T, the spare cells go to the first Min
//    band, or to the last band when there is none.
// 3. When they add up to more, the Min bands give up cells (down to 0), the
//    last Min band first; if that is not enough, the bands are laid out in
//    order and the ones that run past the end are cut (down to 0).
std::vector<Rect> split(const Rect& area, Direction direction,
                        std::span<const Constraint> constraints);
inline std::vector<Rect> split(const Rect& area, Direction direction,
                               std::initializer_list<Constraint> constraints) {
    return split(area, direction,
                 std::span<const Constraint>(constraints.begin(), constraints.size()));
}

// A box of (at most) width x height centred in `area`: the free space is
// halved, rounded down, so an odd spare cell falls to the right or below.
Rect centred(const Rect& area, int width, int height);

} // namespace tessary::ui
