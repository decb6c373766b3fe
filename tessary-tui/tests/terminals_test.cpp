// Every screen through the fake terminal, as each kind of terminal a learner
// uses is told to draw it: 256, 16 and 8 colours on a background that may be
// white or black, the Linux console, and a Latin-1 locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support.h"
#include "term/fake_backend.h"
#include "ui/palette.h"

namespace tessary {
namespace {

using term::GlyphSet;
using term::LineDrawing;
using term::Shown;
using term::TerminalKind;

struct Kind {
    std::string_view name;
    TerminalKind kind;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"256 colours", TerminalKind{{256}, {GlyphSet::Unicode, {}}}},
        {"16 colours", TerminalKind{{16}, {GlyphSet::Unicode, {}}}},
        {"8 colours", TerminalKind{{8}, {GlyphSet::Unicode, {}}}},
        {"TERM=linux", TerminalKind{{8}, {term::glyph_set("linux", "UTF-8"), {}}}},
        {"ISO-8859-1", TerminalKind{{256},
                                    {term::glyph_set("xterm-256color", "ISO-8859-1"),
                                     [](char32_t c) { return c <= 0xFF; }}}},
    };
    return all;
}

const TerminalKind& kind(std::string_view name) {
    for (const Kind& k : kinds()) {
        if (k.name == name) {
            return k.kind;
        }
    }
    throw std::logic_error("no such kind");
}

constexpr Screen SCREENS[] = {Screen::Overview, Screen::Intro, Screen::Typing,
                              Screen::Outcome,  Screen::Stats, Screen::Celebrate,
                              Screen::Settings, Screen::Help};

struct Size {
    int width;
    int height;
};
constexpr Size SIZES[] = {{80, 24}, {60, 16}};

// One frame of the showcase of `screen`, through a fake terminal of the kind.
struct Shot {
    ui::Buffer drawn;
    std::vector<Shown> shown;

