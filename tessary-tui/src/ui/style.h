// Colours and styles of a terminal cell.
#pragma once

#include <cstdint>
#include <optional>

namespace tessary::ui {

// An index into the terminal's 256-colour palette. The basic colours keep
// their usual numbers: black 0, grey 7, white (bright) 15; 16 is the black of
// the extended palette.
using Colour = std::uint8_t;

// Modifier bits of a style.
enum Modifier : std::uint8_t {
    BOLD = 1,
    ITALIC = 2,
    UNDERLINED = 4,
    REVERSED = 8,
    DIM = 16, // set by the terminal backend, where a grey has no colour of its own
};

struct Style {
    std::optional<Colour> fg;
    std::optional<Colour> bg;
    std::uint8_t modifiers = 0;

    friend bool operator==(const Style&, const Style&) = default;

    // `over` laid on top: its colours replace ours where it sets them, its
    // modifiers are added to ours.
    Style patch(const Style& over) const {
        Style s = *this;
        s.patch_in_place(over);
        return s;
    }
    // The same, on this style. Drawing patches every cell it touches, and
    // building a patched copy goes through the stack in pieces too small to
    // be read back at once, which stalls on every cell.
    void patch_in_place(const Style& over) {
        if (over.fg) {
            fg = over.fg;
        }
        if (over.bg) {
            bg = over.bg;
        }
        modifiers |= over.modifiers;
    }
};

namespace style {
constexpr Style fg(Colour c, std::uint8_t modifiers = 0) {
    return Style{c, std::nullopt, modifiers};
}
constexpr Style on(Colour fg, Colour bg, std::uint8_t modifiers = 0) {
    return Style{fg, bg, modifiers};
}
constexpr Style bg(Colour c) {
    return Style{std::nullopt, c, 0};
}
constexpr Style mods(std::uint8_t modifiers) {
    return Style{std::nullopt, std::nullopt, modifiers};
}
} // namespace style

} // namespace tessary::ui
