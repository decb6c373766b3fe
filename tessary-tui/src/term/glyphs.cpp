#include "glyphs.h"

#include <algorithm>
#include <array>
#include <string>

namespace tessary::term {

namespace {

struct StandIn {
    char32_t glyph;
    char32_t ascii;
};

// Every symbol the program draws beyond ASCII and Latin-1, but for the box
// lines and the full block, which have ways of their own.
constexpr std::array<StandIn, 22> STAND_INS = {{
    // The sparkline's eighths: low marks for low bars, up to "#" just short
    // of a full cell, so a rising speed still rises.
    {U'▁', U'_'}, {U'▂', U'_'}, {U'▃', U'-'}, {U'▄', U'-'},
    {U'▅', U'='}, {U'▆', U'='}, {U'▇', U'#'}, {U'○', U'o'}, // locked stage
    {U'▼', U'v'},                                           // open stage
    {U'★', U'*'},                                           // completed stage, badge
    {U'✓', U'*'},                                           // completed unit
    {U'▶', U'>'},                                           // open unit
    {U'·', U'.'},                                           // locked unit
    {U'␣', U'_'},                                           // the space key
    {U'✦', U'*'}, {U'✧', U'+'}, {U'›', U'>'}, {U'→', U'>'},
    {U'—', U'-'}, {U'•', U'*'}, {U'↑', U'^'}, {U'↓', U'v'},
}};

// What the Linux console's fonts lack of the symbols above; they have the
// rest, the box lines and the full block.
constexpr std::array<char32_t, 13> CONSOLE_LACKS = {
    U'▁', U'▂', U'▃', U'▄', U'▅', U'▆', U'▇', U'○', U'★', U'✓', U'␣', U'✦', U'✧',
};

struct Line {
    char32_t glyph;
    LineDrawing line;
};

constexpr std::array<Line, 6> LINES = {{
    {U'─', LineDrawing::Horizontal},
    {U'│', LineDrawing::Vertical},
    {U'┌', LineDrawing::TopLeft},
    {U'┐', LineDrawing::TopRight},
    {U'└', LineDrawing::BottomLeft},
    {U'┘', LineDrawing::BottomRight},
}};

// Lower case, without "-" and "_": "UTF-8", "utf8" and "UTF_8" are one name.
std::string normalised(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '-' || c == '_') {
            continue;
        }
        out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

} // namespace

bool plain_ascii(std::string_view codeset) {
    const std::string n = normalised(codeset);
    return n.empty() || n == "ansix3.41968" || n == "ascii" || n == "usascii" || n == "646";
}

GlyphSet glyph_set(std::string_view term, std::string_view codeset) {
    if (normalised(codeset) != "utf8") {
        return GlyphSet::Charset;
    }
    return term.starts_with("linux") ? GlyphSet::Console : GlyphSet::Unicode;
}

std::optional<char32_t> stand_in(char32_t c) {
    for (const StandIn& s : STAND_INS) {
        if (s.glyph == c) {
            return s.ascii;
        }
    }
    return std::nullopt;
}

Glyph glyph(const Glyphs& glyphs, char32_t c) {
    switch (glyphs.set) {
    case GlyphSet::Unicode:
        return Glyph{c};
    case GlyphSet::Console:
        if (std::find(CONSOLE_LACKS.begin(), CONSOLE_LACKS.end(), c) != CONSOLE_LACKS.end()) {
            return Glyph{stand_in(c).value_or(U'?')};
        }
        return Glyph{c};
    case GlyphSet::Charset:
        break;
    }
    if (c < 0x80 || (glyphs.has && glyphs.has(c))) {
        return Glyph{c};
    }
    for (const Line& l : LINES) {
        if (l.glyph == c) {
            return Glyph{U' ', l.line};
        }
    }
    if (c == U'█') {
        return Glyph{U' ', LineDrawing::None, true};
    }
    return Glyph{stand_in(c).value_or(U'?')};
}

} // namespace tessary::term
