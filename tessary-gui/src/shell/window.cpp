/*
 * Opens and closes the program's window through GLFW. Errors reach on_error, which keeps the
 * latest in last_error; open_window moves it into the result when a step fails, and a null handle
 * tells the caller of the failure.
 */
#include "window.h"

namespace tessary::shell {

namespace {

// The library's error callback takes no context of ours.
std::string last_error;

void on_error(int, const char* description) {
    last_error = description ? description : "unknown window system error";
}

std::string or_default(std::string e, const char* fallback) {
    return e.empty() ? std::string(fallback) : e;
}

} // namespace

std::string take_window_error() {
    std::string e = std::move(last_error);
    // A moved-from string holds an unspecified value, so it is emptied here lest an old error show
    // up again.
    last_error.clear();
    return e;
}

Window open_window() {
    Window w;
    // Set before glfwInit, so that a failure to start is described too.
    glfwSetErrorCallback(on_error);
    if (!glfwInit()) {
        w.error = or_default(take_window_error(), "the window system could not be started");
        return w;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 2);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, "Tessary");
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, "Tessary");
    // Shown once its size limits are set, so that a window manager reads
    // them when it maps the window.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    w.handle = glfwCreateWindow(WINDOW_WIDTH, WINDOW_HEIGHT, "Tessary", nullptr, nullptr);
    if (!w.handle) {
        w.error = or_default(take_window_error(), "the window could not be created");
        // The caller gets no handle to close, so the library is ended here.
        glfwTerminate();
        return w;
    }
    glfwSetWindowSizeLimits(w.handle, MIN_WIDTH, MIN_HEIGHT, GLFW_DONT_CARE, GLFW_DONT_CARE);
    glfwShowWindow(w.handle);
    glfwMakeContextCurrent(w.handle);
    // Applies to the current context, so it has to follow glfwMakeContextCurrent.
    glfwSwapInterval(1);
    return w;
}

void close_window(Window& w) {
    if (w.handle) {
        glfwDestroyWindow(w.handle);
        w.handle = nullptr;
    }
    glfwTerminate();
}

} // namespace tessary::shell
