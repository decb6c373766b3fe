/*
 * Passes the frame to the drawing function for the application's current screen. The size check
 * comes first, so a screen drawn from here has at least the minimum width and height.
 */
#include "draw.h"

#include "app.h"
#include "palette.h"
#include "paragraph.h"

namespace tessary::ui {

void draw(Buffer& buf, const Rect& area, const TuiApp& app) {
    // One short side is enough to replace the whole screen with the message, whichever screen is
    // current.
    if (area.width < MIN_WIDTH || area.height < MIN_HEIGHT) {
        render_line(buf, area, Line(std::string(TOO_SMALL), style::fg(palette::RED)),
                    Alignment::Center);
        return;
    }
    switch (app.screen) {
    case Screen::Overview:
        draw_overview(buf, area, app);
        break;
    case Screen::Intro:
        draw_intro(buf, area, app);
        break;
    case Screen::Typing:
        draw_typing(buf, area, app);
        break;
    case Screen::Outcome:
        draw_outcome(buf, area, app);
        break;
    case Screen::Celebrate:
        draw_celebrate(buf, area, app);
        break;
    case Screen::Stats:
        draw_stats(buf, area, app);
        break;
    case Screen::Settings:
        draw_settings(buf, area, app);
        break;
    case Screen::Help:
        draw_help(buf, area, app);
        break;
    }
}

} // namespace tessary::ui
