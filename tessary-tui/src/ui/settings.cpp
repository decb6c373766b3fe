// The settings box: the three options with the cursor bar, and where they are
// saved. The key handling flips and saves them; this only shows the state.
#include "settings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "app.h"
#include "config.h"
#include "draw.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "utf8.h"
#include "widgets.h"

namespace tessary::ui {

namespace {

struct Option {
    bool Config::*flag;
    std::string_view name;
    std::string_view description;
};

// In the order the cursor walks them.
constexpr std::array<Option, 3> OPTIONS = {{
    {&Config::allow_skipping, "Allow skipping",
     "Start any unit without finishing the ones before it."},
    {&Config::show_keyboard, "Show keyboard", "Draw the on-screen keyboard while typing."},
    {&Config::show_fingers, "Finger colours", "Colour each key by the finger that presses it."},
}};

} // namespace

std::string path_text(const std::filesystem::path& path) {
    return utf8::encode(utf8::decode(path.string()));
}

void draw_settings(Buffer& buf, const Rect& area, const TuiApp& app) {
    const Rect box = centred(area, std::min(area.width, 66), 16);
    buf.clear(box);
    Paragraph p;
    p.block = panel("Settings");
    p.wrap = Wrap::Untrimmed;
    p.even = true; // a description too long for a narrow box leaves no word alone
    for (std::size_t i = 0; i < OPTIONS.size(); ++i) {
        const Option& o = OPTIONS[i];
        const bool on = app.tutor.config.*o.flag;
        const Style bar =
            i == app.settings_cursor ? style::on(palette::BLACK, palette::YELLOW, BOLD) : Style{};
        p.lines.push_back(Line(fmt::format(" {} {:<20}", on ? "[x]" : "[ ]", o.name), bar));
        p.lines.push_back(Line(fmt::format("     {}", o.description), style::fg(palette::GREY)));
    }
    p.lines.emplace_back();
    if (app.config_notice) {
        p.lines.push_back(Line(*app.config_notice, style::fg(palette::RED)));
    } else {
        p.lines.push_back(
            Line(fmt::format("Saved to {}", path_text(Config::path())), style::fg(palette::GREY)));
    }
    p.lines.emplace_back();
    p.lines.push_back(Line({
        Span{"Space", style::fg(palette::YELLOW, BOLD)},
        Span{" toggle   ", style::fg(palette::GREY)},
        Span{"Esc", style::fg(palette::YELLOW, BOLD)},
        Span{" back", style::fg(palette::GREY)},
    }));
    p.render(buf, box);
}

} // namespace tessary::ui
