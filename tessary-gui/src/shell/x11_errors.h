// X11 failures routed through handlers of ours: Xlib would otherwise end the
// process with its own message on a protocol error or a lost connection.
#pragma once

#include <optional>
#include <string>

namespace tessary::shell {

// Installs both handlers. The windowing library puts Xlib's default
// protocol error handler back after some of its own calls, so the loop calls
// this again each frame (it costs next to nothing).
void install_x11_handlers();

// The first protocol error since start, as a description.
std::optional<std::string> x11_failure();

} // namespace tessary::shell
