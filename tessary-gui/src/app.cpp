#include "app.h"

#include "views/overview.h"

namespace tessary {

GuiApp GuiApp::create() {
    return create(Tutor::create());
}

GuiApp GuiApp::create(Tutor t) {
    GuiApp app;
    app.tutor = std::move(t);
    app.selection = app.tutor.frontier().value_or(UnitIndex{0, 0});
    app.rng = Rng::from_clock();
    return app;
}

void GuiApp::logic(const kit::FrameInput&) {}

void GuiApp::ui(kit::Ui& ui) {
    gui::LessonsReport report;
    gui::lessons_panel(ui, *this, report);
}

void GuiApp::start_selected() {}
void GuiApp::advance() {}

} // namespace tessary
