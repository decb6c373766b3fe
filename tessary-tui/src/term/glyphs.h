// The characters a terminal can draw, and stand-ins for those it cannot.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace tessary::term {

enum class GlyphSet : std::uint8_t {
    Unicode, // everything the program draws
    Console, // the Linux console, whose fonts lack a few of the symbols
    Charset, // a locale's own character set, neither UTF-8 nor ASCII
};

// Whether the locale's character set (as nl_langinfo(CODESET) names it) is
// plain ASCII, as in the C and POSIX locales. Such a locale is switched to
// UTF-8: in containers and remote shells it is as good as always shown by a
// UTF-8 terminal.
bool plain_ascii(std::string_view codeset);

// The glyph set for a terminal type and the locale's character set (after
// any switch to UTF-8): text in the locale's own set when that is not UTF-8;
// otherwise the console's set for TERM=linux and the types named after it
// ("linux-16color"), and the full set for every other terminal.
GlyphSet glyph_set(std::string_view term, std::string_view codeset);

// The ncurses line-drawing characters, which the terminal draws itself
// whatever the character set.
enum class LineDrawing : std::uint8_t {
    None,
    Horizontal,
    Vertical,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

struct Glyphs {
    GlyphSet set = GlyphSet::Unicode;
    // With GlyphSet::Charset: whether the locale's character set has the
    // character, drawn in one cell.
    std::function<bool(char32_t)> has;
};

// How one character goes out: itself, a stand-in of the same width, a
// line-drawing character, or (for the full block) a blank with the colours
// reversed, which fills the cell just the same.
struct Glyph {
    char32_t c = U' ';
    LineDrawing line = LineDrawing::None;
    bool reversed = false;
};

// The ASCII stand-in of a symbol the program draws, saying the same thing in
// one cell: "_" for the space key, "o" and "*" for a locked and a completed
// stage, "*" for a finished unit, ">" and "v" for the arrows, rising marks
// for the rising eighths of the sparkline, and so on. None for other
// characters.
std::optional<char32_t> stand_in(char32_t c);

// Glyph of a one-cell character in the set. A character that the locale's
// set has no glyph nor stand-in for shows as "?".
Glyph glyph(const Glyphs& glyphs, char32_t c);

} // namespace tessary::term
