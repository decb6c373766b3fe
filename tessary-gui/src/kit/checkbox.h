// A checkbox whose box, mark and label are painted through the kit.
#pragma once

#include <string_view>

#include "paint.h"
#include "ui.h"

namespace tessary::kit {

// The box and the label both take the click; flips `value` and gives true in
// the frame it was clicked.
bool checkbox(Ui& ui, const char* id, std::string_view text, bool& value,
              const TextStyle& style = body());

} // namespace tessary::kit
