/*
 * Draws the settings window's body from a table that ties each checkbox to a boolean of the
 * config, then shows where the config and the progress are kept. A click edits the caller's config
 * in place and raises `changed`. Nothing is written to disk here, so saving is up to the caller.
 */
#include "views/settings.h"

#include <fmt/format.h>

#include "kit/checkbox.h"
#include "kit/column.h"
#include "kit/paint.h"
#include "progress.h"
#include "views/palette.h"

namespace tessary::gui {

namespace {

struct Setting {
    const char* id;
    const char* label;
    const char* explanation;
    bool Config::*value;
};

constexpr Setting SETTINGS[] = {
    {"##allow_skipping", "Allow skipping", "Start any unit without finishing the ones before it.",
     &Config::allow_skipping},
    {"##show_keyboard", "Show keyboard", "Draw the on-screen keyboard while typing.",
     &Config::show_keyboard},
    {"##show_fingers", "Finger colours", "Colour each key by the finger that presses it.",
     &Config::show_fingers},
};

} // namespace

void settings_contents(kit::Ui& ui, Config& config, bool& changed) {
    kit::set_content_width(420.0f);
    for (std::size_t i = 0; i < std::size(SETTINGS); ++i) {
        const Setting& s = SETTINGS[i];
        if (i > 0) {
            kit::gap(6.0f);
        }
        // The member pointer picks the config's own field for the row. The flag is raised and not
        // cleared, so a later row can't undo it.
        if (kit::checkbox(ui, s.id, s.label, config.*s.value)) {
            changed = true;
        }
        kit::label(ui, s.explanation, kit::body(GREY), true);
    }
    kit::gap(10.0f);
    // Paths may be long; they wrap rather than widen the window.
    kit::label(ui, fmt::format("Saved to {}", Config::path().string()), kit::sized(12.0f, GREY),
               true);
    kit::label(ui, fmt::format("Progress in {}", Profile::path().string()), kit::sized(12.0f, GREY),
               true);
}

} // namespace tessary::gui
