#include "widgets.h"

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
    case Mastery::Solid:
        break;
    }
    return palette::GREEN;
}

void render_hints(Buffer& buf, const Rect& area, std::span<const Hint> hints) {
    Line line;
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (i > 0) {
            line.spans.push_back(Span{"   ", {}});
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

std::string pad_right(std::string_view text, std::size_t width) {
    std::string out(text);
    std::size_t w = text_width(text);
    if (w < width) {
        out.append(width - w, ' ');
    }
    return out;
}

std::vector<Span> detail_row(std::string_view label, std::string_view value) {
    return {
        Span{pad_right(label, 14), style::fg(palette::GREY)},
        Span{pad_right(value, 20), {}},
    };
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
    return Span{fmt::format(" {} ", text), style::on(palette::BLACK, colour, BOLD)};
}

Span key_chip(char32_t key, Colour colour) {
    return chip(keyboard::label(key), colour);
}

Line key_chips(std::string_view caption, std::span<const char32_t> keys, Colour colour) {
    Line line;
    line.spans.push_back(Span{std::string(caption), style::fg(palette::GREY)});
    for (char32_t k : keys) {
        line.spans.push_back(key_chip(k, colour));
        line.spans.push_back(Span{" ", {}});
    }
    return line;
}

} // namespace tessary::ui
