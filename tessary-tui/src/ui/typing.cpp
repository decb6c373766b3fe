// The typing screen: header, live figures, progress, the text, the next key,
// the keyboard and the hints.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app.h"
#include "curriculum.h"
#include "draw.h"
#include "gauge.h"
#include "keyboard.h"
#include "keyboard_view.h"
#include "layout.h"
#include "palette.h"
#include "paragraph.h"
#include "widgets.h"
#include "width.h"
#include "wrap.h"

namespace tessary::ui {

namespace {

// The sentences from the start of `text` that fit in `width` cells.
std::string_view whole_sentences(std::string_view text, std::size_t width) {
    // Each pass cuts after the last full stop that a space follows, so the text always gets
    // shorter and the loop ends. "One. Two. Three." becomes "One. Two.", then "One."; if that is
    // still too wide, no separator is left and the result is empty.
    while (text_width(text) > width) {
        const std::size_t end = text.rfind(". ");
        if (end == std::string_view::npos) {
            return {};
        }
        text = text.substr(0, end + 1);
    }
    return text;
}

// Styles target character i when n characters have been typed. The cursor and the untyped part are
// handled first, because typed[i] exists only for i below n.
Style char_style(const Session& s, std::size_t i, std::size_t n) {
    if (i == n) {
        return style::fg(palette::YELLOW, BOLD | REVERSED);
    }
    if (i > n) {
        return {};
    }
    if (s.typed[i] == s.target[i]) {
        return style::fg(palette::GREEN);
    }
    // A blank shows no foreground colour, so a mistyped space is marked by its background.
    if (s.target[i] == U' ') {
        return style::bg(palette::RED);
    }
    return style::fg(palette::RED, UNDERLINED);
}

void draw_text(Buffer& buf, const Rect& inner, const Session& s) {
    const int w = inner.width;
    const int h = inner.height;
    if (w <= 0 || h <= 0) {
        return;
    }
    const std::size_t n = s.typed.size();
    const int cols = std::min(w, 72);
    const auto lines = wrap::wrap_ranges(s.target, static_cast<std::size_t>(cols));
    const std::size_t count = lines.size();
    // Starts at the last line because once the whole text is typed, n lies past every range and
    // the loop finds no match. wrap_ranges has to return at least one range for count - 1 to hold.
    std::size_t cursor_line = count - 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i].first <= n && n < lines[i].second) {
            cursor_line = i;
            break;
        }
    }
    const std::size_t rows = static_cast<std::size_t>(h);
    std::size_t first = 0;
    if (count > rows) {
        first = cursor_line < rows / 2 ? 0 : std::min(count - rows, cursor_line - rows / 2);
    }
    std::size_t longest = 1;
    // Measures all the lines, not just the visible ones, so the left edge does not jump while the
    // text scrolls.
    for (const auto& [start, end] : lines) {
        longest = std::max(longest, end - start);
    }
    // The text is centred as one block, with a common left edge, within cols rather than the full
    // width: 72 columns and a longest line of 60 give an indent of 6.
    const int left = inner.x + (cols - static_cast<int>(longest)) / 2;
    const std::size_t shown = std::min(rows, count - first);
    for (std::size_t row = 0; row < shown; ++row) {
        const auto [start, end] = lines[first + row];
        const int y = inner.y + static_cast<int>(row);
        for (std::size_t i = start; i < end; ++i) {
            buf.put(left + static_cast<int>(i - start), y, s.target[i], char_style(s, i, n));
        }
    }
}

} // namespace

