// The statistics screen, read from the profile alone.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kit/colour.h"
#include "kit/ui.h"
#include "progress.h"
#include "standing.h"
#include "tutor.h"

namespace tessary::gui {

// The key-mastery colour of a key, given the profile's median latency.
std::optional<kit::Rgba> key_heat_colour(std::optional<double> median, const Profile& profile,
                                         char32_t key);

// The speeds the chart shows: the last 80 records, oldest first.
std::vector<float> speed_series(const Profile& profile);
// The value at the top of the chart: a tenth above the peak, at least 1.1.
float chart_top(std::span<const float> series);
// The labels of the grid lines at a quarter, half and three quarters.
std::array<std::string, 3> grid_labels(float top);

void speed_chart(kit::Ui& ui, std::span<const float> series, const Profile& profile);
void key_mastery_map(kit::Ui& ui, std::optional<double> median, const Profile& profile);
// The rows come from the course standing, which reads the records once.
void units_practised_table(kit::Ui& ui, const CourseStanding& course);
void weakest_keys_table(kit::Ui& ui, const Profile& profile, double median);

// Drawn inside the central panel; sets `back` when "Back (esc)" is clicked.
void stats_screen(kit::Ui& ui, const Tutor& tutor, bool& back);

} // namespace tessary::gui
