#include "views/settings.h"

namespace tessary::gui {

void settings_contents(kit::Ui&, Config&, bool&) {}

} // namespace tessary::gui
