// The end-to-end tests' hands on the X server, doing what a window manager
// or the learner's screen would:
//   xhelper find TITLE          prints the id of the shown window titled TITLE
//   xhelper close ID            asks the window to close (WM_DELETE_WINDOW)
//   xhelper pixel ID X Y        prints the window's pixel at (X, Y) as "R G B"
//   xhelper count ID R G B [X Y W H]
//                               prints how many of the window's pixels (or of the
//                               W by H rectangle at X, Y) are exactly R G B
//   xhelper shot ID FILE        writes the window's contents as a binary PPM
//   xhelper frames ID SECS      prints how many frames the window showed in SECS seconds
//   xhelper startup X Y R G B PROGRAM
//                               starts PROGRAM and prints, in milliseconds from
//                               the start, when its window was shown and when
//                               its pixel (X, Y) first had the colour R G B,
//                               then its process id and window; leaves it running (status 1
//                               when either has not happened within 20 s)
// Exit status 0 on success, 1 when the window or the pixel is not there,
// 2 on bad use or no display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <sys/types.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int ignore_errors(Display*, XErrorEvent*) {
    return 0;
}

bool has_title(Display* d, Window w, const char* title) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) {
        return false;
    }
    char* name = nullptr;
    const bool same = XFetchName(d, w, &name) && name && std::strcmp(name, title) == 0;
    if (name) {
        XFree(name);
    }
    return same;
}

Window find(Display* d, Window root, const char* title, int depth) {
    Window parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, root, &root, &parent, &children, &n)) {
        return 0;
    }
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i) {
        if (has_title(d, children[i], title)) {
            found = children[i];
        } else if (depth > 0) {
            found = find(d, children[i], title, depth - 1);
        }
    }
    if (children) {
        XFree(children);
    }
    return found;
}

int close(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    return sent ? 0 : 1;
}

XImage* grab(Display* d, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) {
        return nullptr;
    }
    return XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                     AllPlanes, ZPixmap);
}

// 24-bit TrueColor, as the test server runs.
void rgb_at(XImage* img, int x, int y, unsigned char out[3]) {
    const unsigned long p = XGetPixel(img, x, y);
    out[0] = static_cast<unsigned char>((p & img->red_mask) >> 16);
    out[1] = static_cast<unsigned char>((p & img->green_mask) >> 8);
    out[2] = static_cast<unsigned char>(p & img->blue_mask);
}

int pixel(Display* d, Window w, int x, int y) {
    XImage* img = grab(d, w);
    if (!img) {
        return 1;
    }
    int status = 1;
    if (x >= 0 && y >= 0 && x < img->width && y < img->height) {
        unsigned char c[3];
        rgb_at(img, x, y, c);
        std::printf("%d %d %d\n", c[0], c[1], c[2]);
        status = 0;
    }
    XDestroyImage(img);
    return status;
}

struct Area {
    int x = 0;
    int y = 0;
    int w = -1; // -1: the whole window
    int h = -1;
};

int count(Display* d, Window w, const unsigned char want[3], Area area) {
    XImage* img = grab(d, w);
    if (!img) {
        return 1;
    }
    const int x0 = std::max(0, area.x);
    const int y0 = std::max(0, area.y);
    const int x1 = area.w < 0 ? img->width : std::min(img->width, area.x + area.w);
    const int y1 = area.h < 0 ? img->height : std::min(img->height, area.y + area.h);
    long n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            unsigned char c[3];
            rgb_at(img, x, y, c);
            n += std::memcmp(c, want, 3) == 0;
        }
    }
    std::printf("%ld\n", n);
    XDestroyImage(img);
    return 0;
}

int shot(Display* d, Window w, const char* file) {
    XImage* img = grab(d, w);
    if (!img) {
        return 1;
    }
    std::FILE* f = std::fopen(file, "wb");
    if (!f) {
        XDestroyImage(img);
        return 1;
    }
    std::fprintf(f, "P6\n%d %d\n255\n", img->width, img->height);
    for (int y = 0; y < img->height; ++y) {
        for (int x = 0; x < img->width; ++x) {
            unsigned char c[3];
            rgb_at(img, x, y, c);
            std::fwrite(c, 1, 3, f);
        }
    }
    const bool ok = std::fclose(f) == 0;
    XDestroyImage(img);
    return ok ? 0 : 1;
}

