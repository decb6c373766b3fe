// The windowed program: its window, the toolkit set up over it, and the loop
// that draws frames until the window is closed.
#pragma once

namespace tessary::shell {

// Gives the exit status: 0 when the window was closed, 1 after a failure of
// the window system (reported on standard error).
int run();

} // namespace tessary::shell
