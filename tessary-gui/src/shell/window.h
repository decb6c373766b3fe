// The program's one window with its OpenGL context.
#pragma once

#include <string>

#include <GLFW/glfw3.h>

namespace tessary::shell {

constexpr int WINDOW_WIDTH = 1120;
constexpr int WINDOW_HEIGHT = 780;
constexpr int MIN_WIDTH = 900;
constexpr int MIN_HEIGHT = 640;

struct Window {
    GLFWwindow* handle = nullptr;
    std::string error; // why it could not be opened
};

// Starts the windowing library and opens the window, current for OpenGL;
// the error is the library's description of what failed.
Window open_window();
// Closes the window and ends the windowing library.
void close_window(Window& window);

// The last error the windowing library reported, cleared by the call.
std::string take_window_error();

} // namespace tessary::shell
