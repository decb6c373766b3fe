// Fitting styles to terminals with fewer colours, or none.
#include <gtest/gtest.h>

#include "term/colours.h"
#include "ui/palette.h"

namespace tessary::term {
namespace {

using ui::Style;
namespace palette = ui::palette;

TEST(Colours, NearestBasicColour) {
    EXPECT_EQ(nearest(palette::RED, 256), palette::RED);
    EXPECT_EQ(nearest(palette::RED, 16), 9);   // (255, 95, 95): bright red
    EXPECT_EQ(nearest(palette::GREEN, 8), 2);  // (135, 215, 135): green
    EXPECT_EQ(nearest(palette::YELLOW, 8), 3); // (255, 215, 0): yellow
    EXPECT_EQ(nearest(palette::GREY, 16), 8);  // (138, 138, 138): bright black
    EXPECT_EQ(nearest(palette::DARK, 8), 0);   // (48, 48, 48): black
    EXPECT_EQ(nearest(5, 8), 5);
}

TEST(Colours, NeverBlackOnBlack) {
    // Black on the dark grey of a "Known" chip: both become black.
    EXPECT_EQ(adapt(ui::style::on(palette::BLACK, palette::DARK_GREY), ColourSupport{8}),
              (Style{7, 0, 0}));
    // A dim foreground on the terminal's own background.
    EXPECT_EQ(adapt(ui::style::fg(palette::DIM), ColourSupport{8}), (Style{7, std::nullopt, 0}));
    EXPECT_EQ(adapt(ui::style::fg(palette::DIM), ColourSupport{16}), (Style{8, std::nullopt, 0}));
    // Black text on yellow keeps its colours.
    EXPECT_EQ(adapt(ui::style::on(palette::BLACK, palette::YELLOW, ui::BOLD), ColourSupport{8}),
              (Style{0, 3, ui::BOLD}));
}

TEST(Colours, WithoutColoursKeepsModifiersAndMarksByReversing) {
    const ColourSupport none{0};
    // A wrongly typed space: only its red background marked it.
    EXPECT_EQ(adapt(ui::style::bg(palette::RED), none),
              (Style{std::nullopt, std::nullopt, ui::REVERSED}));
    EXPECT_EQ(adapt(ui::style::fg(palette::RED, ui::UNDERLINED), none),
              (Style{std::nullopt, std::nullopt, ui::UNDERLINED}));
    // The gauge's dark track is no mark and stays plain.
    EXPECT_EQ(adapt(ui::style::bg(palette::DARK), none), Style{});
    EXPECT_EQ(adapt(ui::style::on(palette::BLACK, palette::YELLOW, ui::BOLD), none),
              (Style{std::nullopt, std::nullopt, ui::BOLD | ui::REVERSED}));
    // Finger colours are decoration: plain, so the lit key still stands out.
    for (ui::Colour finger : palette::FINGER) {
        EXPECT_EQ(adapt(ui::style::on(palette::WHITE, finger), none), Style{}) << int(finger);
    }
}

} // namespace
} // namespace tessary::term