    const Shown& at(int x, int y) const {
        return shown[static_cast<std::size_t>(y * drawn.area.width + x)];
    }
    // A row as the terminal gets it; line-drawing characters as the letters
    // that stand for them in the terminal's line-drawing set.
    std::string row(int y) const {
        std::u32string out;
        for (int x = 0; x < drawn.area.width; ++x) {
            const Shown& s = at(x, y);
            if (s.line != LineDrawing::None) {
                out += U"?qxlkmj"[static_cast<int>(s.line)];
            } else if (s.symbol != 0) {
                out += s.symbol;
            }
        }
        return utf8::encode(std::vector<char32_t>(out.begin(), out.end()));
    }
    bool shows(std::string_view text) const {
        for (int y = 0; y < drawn.area.height; ++y) {
            if (row(y).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

class Terminals : public test::TempHome {
  protected:
    Shot shoot(Screen screen, Size size, const TerminalKind& kind) {
        TuiApp app = test::showcase_app(screen);
        term::FakeBackend fake;
        fake.screen = term::Size{size.width, size.height};
        fake.kind = kind;
        fake.script = {term::Event{term::Key::character(U'c', term::CTRL)}};
        EXPECT_EQ(app::run(fake, app), std::nullopt);
        return Shot{fake.frames.at(0), fake.shown.at(0)};
    }

    // Every screen at every size on the kind.
    template <class Check> void each_shot(const TerminalKind& kind, Check check) {
        for (Screen screen : SCREENS) {
            for (Size size : SIZES) {
                SCOPED_TRACE(testing::Message() << "screen " << static_cast<int>(screen) << " at "
                                                << size.width << "x" << size.height);
                check(shoot(screen, size, kind));
            }
        }
    }
};

// Whether the cell puts its foreground colour on the terminal's own
// background: a character, a line, an underline or a reversed cell.
bool on_own_background(const Shown& s) {
    const bool marks = s.symbol > U' ' || s.line != LineDrawing::None ||
                       (s.style.modifiers & (ui::REVERSED | ui::UNDERLINED)) != 0;
    return marks && !s.style.bg;
}

TEST_F(Terminals, NoTextVanishesOnAWhiteOrABlackBackground) {
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        each_shot(k.kind, [](const Shot& shot) {
            for (int y = 0; y < shot.drawn.area.height; ++y) {
                for (int x = 0; x < shot.drawn.area.width; ++x) {
                    const Shown& s = shot.at(x, y);
                    if (!on_own_background(s)) {
                        continue;
                    }
                    // The default foreground suits the terminal's background,
                    // dimmed or not; a colour must suit white and black alike.
                    if (s.style.fg) {
                        EXPECT_GE(term::contrast(*s.style.fg, 0), term::MIN_CONTRAST)
                            << int(*s.style.fg) << " at " << x << "," << y << ": " << shot.row(y);
                        EXPECT_GE(term::contrast(*s.style.fg, 15), term::MIN_CONTRAST)
                            << int(*s.style.fg) << " at " << x << "," << y << ": " << shot.row(y);
                        EXPECT_FALSE(s.style.modifiers & ui::DIM) << x << "," << y;
                    }
                }
            }
        });
    }
}

TEST_F(Terminals, BoldNeverBrightensABasicColour) {
    // Terminals draw bold 0 to 7 in their bright forms: black chip text turns
    // grey, yellow on white turns bright yellow.
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        int bold_black = 0;
        each_shot(k.kind, [&bold_black](const Shot& shot) {
            for (const Shown& s : shot.shown) {
                if (s.style.modifiers & ui::BOLD) {
                    EXPECT_FALSE(s.style.fg && *s.style.fg < 8) << int(*s.style.fg);
                    bold_black += s.style.fg == ui::palette::BLACK ? 1 : 0;
                }
            }
        });
        // With 256 colours the chips stay bold, in the black bold leaves black.
        if (k.kind.colours.colours == 256) {
            EXPECT_GT(bold_black, 0);
        }
    }
}

TEST_F(Terminals, FewerColoursGetOnlyTheirOwn) {
    for (std::string_view name : {"16 colours", "8 colours", "TERM=linux"}) {
        SCOPED_TRACE(name);
        const int colours = kind(name).colours.colours;
        each_shot(kind(name), [colours](const Shot& shot) {
            for (const Shown& s : shot.shown) {
                EXPECT_LT(s.style.fg.value_or(0), colours);
                EXPECT_LT(s.style.bg.value_or(0), colours);
            }
        });
    }
}

TEST_F(Terminals, TheLinuxConsoleGetsOnlyGlyphsItsFontsHave) {
    // Latin-1, the box lines, the full block and these symbols; not the
    // eighths of a block, the circle, the stars, the check mark or the space
    // sign.
    const std::u32string console = U"─│┌┐└┘█▼▶›→—•↑↓";
    each_shot(kind("TERM=linux"), [&console](const Shot& shot) {
        for (const Shown& s : shot.shown) {
            EXPECT_TRUE((s.symbol >= 0x20 && s.symbol < 0x7F) ||
                        (s.symbol >= 0xA0 && s.symbol <= 0xFF) ||
                        console.find(s.symbol) != std::u32string::npos)
                << "U+" << std::hex << static_cast<std::uint32_t>(s.symbol);
            EXPECT_EQ(s.line, LineDrawing::None);
        }
    });
}

TEST_F(Terminals, Latin1GetsItsOwnCharactersInTheSameCells) {
    const std::u32string boxes = U"─│┌┐└┘";
    for (Screen screen : SCREENS) {
        for (Size size : SIZES) {
            SCOPED_TRACE(testing::Message() << "screen " << static_cast<int>(screen) << " at "
                                            << size.width << "x" << size.height);
            const Shot latin1 = shoot(screen, size, kind("ISO-8859-1"));
            const Shot unicode = shoot(screen, size, kind("256 colours"));
            ASSERT_EQ(latin1.drawn.cells, unicode.drawn.cells);
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    const Shown& l = latin1.at(x, y);
                    const char32_t u = unicode.at(x, y).symbol;
                    // One cell for one cell: panels, titles and text stand where
                    // they stand in UTF-8.
                    const std::size_t box = boxes.find(u);
                    if (box != std::u32string::npos) {
                        EXPECT_EQ(static_cast<int>(l.line), static_cast<int>(box) + 1);
                        continue;
                    }
                    EXPECT_EQ(l.line, LineDrawing::None);
                    EXPECT_GT(l.symbol, 0x1Fu);
                    EXPECT_LE(l.symbol, 0xFFu) << "U+" << std::hex << static_cast<std::uint32_t>(u);
                    if (u < 0x80) {
                        EXPECT_EQ(l.symbol, u) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST_F(Terminals, StandInsSayTheSameThing) {
    const Size size{80, 24};
    struct Case {
        std::string_view kind;
        std::string_view next_space; // the space due next, in its chip
        std::string_view locked_stage, open_stage, completed_stage;
        std::string_view completed_unit, open_unit, locked_unit;
    };
    const Case cases[] = {
        {"256 colours", "Next:  ␣ ", "○ Symbols", "▼ Bottom Row", "★ Top Row", "✓ P", "▶ V", "· M"},
        {"TERM=linux", "Next:  _ ", "o Symbols", "▼ Bottom Row", "* Top Row", "* P", "▶ V", "· M"},
        {"ISO-8859-1", "Next:  _ ", "o Symbols", "v Bottom Row", "* Top Row", "* P", "> V", "· M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_TRUE(shoot(Screen::Typing, size, kind(c.kind)).shows(c.next_space));
        // The list, scrolled to the selection, shows units of all three states;
        // a taller terminal shows stages of all three.
        const Shot list = shoot(Screen::Overview, size, kind(c.kind));
        for (std::string_view mark : {c.completed_unit, c.open_unit, c.locked_unit}) {
            EXPECT_TRUE(list.shows(mark)) << mark;
        }
        const Shot tall = shoot(Screen::Overview, Size{80, 80}, kind(c.kind));
        for (std::string_view stage : {c.locked_stage, c.open_stage, c.completed_stage}) {
            EXPECT_TRUE(tall.shows(stage)) << stage;
        }
    }
}

// The height of each bar of the speed panel, counted from its cells: full
// cells, then how high the mark on top stands.
std::vector<int> bar_heights(const Shot& shot, std::u32string_view marks) {
    std::vector<int> heights;
    for (int x = 2; x < shot.drawn.area.width - 2; ++x) {
        int h = 0;
        for (int y = 6; y >= 1; --y) {
            const Shown& s = shot.at(x, y);
            const bool full =
                s.symbol == U'█' || (s.symbol == U' ' && (s.style.modifiers & ui::REVERSED));
            const std::size_t mark = marks.find(s.symbol);
            if (full) {
                h += static_cast<int>(marks.size()) + 1;
            } else if (s.symbol != U' ' && mark != std::u32string_view::npos) {
                h += static_cast<int>(mark) + 1;
            }
        }
        heights.push_back(h);
    }
    return heights;
}

TEST_F(Terminals, TheSparklineStillRisesAndFallsWithTheSpeed) {
    const Shot unicode = shoot(Screen::Stats, Size{80, 24}, kind("256 colours"));
    const std::vector<int> want = bar_heights(unicode, U"▁▂▃▄▅▆▇");
    for (std::string_view name : {"TERM=linux", "ISO-8859-1"}) {
        SCOPED_TRACE(name);
        const std::vector<int> got =
            bar_heights(shoot(Screen::Stats, Size{80, 24}, kind(name)), U"_-=#");
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i + 1 < want.size(); ++i) {
            if (want[i] < want[i + 1]) {
                EXPECT_LE(got[i], got[i + 1]) << i;
            } else if (want[i] > want[i + 1]) {
                EXPECT_GE(got[i], got[i + 1]) << i;
            }
        }
        EXPECT_GT(*std::max_element(got.begin(), got.end()),
                  *std::min_element(got.begin(), got.end()));
    }
}

} // namespace
} // namespace tessary
