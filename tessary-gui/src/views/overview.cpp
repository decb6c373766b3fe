#include "views/overview.h"

#include "kit/paint.h"

namespace tessary::gui {

void lessons_panel(kit::Ui& ui, const GuiApp&, LessonsReport&) {
    kit::label(ui, "Tessary", kit::strong(30));
}
void unit_page(kit::Ui& ui, GuiApp&, bool&) {
    ui.repaint->request(1.0 / 30.0);
}

} // namespace tessary::gui
