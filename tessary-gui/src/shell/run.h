// The windowed program: its window, the toolkit set up over it, and the loop
// that draws frames until the window is closed.
#pragma once

#include <functional>

#include "app.h"

namespace tessary::shell {

// Gives the exit status: 0 when the window was closed, 1 after a failure of
// the window system (reported on standard error).
int run();
// The same with the application record made by `make_app` once the window
// and the toolkit are up (test programs start on a chosen screen).
int run(const std::function<GuiApp()>& make_app);

} // namespace tessary::shell
