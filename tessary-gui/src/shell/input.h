// The window's input, collected by callbacks of ours in arrival order into
// the frame's event list. They are installed before the toolkit's backend,
// which chains to them.
#pragma once

#include <GLFW/glfw3.h>

#include "kit/events.h"

namespace tessary::shell {

struct InputCollector {
    kit::FrameInput frame;
    // Anything arrived since the last frame, pointer moves and window
    // changes included: the frame must be drawn.
    bool pending = false;
};

kit::Key key_of(int glfw_key);
// Shift, Ctrl, Alt, Super and the lock keys: held with a key, never keys of
// their own (pressed alone they must not start a drill).
bool is_modifier(int glfw_key);
kit::Mods mods_of(int glfw_mods);

// Installs the callbacks, which write into `collector` (kept alive by the caller).
void install_input_callbacks(GLFWwindow* window, InputCollector* collector);

} // namespace tessary::shell
