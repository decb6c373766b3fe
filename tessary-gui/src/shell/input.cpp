/*
 * Turns the windowing library's callbacks into the frame's input. Each callback finds the
 * collector through the window's user pointer and sets its pending flag, which lets the loop's
 * wait end; the key and text callbacks also append events to the frame, in arrival order. The
 * pointer and window callbacks add no event of their own. key_of, is_modifier and mods_of
 * translate the library's codes for the callbacks.
 */
#include "input.h"

#include "utf8.h"

namespace tessary::shell {

namespace {

// Needs the user pointer set by install_input_callbacks; pointing it at another type would make
// the callbacks here write into the wrong object.
InputCollector& collector_of(GLFWwindow* window) {
    return *static_cast<InputCollector*>(glfwGetWindowUserPointer(window));
}

void mark(GLFWwindow* window) {
    collector_of(window).pending = true;
}

void on_key(GLFWwindow* window, int key, int, int action, int mods) {
    InputCollector& c = collector_of(window);
    // Set before the early return below, so a modifier pressed alone still gets a frame drawn
    // though it adds no event.
    c.pending = true;
    if (is_modifier(key)) {
        return;
    }
    // Auto-repeat acts as a press.
    const kit::Key k = key_of(key);
    c.frame.events.push_back(action == GLFW_RELEASE ? kit::InputEvent::release(k, mods_of(mods))
                                                    : kit::InputEvent::press(k, mods_of(mods)));
}

// Text as the windowing library's plain text: none while Ctrl or Alt is
// held. Super+letter does give text under X11, so the modifiers go with it
// for the logic to tell it apart.
void on_char(GLFWwindow* window, unsigned int codepoint, int mods) {
    InputCollector& c = collector_of(window);
    c.pending = true;
    if (mods & (GLFW_MOD_CONTROL | GLFW_MOD_ALT)) {
        return;
    }
    const auto c32 = static_cast<char32_t>(codepoint);
    // Only Unicode scalar values have a UTF-8 form; a surrogate such as 0xD800 is dropped here,
    // before encoding.
    if (!utf8::is_scalar(c32)) {
        return;
    }
    kit::InputEvent e = kit::InputEvent::typed(utf8::encode(c32));
    e.mods = mods_of(mods);
    c.frame.events.push_back(std::move(e));
}

void on_mouse_button(GLFWwindow* window, int, int, int) {
    mark(window);
}
void on_cursor(GLFWwindow* window, double, double) {
    mark(window);
}
void on_scroll(GLFWwindow* window, double, double) {
    mark(window);
}
void on_enter(GLFWwindow* window, int) {
    mark(window);
}
void on_focus(GLFWwindow* window, int) {
    mark(window);
}
void on_size(GLFWwindow* window, int, int) {
    mark(window);
}
void on_refresh(GLFWwindow* window) {
    mark(window);
}
void on_iconify(GLFWwindow* window, int) {
    mark(window);
}
void on_close(GLFWwindow* window) {
    mark(window);
}

} // namespace

kit::Key key_of(int key) {
    switch (key) {
    case GLFW_KEY_UP:
        return kit::Key::ArrowUp;
    case GLFW_KEY_DOWN:
        return kit::Key::ArrowDown;
    case GLFW_KEY_ESCAPE:
        return kit::Key::Escape;
    case GLFW_KEY_TAB:
        return kit::Key::Tab;
    case GLFW_KEY_BACKSPACE:
        return kit::Key::Backspace;
    case GLFW_KEY_ENTER:
    // Lies inside the keypad range tested below, so without this case it would come out as Letter.
    case GLFW_KEY_KP_ENTER:
        return kit::Key::Enter;
    case GLFW_KEY_SPACE:
        return kit::Key::Space;
    default:
        break;
    }
    // The printable keys of the main block and the keypad (keys are named
    // by their place on a US keyboard, whatever the layout).
    const bool printable = (key > GLFW_KEY_SPACE && key <= GLFW_KEY_GRAVE_ACCENT) ||
                           key == GLFW_KEY_WORLD_1 || key == GLFW_KEY_WORLD_2 ||
                           (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_EQUAL);
    // The library's unknown key, -1, fails every test above and gives Other, as do the function
    // keys.
    return printable ? kit::Key::Letter : kit::Key::Other;
}

bool is_modifier(int key) {
    // The library numbers the left and right modifier keys consecutively; the lock keys lie
    // outside that run and are named one by one.
    return (key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER) ||
           key == GLFW_KEY_CAPS_LOCK || key == GLFW_KEY_NUM_LOCK || key == GLFW_KEY_SCROLL_LOCK;
}

kit::Mods mods_of(int mods) {
    kit::Mods m;
    m.alt = (mods & GLFW_MOD_ALT) != 0;
    m.ctrl = (mods & GLFW_MOD_CONTROL) != 0;
    m.shift = (mods & GLFW_MOD_SHIFT) != 0;
    m.command = (mods & GLFW_MOD_SUPER) != 0;
    return m;
}

void install_input_callbacks(GLFWwindow* window, InputCollector* collector) {
    // Set before the callbacks, which read it without a null check.
    glfwSetWindowUserPointer(window, collector);
    glfwSetKeyCallback(window, on_key);
    glfwSetCharModsCallback(window, on_char);
    glfwSetMouseButtonCallback(window, on_mouse_button);
    glfwSetCursorPosCallback(window, on_cursor);
    glfwSetScrollCallback(window, on_scroll);
    glfwSetCursorEnterCallback(window, on_enter);
    glfwSetWindowFocusCallback(window, on_focus);
    glfwSetFramebufferSizeCallback(window, on_size);
    glfwSetWindowRefreshCallback(window, on_refresh);
    glfwSetWindowIconifyCallback(window, on_iconify);
    glfwSetWindowCloseCallback(window, on_close);
}

} // namespace tessary::shell
