// The overview: the lessons panel on the left, the unit page on the right.
#pragma once

#include <optional>

#include "app.h"
#include "kit/ui.h"
#include "standing.h"

namespace tessary::gui {

// What the lessons panel reports for the frame to carry out.
struct LessonsReport {
    std::optional<UnitIndex> clicked;
    bool start = false;
};

// Both are drawn from the course standing of `app.tutor`, read once per frame.

// Drawn inside the side panel "lessons".
void lessons_panel(kit::Ui& ui, const GuiApp& app, const CourseStanding& course,
                   LessonsReport& report);
// Drawn inside the central panel; its top buttons change `app.screen` and
// `app.settings_open` themselves. Requests a repaint after 1/30 s.
void unit_page(kit::Ui& ui, GuiApp& app, const CourseStanding& course, bool& start);

} // namespace tessary::gui
