// The typing view: header, live figures, the drill text, next key, keyboard.
#pragma once

#include "app.h"
#include "kit/ui.h"

namespace tessary::gui {

// Fills the window's central panel (its own toolkit window on the background
// level) and requests its repaints; does nothing without a drill.
void typing_view(kit::Ui& ui, const GuiApp& app);

} // namespace tessary::gui
