// The statistics screen, read from the profile alone.
#pragma once

#include <optional>

#include "kit/colour.h"
#include "kit/ui.h"
#include "progress.h"
#include "tutor.h"

namespace tessary::gui {

// The key-mastery colour of a key, given the profile's median latency.
std::optional<kit::Rgba> key_heat_colour(std::optional<double> median, const Profile& profile,
                                         char32_t key);

// Drawn inside the central panel; sets `back` when "Back (esc)" is clicked.
void stats_screen(kit::Ui& ui, const Tutor& tutor, bool& back);

} // namespace tessary::gui
