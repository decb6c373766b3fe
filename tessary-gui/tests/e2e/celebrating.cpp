// The windowed program started on the celebration of the first stage, over
// the first unit's drill, so that a test sees the celebration in a real
// window without typing a whole stage first.
#include <GLFW/glfw3.h>

#include "app.h"
#include "shell/run.h"

int main() {
    return tessary::shell::run([] {
        tessary::GuiApp app = tessary::GuiApp::create();
        app.start_selected();
        app.screen = tessary::Screen::celebrate(0);
        app.celebration_started = glfwGetTime();
        return app;
    });
}
