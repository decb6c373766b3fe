/*
 * Builds the styled spans, lines and bordered block that screens are put together from;
 * render_hints alone also draws, into the buffer it is given. Sizes are measured with text_width,
 * in terminal cells and not bytes, so padding and fitting hold for wide and combining characters.
 * The functions keep no state between calls and build on each other: detail_lines settles the
 * column widths, detail_row applies them through pad_right, and the key helpers all go through
 * chip.
 */
#include "widgets.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "keyboard.h"
#include "mastery.h"
#include "palette.h"
#include "paragraph.h"
#include "width.h"

namespace tessary::ui {

std::optional<Colour> mastery_colour(const Profile& profile, std::optional<double> median,
                                     char32_t key) {
    const std::optional<Mastery> grade = mastery::grade(profile, median, key);
    if (!grade) {
        return std::nullopt;
    }
    switch (*grade) {
    case Mastery::NeedsWork:
        return palette::RED;
    case Mastery::Shaky:
        return palette::YELLOW;
    // Solid leaves the switch for the return after it, so every path gives a value without a
    // default label.
    case Mastery::Solid:
        break;
    }
    return palette::GREEN;
}

void render_hints(Buffer& buf, const Rect& area, std::span<const Hint> hints) {
    // A negative width counts as 0; cast directly, it would wrap to a huge room.
    const std::size_t room = static_cast<std::size_t>(std::max(area.width, 0));
    std::size_t count = hints.size();
    auto width = [](const Hint& h) { return text_width(h.first) + 1 + text_width(h.second); };
    std::size_t text = 0;
    for (const Hint& h : hints) {
        text += width(h);
    }
    // The most pairs from the front that fit, with the widest gaps that fit.
    std::size_t gap = 3;
    // Three pairs of 10 cells need 36, 34 or 32 cells with gaps of 3, 2 or 1. A room of 33 takes
    // all three at gap 1; in a room of 30 the last pair goes, and the other two fit with the gap
    // back at 3 (23 cells).
    while (count > 0) {
        for (gap = 3; gap > 1 && text + gap * (count - 1) > room; --gap) {
        }
        // The loop above stops at gap 1 without testing it, hence the second test here. A single
        // pair is kept even when it is wider than the room.
        if (count == 1 || text + gap * (count - 1) <= room) {
            break;
        }
        --count;
        // count is already lowered, so hints[count] is the pair just dropped.
        text -= width(hints[count]);
    }
    Line line;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            line.spans.push_back(Span{std::string(gap, ' '), {}});
        }
        line.spans.push_back(Span{std::string(hints[i].first), style::fg(palette::YELLOW, BOLD)});
        line.spans.push_back(Span{fmt::format(" {}", hints[i].second), style::fg(palette::GREY)});
    }
    render_line(buf, area, line, Alignment::Center);
}

std::vector<Span> stat_item(std::string_view label, std::string value,
                            std::optional<Colour> colour) {
    return {
        Span{fmt::format("{} ", label), style::fg(palette::GREY)},
        Span{std::move(value), Style{colour, std::nullopt, BOLD}},
        Span{"    ", {}},
    };
}

// Text already as wide as the column comes back whole, never cut.
std::string pad_right(std::string_view text, std::size_t width) {
    std::string out(text);
    std::size_t w = text_width(text);
    if (w < width) {
        out.append(width - w, ' ');
    }
    return out;
}

std::vector<Span> detail_row(std::string_view label, std::string_view value,
                             std::size_t label_width, std::size_t value_width) {
    return {
        Span{pad_right(label, label_width), style::fg(palette::GREY)},
        Span{pad_right(value, value_width), {}},
    };
}

std::vector<Line> detail_lines(std::span<const std::array<Detail, 2>> rows, int width) {
    std::size_t label_text = 0;
    std::size_t left_value = 0;
    std::size_t right_value = 0;
    for (const auto& row : rows) {
        label_text = std::max({label_text, text_width(row[0].label), text_width(row[1].label)});
        left_value = std::max(left_value, text_width(row[0].value));
        right_value = std::max(right_value, text_width(row[1].value));
    }
    std::size_t label_w = 14;
    std::size_t value_w = 20;
    const std::size_t room = static_cast<std::size_t>(std::max(width, 0));
    auto excess = [&] {
        const std::size_t need = 2 * label_w + value_w + right_value;
        // Both sides are unsigned, so the test keeps the difference from wrapping when all fits.
        return need > room ? need - room : 0;
    };
    auto narrow = [&](std::size_t& column, std::size_t text, std::size_t by) {
        // The min with the present column keeps a column from growing when its text is too long
        // for it already.
        const std::size_t least = std::min(column, text + 2);
        column = std::max(least, column > by ? column - by : 0);
    };
    // The order matters: excess() is worked out afresh after the value column has shrunk. With
    // width 40, right values of 10 and left values of 5, the excess is 18, so value_w drops to its
    // least, 7, and 5 cells remain for the labels.
    narrow(value_w, left_value, excess());
    // Each row has two label columns, so each gives up half, rounded up: an excess of 5 takes 3
    // from each.
    narrow(label_w, label_text, (excess() + 1) / 2);

    std::vector<Line> lines;
    for (const auto& row : rows) {
        Line line(detail_row(row[0].label, row[0].value, label_w, value_w));
        for (Span& span : detail_row(row[1].label, row[1].value, label_w, value_w)) {
            line.spans.push_back(std::move(span));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Block panel(std::string_view title) {
    Block b;
    b.borders = true;
    b.border_style = style::fg(palette::GREY);
    b.title = Line(fmt::format(" {} ", title), style::fg(palette::YELLOW, BOLD));
    b.padding = Padding{1, 1, 0, 0};
    return b;
}

Span chip(std::string_view text, Colour colour) {
    return Span{fmt::format(" {} ", text), style::on(palette::BLACK, colour, BOLD), true};
}

Span key_chip(char32_t key, Colour colour) {
    return chip(keyboard::label(key), colour);
}

void add_key_figure(Line& line, char32_t key, Colour colour, std::string_view figure) {
    line.spans.push_back(key_chip(key, colour));
    line.spans.push_back(Span{fmt::format(" {}", figure), style::fg(palette::GREY), true});
    line.spans.push_back(Span{"  ", {}});
}

Line key_chips(std::string_view caption, std::span<const char32_t> keys, Colour colour) {
    Line line;
    // No blank is added after the caption, so the caller's text has to end with one if it wants a
    // gap.
    line.spans.push_back(Span{std::string(caption), style::fg(palette::GREY)});
    for (char32_t k : keys) {
        line.spans.push_back(key_chip(k, colour));
        line.spans.push_back(Span{" ", {}});
    }
    return line;
}

} // namespace tessary::ui
