// The settings and help boxes: their rows, the cursor bar, the toggles as the
// key handling applies them, and the paths of the two files.
#include <gtest/gtest.h>

#include "support.h"
#include "ui/layout.h"
#include "ui/palette.h"

namespace tessary {
namespace {

using term::Key;
using term::KeyCode;
using test::find;
using test::render;
using test::shows;
using test::style_of;
using ui::Buffer;
using ui::Rect;
namespace palette = ui::palette;
namespace style = ui::style;

// The text of every inner row of a panel box, blanks at the right dropped.
std::vector<std::string> inner_rows(const Buffer& buf, const Rect& box) {
    // One string per row between the top and bottom border, so index 0 is the row at box.y + 1 and
    // a box 16 high gives 14 strings.
    std::vector<std::string> out;
    for (int y = box.y + 1; y < box.bottom() - 1; ++y) {
        std::vector<char32_t> row;
        // Two columns go at each side, the border and the cell next to it, so a box 66 wide is
        // read as 62 columns.
        for (int x = box.x + 2; x < box.right() - 2; ++x) {
            // Cells whose symbol is 0 add nothing to the text, so a string index equals a column
            // offset only while a row has none of them.
            if (buf.at(x, y).symbol != 0) {
                row.push_back(buf.at(x, y).symbol);
            }
        }
        std::string text = utf8::encode(row);
        // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased and the row compares equal to "".
        text.erase(text.find_last_not_of(' ') + 1);
        out.push_back(text);
    }
    return out;
}

// Fixture for both boxes. TempHome sets the environment in SetUp, before the test body runs, so
// the settings and profile files land in a fresh folder and one test's saves can't reach the next.
class Boxes : public test::TempHome {
  protected:
    // Sets the screen directly instead of reaching it by keys, so these tests don't depend on how
    // the other screens lead here.
    TuiApp app(Screen screen) {
        TuiApp a = TuiApp::create(Tutor{});
        a.screen = screen;
        return a;
    }
    // Asked anew on each call, because the folder name differs from test to test and the path
    // can't be a constant.
    std::string config_path() const { return Config::path().string(); }
    std::string profile_path() const { return Profile::path().string(); }
};

// Compared as a whole style, so a cell counts as part of the bar only when both colours and the
// bold match.
const ui::Style BAR = style::on(palette::BLACK, palette::YELLOW, ui::BOLD);
const ui::Style GREY = style::fg(palette::GREY);

TEST_F(Boxes, SettingsWithTheDefaults) {
    const TuiApp a = app(Screen::Settings);
    // The real settings file in the scratch data folder; 53 characters, so
    // "Saved to" and the path just fill the 62 inner columns at 80, and wrap
    // at the 56 of a 60-column terminal.
    ASSERT_EQ(config_path(), dir_.string() + "/data/tessary/config.toml");
    // 28 characters of scratch folder plus 25 of "/data/tessary/config.toml". With the 9 of "Saved
    // to " that makes 62. A longer folder pattern in TempHome would move the line break and upset
    // the rows expected below.
    ASSERT_EQ(config_path().size(), 53u);
    struct Case {
        int w, h;
        Rect box;
        std::vector<std::string> rows;
    };
    // The box is centred: (80 - 66) / 2 = 7 and (24 - 16) / 2 = 4. At 60 x 16 it fills the
    // terminal. Each list has 14 rows, the blank ones at the end included, since inner_rows
    // returns them too.
    const std::vector<Case> cases = {
        {80,
         24,
         {7, 4, 66, 16},
         {" [ ] Allow skipping", "     Start any unit without finishing the ones before it.",
          " [x] Show keyboard", "     Draw the on-screen keyboard while typing.",
          " [x] Finger colours", "     Colour each key by the finger that presses it.", "",
          "Saved to " + config_path(), "", "Space toggle   Esc back", "", "", "", ""}},
        {60,
         16,
         {0, 0, 60, 16},
         // The long description wraps evenly: no word is left alone.
         {" [ ] Allow skipping", "     Start any unit without", "finishing the ones before it.",
          " [x] Show keyboard", "     Draw the on-screen keyboard while typing.",
          " [x] Finger colours", "     Colour each key by the finger that presses it.", "",
          "Saved to", config_path(), "", "Space toggle   Esc back", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Buffer buf = render(a, c.w, c.h);
        // The match starts at the corner character, so this pins the top left of the box; the next
        // check pins the bottom right, and the two together fix its size.
        EXPECT_EQ(find(buf, "┌ Settings ─"), std::make_pair(c.box.x, c.box.y));
        EXPECT_EQ(buf.at(c.box.right() - 1, c.box.bottom() - 1).symbol, U'┘');
        EXPECT_EQ(inner_rows(buf, c.box), c.rows);
        // The bar on row 0 covers its 25 columns exactly.
        const int x = c.box.x + 2;
        const int y = c.box.y + 1;
        for (int i = 0; i < 25; ++i) {
            // The label " [ ] Allow skipping" is 19 characters long, so the bar must run on over 6
            // blank cells after it.
            EXPECT_EQ(buf.at(x + i, y).style, BAR) << i;
        }
        // The first column past the bar must be plain, which catches a bar one cell too wide.
        EXPECT_EQ(buf.at(x + 25, y).style, ui::Style{});
        EXPECT_EQ(style_of(buf, " [x] Show keyboard"), ui::Style{});
        EXPECT_EQ(style_of(buf, "     Draw the"), GREY);
        EXPECT_EQ(style_of(buf, "Saved to"), GREY);
        EXPECT_EQ(style_of(buf, config_path()), GREY);
        EXPECT_EQ(style_of(buf, "Space"), style::fg(palette::YELLOW, ui::BOLD));
        EXPECT_EQ(style_of(buf, " toggle"), GREY);
        EXPECT_EQ(style_of(buf, "Esc"), style::fg(palette::YELLOW, ui::BOLD));
        EXPECT_EQ(style_of(buf, " back"), GREY);
    }
}

TEST_F(Boxes, SettingsFollowTheCursorAndTheToggles) {
    TuiApp a = app(Screen::Settings);
    const Rect box{7, 4, 66, 16};
    // The bar's row (0, 1 or 2) and the check marks, as drawn.
    auto state = [&] {
        // Drawn afresh on every call from the app captured by reference, so each call shows the
        // effect of the keys handled since the last one.
        const Buffer buf = render(a, 80, 24);
        std::string marks;
        int bar = -1;
        for (int i = 0; i < 3; ++i) {
            // Every toggle has its description on the row below, so the toggles sit two rows
            // apart: inner rows 0, 2 and 4.
            const int y = box.y + 1 + 2 * i;
            marks += inner_rows(buf, box)[static_cast<std::size_t>(2 * i)].substr(0, 4);
            // Columns 2 and 26 of the box are the first and last of the bar's 25. If no row
            // matches, bar stays -1 and the caller's comparison fails.
            if (buf.at(box.x + 2, y).style == BAR && buf.at(box.x + 26, y).style == BAR) {
                EXPECT_EQ(bar, -1) << "two bars";
                bar = i;
            }
        }
        return std::make_pair(bar, marks);
    };
    EXPECT_EQ(state(), std::make_pair(0, std::string(" [ ] [x] [x]")));

    a.handle_key(Key::of(KeyCode::Up)); // wraps from the first row to the last
    EXPECT_EQ(state(), std::make_pair(2, std::string(" [ ] [x] [x]")));
    a.handle_key(Key::character(U' '));
    EXPECT_EQ(state(), std::make_pair(2, std::string(" [ ] [x] [ ]")));
    // Saved at once, with the flipped value.
    EXPECT_FALSE(Config::load().show_fingers);
    // Saving one toggle must leave the others as they were in the file.
    EXPECT_TRUE(Config::load().show_keyboard);

    a.handle_key(Key::of(KeyCode::Down)); // and from the last to the first
    EXPECT_EQ(state(), std::make_pair(0, std::string(" [ ] [x] [ ]")));
    // Enter flips a toggle just as Space does: it sets row 0, then j moves down to row 1 and Space
    // clears that one.
    a.handle_key(Key::of(KeyCode::Enter));
    a.handle_key(Key::character(U'j'));
    a.handle_key(Key::character(U' '));
    EXPECT_EQ(state(), std::make_pair(1, std::string(" [x] [ ] [ ]")));
    EXPECT_EQ(Config::load(), (Config{true, false, false}));
    a.handle_key(Key::character(U'k'));
    EXPECT_EQ(state(), std::make_pair(0, std::string(" [x] [ ] [ ]")));
}

TEST_F(Boxes, SettingsShowAFailedSaveInPlaceOfWhereTheyAreSaved) {
    TuiApp a = app(Screen::Settings);
    // A folder with something in it now stands at the path of the settings file, and a file can't
    // be renamed over a folder, so the save fails at its last step.
    std::filesystem::create_directories(Config::path() / "inside"); // in the file's way
    a.handle_key(Key::character(U' '));
    ASSERT_TRUE(a.tutor.notice);
    for (auto [w, h] : {std::pair{60, 16}, std::pair{80, 24}}) {
        const Buffer buf = render(a, w, h);
        EXPECT_FALSE(shows(buf, "Saved to")) << w;
        // find looks within single rows, so this also shows that the start of the message isn't
        // broken across two rows, even at 60 columns.
        EXPECT_TRUE(shows(buf, "could not save config: renaming")) << w;
        EXPECT_EQ(style_of(buf, "could not save config"), style::fg(palette::RED)) << w;
        EXPECT_TRUE(shows(buf, "Space toggle   Esc back")) << w;
    }
    // The next save that works says where again.
    std::filesystem::remove_all(Config::path());
    // Another toggle sets off another save, and with the path free again its success must also
    // take the old error off the screen.
    a.handle_key(Key::character(U' '));
    EXPECT_TRUE(shows(render(a, 80, 24), "Saved to " + config_path()));
}

TEST_F(Boxes, HelpShowsEveryLineWhenTheTerminalIsTallEnough) {
    const TuiApp a = app(Screen::Help);
    // This path is 54 characters, one more than the settings path. "Profile: " and the path would
    // need 63 columns, one too many for the 62, hence the separate row below.
    ASSERT_EQ(profile_path(), dir_.string() + "/data/tessary/profile.json");
    // The text wrapped at the 62 inner columns, each paragraph evenly: 18 rows,
    // with the border a box of 20 in the middle of an 80 x 24 terminal.
    const std::vector<std::string> rows = {
        "How it works",
        "",
        "Each unit teaches one key. You meet it, blend it with",
        "the keys you know, type real words with it, then pass a",
        "checkpoint to unlock the next key. Finishing every unit",
        "in a stage earns a badge and opens the next stage.",
        "",
        "Wrong keys turn red; Backspace fixes them.",
        "Accuracy counts every keystroke, so slow down",
        "until it is above 95% and let speed follow.",
        "",
        "Keys",
        "Enter start   Tab new text   Esc back",
        "Ctrl+W delete word   F1 keyboard   F2 finger colours",
        "o settings   s stats   Ctrl+C quit",
        "",
        "Profile:",
        profile_path(),
    };
    const Buffer buf = render(a, 80, 24);
    const Rect box{7, 2, 66, 20};
    EXPECT_EQ(find(buf, "┌ Help ─"), std::make_pair(7, 2));
    // The far corner: 7 + 66 - 1 = 72 and 2 + 20 - 1 = 21.
    EXPECT_EQ(buf.at(72, 21).symbol, U'┘');
    EXPECT_EQ(inner_rows(buf, box), rows);
    EXPECT_EQ(style_of(buf, "How it works"), style::mods(ui::BOLD));
    // The search is case-sensitive, so the earlier "keys" inside the paragraphs don't match and
    // the heading is the first hit.
    EXPECT_EQ(style_of(buf, "Keys"), style::mods(ui::BOLD));
    EXPECT_EQ(style_of(buf, "Each unit"), ui::Style{});
    EXPECT_EQ(style_of(buf, "Profile:"), GREY);
    EXPECT_EQ(style_of(buf, profile_path()), GREY);

    // A taller terminal centres the same box; it does not grow past its text.
    const Buffer tall = render(a, 100, 40);
    // (100 - 66) / 2 = 17 and (40 - 20) / 2 = 10.
    EXPECT_EQ(find(tall, "┌ Help ─"), std::make_pair(17, 10));
    EXPECT_EQ(inner_rows(tall, Rect{17, 10, 66, 20}), rows);
}

TEST_F(Boxes, HelpWrapsOnWordsAndLeavesNoWordAloneAtEveryWidth) {
    const TuiApp a = app(Screen::Help);
    const std::vector<std::string> keys = {
        "Enter start",       "Tab new text", "Esc back", "Ctrl+W delete word", "F1 keyboard",
        "F2 finger colours", "o settings",   "s stats",  "Ctrl+C quit",
    };
    // The range spans both sides of 66, the full width of the box: below it the text has fewer
    // columns and must wrap anew, from 66 on only the position changes.
    for (int w = 60; w <= 70; ++w) {
        SCOPED_TRACE(w);
        const Buffer buf = render(a, w, 24);
        const Rect box = ui::centred(buf.area, 66, 20);
        const std::vector<std::string> rows = inner_rows(buf, box);
        // Must stop the test on failure, because the checks below index rows by fixed numbers. It
        // also means that the narrower widths may not add a row.
        ASSERT_EQ(rows.size(), 18u);
        // A row of one word would be an orphan; broken only between words,
        // each paragraph's rows read whole when joined again.
        auto paragraph = [&rows](std::size_t first, std::size_t last) {
            std::string text;
            for (std::size_t r = first; r <= last; ++r) {
                EXPECT_NE(rows[r].find(' '), std::string::npos) << rows[r];
                // inner_rows has dropped the blanks at the right, so one space between rows
                // restores the sentence. A word cut in two would gain a space and fail the
                // comparison.
                text += (text.empty() ? "" : " ") + rows[r];
            }
            return text;
        };
        EXPECT_EQ(paragraph(2, 5),
                  "Each unit teaches one key. You meet it, blend it with the keys you know, type "
                  "real words with it, then pass a checkpoint to unlock the next key. Finishing "
                  "every unit in a stage earns a badge and opens the next stage.");
        EXPECT_EQ(paragraph(7, 9), "Wrong keys turn red; Backspace fixes them. Accuracy counts "
                                   "every keystroke, so slow down until it is above 95% and let "
                                   "speed follow.");
        // Each key stays with what it does.
        for (const std::string& k : keys) {
            bool whole = false;
            // Rows 12 to 14 are the three under the "Keys" heading. A label split over two of them
            // is found in neither, so whole stays false.
            for (std::size_t r = 12; r < 15; ++r) {
                whole = whole || rows[r].find(k) != std::string::npos;
            }
            EXPECT_TRUE(whole) << k;
        }
    }
}

TEST_F(Boxes, HelpOnASixteenRowTerminalDropsItsBlankLines) {
    const TuiApp a = app(Screen::Help);
    for (int w : {60, 80}) {
        SCOPED_TRACE(w);
        // Without them the text takes the 14 rows inside a 16-row box.
        const Buffer buf = render(a, w, 16);
        // The full text is 18 rows, 4 of them blank; 18 - 4 = 14, and the border makes 16.
        const Rect box = ui::centred(buf.area, 66, 16);
        EXPECT_EQ(buf.at(box.x, 0).symbol, U'┌');
        EXPECT_EQ(buf.at(box.x, 15).symbol, U'└');
        const std::vector<std::string> rows = inner_rows(buf, box);
        ASSERT_EQ(rows.size(), 14u);
        EXPECT_EQ(rows[0], "How it works");
        // Only the first sentence, 26 characters, is compared, because the rest of the row depends
        // on the width.
        EXPECT_EQ(rows[1].substr(0, 26), "Each unit teaches one key.");
        // "Keys" was row 11 in the full text; three blank rows above it are gone, so it is now row
        // 8.
        EXPECT_EQ(rows[8], "Keys");
        EXPECT_EQ(rows[11], "o settings   s stats   Ctrl+C quit");
        EXPECT_EQ(rows[12], "Profile:");
        EXPECT_EQ(rows[13], profile_path());
    }
}

TEST_F(Boxes, ClearTheirBoxAndDrawOnlyInsideTheirArea) {
    for (Screen screen : {Screen::Settings, Screen::Help}) {
        const TuiApp a = app(screen);
        for (auto [w, h] : {std::pair{60, 16}, std::pair{61, 17}, std::pair{66, 16},
                            std::pair{80, 16}, std::pair{80, 24}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(screen) << " " << w << "x" << h);
            // The buffer is larger than the area, leaving margins of 5 columns left, 7 right and 3
            // rows above and below. Code that ignores the area's origin or size would mark them.
            Buffer buf = Buffer::blank(Rect{0, 0, w + 12, h + 6});
            const Rect area{5, 3, w, h};
            ui::draw(buf, area, a);
            int drawn = 0;
            for (int y = 0; y < buf.area.height; ++y) {
                for (int x = 0; x < buf.area.width; ++x) {
                    const bool inside =
                        x >= area.x && x < area.right() && y >= area.y && y < area.bottom();
                    if (!inside) {
                        // Stops at the first stray cell instead of reporting each one.
                        ASSERT_EQ(buf.at(x, y), ui::Cell{}) << x << "," << y;
                    } else if (buf.at(x, y).symbol != U' ') {
                        ++drawn;
                    }
                }
            }
            // Drawing nothing would also leave the margins clean, so a fair number of visible
            // cells is required.
            EXPECT_GT(drawn, 100);
        }
        // The box is cleared over whatever lay beneath; nothing around it is.
        Buffer under = Buffer::blank(Rect{0, 0, 80, 24});
        for (ui::Cell& cell : under.cells) {
            cell.symbol = U'#';
        }
        ui::draw(under, under.area, a);
        const Rect box = ui::centred(under.area, 66, screen == Screen::Settings ? 16 : 20);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 80; ++x) {
                const bool inside = x >= box.x && x < box.right() && y >= box.y && y < box.bottom();
                // Checks both directions at once: inside the box no # may be left, outside every #
                // must remain. This relies on neither box having a # in its own text.
                ASSERT_EQ(under.at(x, y).symbol == U'#', !inside) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace tessary
