// The stage-complete celebration, animated by the loop's tick.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app.h"
#include "curriculum.h"
#include "draw.h"
#include "keyboard.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "utf8.h"
#include "widgets.h"

namespace tessary::ui {

namespace {

constexpr std::array<std::string_view, 6> TROPHY = {
    "   ___________   ", "  '._==_==_=_.'  ", "  .-\\:      /-.  ",
    " | (|:.     |) | ", "  '-|:.     |-'  ", "    \\::.    /    ",
};

// Changes ASCII letters only; the bytes of longer UTF-8 characters lie outside a to z and pass
// through intact.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

} // namespace

// The pattern repeats every 7 columns and moves one column left every 3 ticks. At tick 0 the marks
// stand in columns 0, 3 and 5; at tick 3 the last two are in 2 and 4, and the first is in 6. A
// width of zero or less gives an empty row.
std::string sparkle_row(std::uint64_t tick, int width) {
    std::string row;
    for (int j = 0; j < width; ++j) {
        switch ((tick / 3 + static_cast<std::uint64_t>(j)) % 7) {
        case 0:
            row += "✦";
            break;
        case 3:
            row += "·";
            break;
        case 5:
            row += "✧";
            break;
        default:
            row += ' ';
        }
    }
    return row;
}

void draw_celebrate(Buffer& buf, const Rect& area, const TuiApp& app) {
    // A stage number past the end shows the last stage, which also keeps the lookups below in
    // range. The table must have at least one entry, or the subtraction would wrap.
    const std::size_t g = std::min(app.celebrated_stage, curriculum::STAGES.size() - 1);
    const Stage& stage = curriculum::STAGES[g];
    const std::uint64_t t = app.tick;

    const Rect box = centred(area, std::min(area.width, 70), std::min(area.height, 20));
    // Later writes patch their style over what a cell holds, so without this the colours and text
    // beneath would show through.
    buf.clear(box);
    Block block = panel("");
    block.border_style = style::fg(palette::GREEN);
    block.title = Line(" Stage complete ", style::fg(palette::GREEN, BOLD));
    const Rect inner = block.inner(box);

    constexpr std::array<Colour, 4> CYCLE = {palette::YELLOW, palette::GREEN, palette::BLUE,
                                             palette::PINK};
    // The colour changes every 8 ticks and the cycle repeats after 32: tick 20 gives 20 >> 3 = 2,
    // which is blue.
    const Style sparkle = style::fg(CYCLE[(t >> 3) & 3]);
    // Built once and used for both the top and bottom lines, so the two move in step.
    const std::string row = sparkle_row(t, inner.width);

    Paragraph p;
    p.block = block;
    p.wrap = Wrap::Trimmed;
    p.alignment = Alignment::Center;
    p.lines.push_back(Line(row, sparkle));
    for (std::string_view l : TROPHY) {
        p.lines.push_back(Line(std::string(l), style::fg(palette::YELLOW)));
    }
    p.lines.push_back(Line(upper(stage.title), style::fg(palette::GREEN, BOLD)));
    p.lines.push_back(Line({
        Span{"You earned the ", {}},
        chip(fmt::format("★ {}", stage.badge), palette::GREEN),
        Span{" badge", {}},
    }));
    p.lines.emplace_back();
    std::string owned;
    for (const Unit& u : stage.units) {
        // Decoded into characters rather than bytes, so a key outside ASCII gets one label.
        for (char32_t c : utf8::decode(u.keys)) {
            if (!owned.empty()) {
                owned += ' ';
            }
            owned += keyboard::label(c);
        }
    }
    // A stage whose units bring no keys gets no line here, rather than a heading with nothing
    // after it.
    if (!owned.empty()) {
        p.lines.push_back(Line({
            Span{"Keys you now own: ", style::fg(palette::GREY)},
            Span{owned, style::fg(palette::YELLOW, BOLD)},
        }));
    }
    // This test has to come before the lookup of the next stage, as the last one has no successor.
    if (g + 1 >= curriculum::STAGES.size()) {
        p.lines.push_back(
            Line("That was the last stage. You can type anything now.", style::mods(BOLD)));
    } else {
        const Stage& next = curriculum::STAGES[g + 1];
        p.lines.push_back(Line({
            Span{"Unlocked: ", style::fg(palette::GREY)},
            Span{std::string(next.title), style::mods(BOLD)},
            Span{fmt::format(" — {}", next.intro), style::fg(palette::GREY)},
        }));
    }
    p.lines.emplace_back();
    p.lines.push_back(Line(row, sparkle));
    p.lines.push_back(Line("Enter to continue", style::fg(palette::GREY)));
    p.render(buf, box);
}

} // namespace tessary::ui
