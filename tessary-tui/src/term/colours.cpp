/*
 * Gives palette indices RGB values and fits styles to terminals with fewer than 256 colours. adapt
 * drops colours altogether below 8 and otherwise replaces each through nearest, which searches the
 * available indices by greyness, hue and then RGB distance. For text on an unknown ground the
 * search also demands contrast with both black and white.
 */
#include "colours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessary::term {

namespace {

// Assumed values: terminals let users redefine these 16 colours, so a match against them is an
// estimate.
constexpr std::array<std::array<int, 3>, 16> BASIC = {{
    {0, 0, 0},
    {205, 0, 0},
    {0, 205, 0},
    {205, 205, 0},
    {0, 0, 238},
    {205, 0, 205},
    {0, 205, 205},
    {229, 229, 229},
    {127, 127, 127},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {92, 92, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// Nearly equal channels give no dependable hue. Index 60, {95, 95, 135}, has a spread of 40 and so
// still counts as coloured.
bool is_grey(const std::array<int, 3>& v) {
    int hi = std::max({v[0], v[1], v[2]});
    int lo = std::min({v[0], v[1], v[2]});
    return hi - lo <= 32;
}

// Hue in whole degrees, 0..359.
int hue(const std::array<int, 3>& v) {
    const int r = v[0];
    const int g = v[1];
    const int b = v[2];
    const int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    const double d = hi - lo;
    if (d == 0) {
        return 0;
    }
    double h;
    if (hi == r) {
        h = 60.0 * ((g - b) / d);
    } else if (hi == g) {
        h = 60.0 * ((b - r) / d + 2.0);
    } else {
        h = 60.0 * ((r - g) / d + 4.0);
    }
    int deg = static_cast<int>(std::lround(h));
    // Reds leaning to blue come out negative: {255, 0, 95} gives -22, which wraps to 338.
    return ((deg % 360) + 360) % 360;
}

int luminance(ui::Colour c) {
    std::array<int, 3> v = rgb(c);
    return (299 * v[0] + 587 * v[1] + 114 * v[2]) / 1000;
}

// Relative luminance of the sRGB colour, 0 (black) to 1 (white).
double relative_luminance(ui::Colour c) {
    const std::array<int, 3> v = rgb(c);
    auto linear = [](int channel) {
        const double s = channel / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(v[0]) + 0.7152 * linear(v[1]) + 0.0722 * linear(v[2]);
}

} // namespace

// Indices 16 to 231 are a 6 x 6 x 6 cube and the rest a grey ramp. For 208 the offset 192 splits
// into 5, 2 and 0, giving {255, 135, 0}; 232 gives grey 8.
std::array<int, 3> rgb(ui::Colour c) {
    if (c < 16) {
        return BASIC[c];
    }
    if (c < 232) {
        int i = c - 16;
        auto level = [](int v) { return v == 0 ? 0 : 55 + 40 * v; };
        return {level(i / 36), level(i / 6 % 6), level(i % 6)};
    }
    int g = 8 + 10 * (c - 232);
    return {g, g, g};
}

double contrast(ui::Colour a, ui::Colour b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool readable_anywhere(ui::Colour c) {
    return contrast(c, 0) >= MIN_CONTRAST && contrast(c, 15) >= MIN_CONTRAST;
}

std::optional<ui::Colour> nearest(ui::Colour c, int available, bool readable) {
    if (available <= 0 || (c < available && (!readable || readable_anywhere(c)))) {
        return c;
    }
    const std::array<int, 3> want = rgb(c);
    const bool want_grey = is_grey(want);
    const int want_hue = hue(want);
    int best = -1;
    int best_hue_d = 0;
    long best_d = 0;
    for (int i = 0; i < available && i < 256; ++i) {
        const ui::Colour candidate = static_cast<ui::Colour>(i);
        const std::array<int, 3> have = rgb(candidate);
        // Greys match only greys and colours only colours, so a hue is never traded for a closer
        // grey; the price is that nothing may be left to choose.
        if (is_grey(have) != want_grey || (readable && !readable_anywhere(candidate))) {
            continue;
        }
        int hue_d = 0;
        if (!want_grey) {
            hue_d = std::abs(hue(have) - want_hue);
            // Hue is a circle: 350 and 10 are 20 degrees apart, not 340.
            hue_d = std::min(hue_d, 360 - hue_d);
        }
        long d = 0;
        for (int k = 0; k < 3; ++k) {
            long diff = want[k] - have[k];
            d += diff * diff;
        }
        // Hue decides first and distance breaks ties; for greys hue_d is 0 throughout, so distance
        // alone counts. A full tie keeps the lower index.
        if (best < 0 || hue_d < best_hue_d || (hue_d == best_hue_d && d < best_d)) {
            best = i;
            best_hue_d = hue_d;
            best_d = d;
        }
    }
    if (best < 0) {
        return std::nullopt;
    }
    return static_cast<ui::Colour>(best);
}

ui::Colour nearest(ui::Colour c, int available) {
    return nearest(c, available, false).value_or(0);
}

ui::Style adapt(const ui::Style& style, const ColourSupport& support) {
    if (support.colours >= 256) {
        return style;
    }
    ui::Style s = style;
    if (support.colours < 8) {
        s.fg.reset();
        s.bg.reset();
        // Dark or default text on a bright ground is a mark; light text on a
        // finger colour is decoration, and reversing it would drown the lit key.
        bool dark_text = !style.fg || luminance(*style.fg) <= luminance(239);
        // Index 239 is grey 78, so a ground must be brighter than 78 and the text no brighter for
        // the pair to be reversed.
        if (style.bg && luminance(*style.bg) > luminance(239) && dark_text) {
            s.modifiers |= ui::REVERSED;
        }
        return s;
    }
    if (s.bg) {
        s.bg = nearest(*s.bg, support.colours);
    }
    if (s.fg && s.bg) {
        s.fg = nearest(*s.fg, support.colours);
        // Two different colours can land on the same index, which would hide the text; black or
        // light grey is then taken, whichever stands out from the ground.
        if (*s.fg == *s.bg) {
            s.fg = luminance(*s.bg) > 127 ? ui::Colour{0} : ui::Colour{7};
        }
    } else if (s.fg) {
        // With no background set, the terminal's own is unknown, so the text must be readable on
        // dark and light. If no colour is, the default one is kept and dimmed.
        s.fg = nearest(*s.fg, support.colours, true);
        if (!s.fg) {
            s.modifiers |= ui::DIM;
        }
    }
    // Many terminals show bold text in colours 0 to 7 with the bright variant, which would undo
    // the choice made above.
    if (s.fg && *s.fg < 8) {
        s.modifiers &= static_cast<std::uint8_t>(~ui::BOLD);
    }
    return s;
}

} // namespace tessary::term