double ms_now();

// Each frame the window shows damages it once: count the damage reports,
// taking each as it comes so that the next frame reports again.
int frames(Display* d, Window w, double secs) {
    int event_base = 0;
    int error_base = 0;
    if (!XDamageQueryExtension(d, &event_base, &error_base)) {
        std::fprintf(stderr, "xhelper: no damage extension\n");
        return 2;
    }
    const Damage damage = XDamageCreate(d, w, XDamageReportNonEmpty);
    // A new damage object reports the window's whole contents once.
    XDamageSubtract(d, damage, None, None);
    XSync(d, False);
    while (XPending(d)) {
        XEvent e;
        XNextEvent(d, &e);
    }
    const double end = ms_now() + secs * 1000.0;
    long n = 0;
    while (ms_now() < end) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == event_base + XDamageNotify) {
                ++n;
                XDamageSubtract(d, damage, None, None);
            }
        }
        usleep(1000);
    }
    XDamageDestroy(d, damage);
    std::printf("%ld\n", n);
    return 0;
}

double ms_now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

int startup(Display* d, int x, int y, const unsigned char want[3], char** program) {
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);
    const double start = ms_now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(program[0], program);
        _exit(127);
    }
    constexpr double LIMIT_MS = 20000.0;
    Window shown = 0;
    while (!shown) {
        if (ms_now() - start > LIMIT_MS) {
            return 1;
        }
        if (!XPending(d)) {
            usleep(200);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify) {
            shown = e.xmap.window;
        }
    }
    const double mapped = ms_now() - start;
    for (;;) {
        if (ms_now() - start > LIMIT_MS) {
            return 1;
        }
        XImage* img = XGetImage(d, shown, x, y, 1, 1, AllPlanes, ZPixmap);
        if (img) {
            unsigned char c[3];
            rgb_at(img, 0, 0, c);
            XDestroyImage(img);
            if (std::memcmp(c, want, 3) == 0) {
                break;
            }
        }
        usleep(500);
    }
    std::printf("shown_ms %.1f\nfirst_frame_ms %.1f\npid %d\nwindow 0x%lx\n", mapped,
                ms_now() - start, static_cast<int>(pid), shown);
    return 0;
}

void colour_of(char** rgb, unsigned char out[3]) {
    for (int i = 0; i < 3; ++i) {
        out[i] = static_cast<unsigned char>(std::atoi(rgb[i]));
    }
}

int usage() {
    std::fprintf(stderr,
                 "usage: xhelper find TITLE | close ID | pixel ID X Y | count ID R G B [X Y W H] | "
                 "frames ID SECS | shot ID FILE | startup X Y R G B PROGRAM\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        return usage();
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "xhelper: cannot open display\n");
        return 2;
    }
    // A window that goes away meanwhile is an answer, not a crash.
    XSetErrorHandler(ignore_errors);
    const std::string cmd = argv[1];
    int status = 2;
    if (cmd == "startup" && argc >= 8) {
        unsigned char want[3];
        colour_of(argv + 4, want);
        status = startup(d, std::atoi(argv[2]), std::atoi(argv[3]), want, argv + 7);
    } else if (cmd == "find") {
        const Window w = find(d, DefaultRootWindow(d), argv[2], 2);
        if (w) {
            std::printf("0x%lx\n", w);
        }
        status = w ? 0 : 1;
    } else {
        const Window w = std::strtoul(argv[2], nullptr, 0);
        if (cmd == "close") {
            status = close(d, w);
        } else if (cmd == "pixel" && argc == 5) {
            status = pixel(d, w, std::atoi(argv[3]), std::atoi(argv[4]));
        } else if (cmd == "frames" && argc == 4) {
            status = frames(d, w, std::atof(argv[3]));
        } else if (cmd == "count" && (argc == 6 || argc == 10)) {
            unsigned char want[3];
            colour_of(argv + 3, want);
            Area area;
            if (argc == 10) {
                area = Area{std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]),
                            std::atoi(argv[9])};
            }
            status = count(d, w, want, area);
        } else if (cmd == "shot" && argc == 4) {
            status = shot(d, w, argv[3]);
        } else {
            status = usage();
        }
    }
    XCloseDisplay(d);
    return status;
}
