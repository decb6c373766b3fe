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

TEST(Colours, Contrast) {
    EXPECT_DOUBLE_EQ(contrast(0, 15), 21.0);
    EXPECT_DOUBLE_EQ(contrast(palette::YELLOW, palette::YELLOW), 1.0);
    EXPECT_DOUBLE_EQ(contrast(15, 0), contrast(0, 15));
    EXPECT_NEAR(contrast(7, 15), 1.26, 0.01);
    EXPECT_NEAR(contrast(palette::YELLOW, 15), 1.40, 0.01);
    // Lost on white: the light greys and the bright yellow and cyan; on black:
    // black and the darkest greys.
    for (ui::Colour c : {0, 7, 11, 14, 15, 16, 232}) {
        EXPECT_FALSE(readable_anywhere(c)) << int(c);
    }
    for (ui::Colour c : {1, 2, 3, 4, 5, 6, 8, 9, 12, 13}) {
        EXPECT_TRUE(readable_anywhere(c)) << int(c);
    }
}

TEST(Colours, TextOnTheTerminalsOwnBackground) {
    // With 8 colours nothing grey can be read on both white and black: greys
    // take the default foreground, dimmed, and lose bold (a locked stage's
    // heading turned bright white once).
    for (ui::Colour grey : {palette::GREY, palette::DIM, palette::BASIC_GREY, palette::WHITE}) {
        EXPECT_EQ(adapt(ui::style::fg(grey, ui::BOLD), ColourSupport{8}),
                  (Style{std::nullopt, std::nullopt, ui::BOLD | ui::DIM}))
            << int(grey);
    }
    // With 16 the bright black is a grey for both.
    EXPECT_EQ(adapt(ui::style::fg(palette::GREY), ColourSupport{16}), (Style{8, std::nullopt, 0}));
    EXPECT_EQ(adapt(ui::style::fg(palette::DIM), ColourSupport{16}), (Style{8, std::nullopt, 0}));
    // Colours keep their hue; bold would brighten yellow into white's
    // neighbour, so it goes, and the bright yellow of 16 colours is no choice.
    for (int colours : {8, 16}) {
        EXPECT_EQ(adapt(ui::style::fg(palette::YELLOW, ui::BOLD), ColourSupport{colours}),
                  (Style{3, std::nullopt, 0}))
            << colours;
        EXPECT_EQ(adapt(ui::style::fg(palette::GREEN, ui::ITALIC), ColourSupport{colours}),
                  (Style{2, std::nullopt, ui::ITALIC}))
            << colours;
    }
    // A bright colour stays bold: bold does not change it.
    EXPECT_EQ(adapt(ui::style::fg(palette::RED, ui::BOLD), ColourSupport{16}),
              (Style{9, std::nullopt, ui::BOLD}));
    EXPECT_EQ(adapt(ui::style::mods(ui::BOLD), ColourSupport{8}), ui::style::mods(ui::BOLD));
}

TEST(Colours, TextOnABackground) {
    // Black on yellow: bold would turn the black grey.
    const Style chip = ui::style::on(palette::BLACK, palette::YELLOW, ui::BOLD);
    EXPECT_EQ(adapt(chip, ColourSupport{8}), (Style{0, 3, 0}));
    EXPECT_EQ(adapt(chip, ColourSupport{16}), (Style{0, 11, 0}));
    // Black on the dark grey of a "Known" chip: both become black, so the
    // text turns light.
    EXPECT_EQ(adapt(ui::style::on(palette::BLACK, palette::DARK_GREY), ColourSupport{8}),
              (Style{7, 0, 0}));
    // A reversed cell keeps its reversal: the cursor is a yellow block.
    EXPECT_EQ(adapt(ui::style::fg(palette::YELLOW, ui::BOLD | ui::REVERSED), ColourSupport{8}),
              (Style{3, std::nullopt, ui::REVERSED}));
    // 256 colours: unchanged, and the chips' black is one bold leaves black.
    EXPECT_EQ(adapt(chip, ColourSupport{256}), chip);
    EXPECT_GE(palette::BLACK, 8);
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