void draw_typing(Buffer& buf, const Rect& area, const TuiApp& app) {
    // Nothing is drawn without an active drill, and everything below relies on the drill being
    // there.
    if (!app.tutor.drill) {
        return;
    }
    const ActiveDrill& d = *app.tutor.drill;
    const Config& config = app.tutor.config;
    const Session& s = d.session;
    const Stage& stage = curriculum::STAGES[d.stage];
    const Unit& unit = stage.units[d.unit];
    const std::size_t total = s.target.size();
    const std::size_t n = s.typed.size();

    // The keyboard needs both the setting and enough room; on a smaller screen its rows go back to
    // the split.
    const bool keyboard_shown = config.show_keyboard && area.width >= 64 && area.height >= 24;
    const std::vector<Rect> bands =
        split(area, Direction::Vertical,
              {Constraint::length(3), Constraint::min(5), Constraint::length(1),
               Constraint::length(keyboard_shown ? 6 : 0), Constraint::length(1)});
    const Rect& top = bands[0];

    Line header({
        Span{fmt::format(" {} › {} › ", stage.title, unit.title), style::fg(palette::GREY)},
        Span{std::string(step_name(d.step)), style::fg(palette::YELLOW, BOLD)},
        Span{d.attempt >= 2 ? fmt::format("  (attempt {})", d.attempt) : std::string(),
             style::fg(palette::GREY)},
    });
    // Long stage and unit titles leave no room at 80 columns for the whole
    // hint: it keeps the sentences that fit, never half of one.
    const std::size_t room = static_cast<std::size_t>(top.width);
    // The 3 is the run of spaces put before the hint. Taking the minimum first stops the unsigned
    // difference at 0: a header of 50 cells in 80 leaves 27, one of 90 leaves none.
    if (const std::string_view hint =
            whole_sentences(step_hint(d.step), room - std::min(room, header.width() + 3));
        !hint.empty()) {
        header.spans.push_back(Span{fmt::format("   {}", hint), style::fg(palette::GREY, ITALIC)});
    }
    // On a band without height the rectangle is empty, and render_line returns at once.
    render_line(buf, Rect{top.x, top.y, top.width, std::min(top.height, 1)}, header,
                Alignment::Left);

    const double accuracy = s.accuracy();
    const std::size_t errors = s.errors();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(s.elapsed()).count();
    Line figures({Span{" ", {}}});
    auto add = [&figures](std::vector<Span> spans) {
        figures.spans.insert(figures.spans.end(), spans.begin(), spans.end());
    };
    // Padded to three places, so the figures after it hold still as the speed goes from 9 to 120.
    add(stat_item("WPM", fmt::format("{:>3.0f}", s.wpm()), palette::YELLOW));
    add(stat_item("Accuracy", fmt::format("{:>5.1f}%", accuracy),
                  accuracy >= 95.0 ? palette::GREEN : palette::RED));
    add(stat_item("Errors", fmt::format("{}", errors), errors > 0 ? palette::RED : palette::GREEN));
    // White in the design, which would vanish on a light terminal.
    add(stat_item("Time", fmt::format("{}:{:02}", secs / 60, secs % 60), std::nullopt));
    if (top.height >= 2) {
        render_line(buf, Rect{top.x, top.y + 1, top.width, 1}, figures, Alignment::Left);
    }
    if (top.height >= 3 && top.width >= 2) {
        // An empty target counts as complete, which avoids dividing by zero, and the minimum keeps
        // the gauge from passing full.
        double ratio =
            total == 0 ? 1.0 : std::min(1.0, static_cast<double>(n) / static_cast<double>(total));
        render_gauge(buf, Rect{top.x + 1, top.y + 2, top.width - 2, 1}, ratio,
                     style::bg(palette::DARK), style::on(palette::YELLOW, palette::DARK));
    }

    Block text_panel = panel("Type this");
    text_panel.padding = Padding{2, 2, 1, 1};
    text_panel.render(buf, bands[1]);
    draw_text(buf, text_panel.inner(bands[1]), s);

    // Stays empty once the text is complete; the hint row is then left out and the keyboard gets
    // no target key.
    std::optional<char32_t> next;
    if (n < total) {
        next = s.target[n];
        Line line;
        line.spans.push_back(Span{s.started ? "Next: " : "Start typing when ready.  Next: ",
                                  style::fg(palette::GREY)});
        line.spans.push_back(key_chip(*next, palette::YELLOW));
        // A character the lookup does not find still gets its chip, just without a finger name.
        if (auto key = keyboard::lookup(*next)) {
            line.spans.push_back(Span{fmt::format("  {}{}", keyboard::finger_name(key->first),
                                                  key->second ? " + shift" : ""),
                                      style::fg(palette::GREY)});
        }
        render_line(buf, bands[2], line, Alignment::Center);
    }

    // The keyboard takes five rows below one blank row, so it is drawn only when the band got all
    // six.
    if (bands[3].height == 6) {
        KeyboardView view;
        view.target = next;
        view.finger_colours = config.show_fingers;
        render_keyboard(buf, Rect{bands[3].x, bands[3].y + 1, bands[3].width, 5}, view);
    }

    const std::array<Hint, 5> hints = {
        Hint{"Esc", "quit unit"},
        Hint{"Tab", "new text"},
        Hint{"Ctrl+W", "delete word"},
        Hint{"F1", config.show_keyboard ? "hide keyboard" : "show keyboard"},
        Hint{"F2", "finger colours"},
    };
    render_hints(buf, bands[4], hints);
}

} // namespace tessary::ui
