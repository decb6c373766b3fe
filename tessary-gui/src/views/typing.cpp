#include "views/typing.h"

namespace tessary::gui {

void typing_view(kit::Ui&, const GuiApp&) {}

} // namespace tessary::gui
