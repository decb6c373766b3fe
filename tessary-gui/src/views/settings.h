// The settings window's contents.
#pragma once

#include "config.h"
#include "kit/ui.h"

namespace tessary::gui {

// Three checkboxes over the config's booleans; `changed` when any flipped.
void settings_contents(kit::Ui& ui, Config& config, bool& changed);

} // namespace tessary::gui
