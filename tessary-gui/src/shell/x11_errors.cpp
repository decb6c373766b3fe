#include "x11_errors.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace tessary::shell {

namespace {

// Xlib's handlers take no context of ours: the first error waits here until
// the loop reads it.
struct Failure {
    bool set = false;
    char text[256] = {};
};
Failure failure;

int on_error(Display* display, XErrorEvent* event) {
    if (!failure.set) {
        char name[160] = {};
        XGetErrorText(display, event->error_code, name, sizeof name);
        std::snprintf(failure.text, sizeof failure.text, "X protocol error: %s (request %d.%d)",
                      name, event->request_code, event->minor_code);
        failure.set = true;
    }
    return 0;
}

// Xlib ends the process when this returns, so it never does.
int on_io_error(Display* display) {
    const char* name = display ? DisplayString(display) : "";
    char text[320];
    const int n =
        std::snprintf(text, sizeof text, "Error: lost the connection to the X server %s\n", name);
    if (n > 0) {
        const ssize_t written = write(STDERR_FILENO, text, std::strlen(text));
        (void)written;
    }
    _exit(1);
}

} // namespace

void install_x11_handlers() {
    XSetErrorHandler(on_error);
    XSetIOErrorHandler(on_io_error);
}

std::optional<std::string> x11_failure() {
    if (!failure.set) {
        return std::nullopt;
    }
    return std::string(failure.text);
}

} // namespace tessary::shell
