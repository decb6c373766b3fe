// The floor of any frame under the same OpenGL: a window of the program's
// size that only clears and swaps, paced like the program's loop.
// Usage: tessary-gui-bare-window [frames per second]
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const double rate = argc > 1 ? std::atof(argv[1]) : 30.0;
    if (!glfwInit() || rate <= 0.0) {
        return 1;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 2);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    GLFWwindow* window = glfwCreateWindow(1120, 780, "Bare", nullptr, nullptr);
    if (!window) {
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    double next = glfwGetTime();
    while (!glfwWindowShouldClose(window)) {
        glClearColor(22 / 255.0f, 22 / 255.0f, 29 / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
        next += 1.0 / rate;
        while (glfwGetTime() < next && !glfwWindowShouldClose(window)) {
            glfwWaitEventsTimeout(next - glfwGetTime());
        }
    }
    glfwTerminate();
    return 0;
}
