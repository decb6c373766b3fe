#include "ncurses_backend.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>
#include <term.h>

namespace tessary::term {

namespace {

// The one piece of mutable state outside the application record. A fatal
// error ends in a handler (std::terminate, a crash signal) that nothing can
// pass arguments to, so what it needs to put the terminal back lives here:
// the terminal settings from before raw mode and the bytes that reset the
// attributes, show the cursor and leave the alternate screen. It is filled
// while the terminal is set up, cleared when it is restored, and only read
// by the handlers.
struct FatalHook {
    volatile std::sig_atomic_t armed = 0;
    int in_fd = 0;
    int out_fd = 1;
    termios saved{};
    char reset[256]{};
    std::size_t reset_len = 0;
};

FatalHook hook;

// The terminal's string for a capability, or null when it has none.
const char* capability(const char* name) {
    char* cap = tigetstr(const_cast<char*>(name));
    return cap == reinterpret_cast<char*>(-1) ? nullptr : cap;
}

void append_cap(const char* name) {
    const char* cap = capability(name);
    if (cap == nullptr) {
        return;
    }
    std::size_t n = std::strlen(cap);
    if (hook.reset_len + n <= sizeof hook.reset) {
        std::memcpy(hook.reset + hook.reset_len, cap, n);
        hook.reset_len += n;
    }
}

[[noreturn]] void on_terminate() {
    emergency_restore();
    std::exception_ptr e = std::current_exception();
    try {
        if (e) {
            std::rethrow_exception(e);
        }
        std::fputs("fatal error: terminate called without an exception\n", stderr);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "fatal error: %s\n", ex.what());
    } catch (...) {
        std::fputs("fatal error: unknown exception\n", stderr);
    }
    std::_Exit(101);
}

// Only async-signal-safe calls: the restore writes and sets the terminal,
// and the signal, raised again with its default action, ends the program as
// it would have without us (status, core dump).
extern "C" void on_fatal_signal(int sig) {
    emergency_restore();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void arm(int sig) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) {
        return; // an ignored signal (nohup, a closed pipe let be) ends nothing
    }
    struct sigaction sa {};
    sa.sa_handler = on_fatal_signal;
    sigfillset(&sa.sa_mask); // no second handler between the restore and the end
    sa.sa_flags = SA_RESETHAND;
    sigaction(sig, &sa, nullptr);
}

void install_handlers() {
    std::set_terminate(on_terminate);
    // Every signal whose default action ends the program.
    for (int sig :
         {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGUSR1, SIGSEGV,
          SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS}) {
        arm(sig);
    }
#ifdef __linux__
    for (int sig : {SIGSTKFLT, SIGIO, SIGPWR}) {
        arm(sig);
    }
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) {
        arm(sig);
    }
#endif
}

std::string_view codeset() {
    const char* name = nl_langinfo(CODESET);
    return name == nullptr ? std::string_view() : std::string_view(name);
}

void use_locale() {
    std::setlocale(LC_ALL, "");
    if (plain_ascii(codeset())) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

// The glyphs of the terminal type in the locale; in a locale's own character
// set, each character is looked up once.
Glyphs glyphs_for(std::string_view term) {
    Glyphs g{glyph_set(term, codeset()), {}};
    if (g.set == GlyphSet::Charset) {
        g.has = [known = std::map<char32_t, bool>()](char32_t c) mutable {
            auto [it, added] = known.emplace(c, false);
            if (added) {
                char bytes[MB_LEN_MAX];
                std::mbstate_t state{};
                const wchar_t w = static_cast<wchar_t>(c);
                it->second = std::wcrtomb(bytes, w, &state) != static_cast<std::size_t>(-1) &&
                             ::wcwidth(w) == 1;
            }
            return it->second;
        };
    }
    return g;
}

// The line-drawing character with the cell's attributes and colours.
cchar_t line_char(LineDrawing line, attr_t attrs, int pair) {
    // In the order of LineDrawing; ncurses fills these in once the screen is set up.
    const cchar_t* const wacs[] = {WACS_HLINE,    WACS_HLINE,    WACS_VLINE,   WACS_ULCORNER,
                                   WACS_URCORNER, WACS_LLCORNER, WACS_LRCORNER};
    wchar_t text[CCHARW_MAX + 1]{};
    attr_t own = 0;
    short ignored = 0;
    getcchar(wacs[static_cast<std::size_t>(line)], text, &own, &ignored, nullptr);
    cchar_t cc{};
    setcchar(&cc, text, own | attrs, 0, &pair);
    return cc;
}

std::string errno_text(int err) {
    return std::strerror(err);
}

attr_t attributes(std::uint8_t modifiers) {
    attr_t a = WA_NORMAL;
    if (modifiers & ui::BOLD) {
        a |= WA_BOLD;
    }
    if (modifiers & ui::ITALIC) {
        a |= WA_ITALIC;
    }
    if (modifiers & ui::UNDERLINED) {
        a |= WA_UNDERLINE;
    }
    if (modifiers & ui::REVERSED) {
        a |= WA_REVERSE;
    }
    if (modifiers & ui::DIM) {
        a |= WA_DIM;
    }
    return a;
}

// Waits up to `timeout` for input bytes.
IoResult<bool> wait_input(int fd, std::chrono::nanoseconds timeout) {
    pollfd p{fd, POLLIN, 0};
    auto secs = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    timespec ts{static_cast<time_t>(secs.count()), static_cast<long>((timeout - secs).count())};
    int r = ::ppoll(&p, 1, &ts, nullptr);
    if (r < 0) {
        if (errno == EINTR) {
            return false; // a signal such as a size change; the next pass redraws
        }
        return IoError{errno_text(errno)};
    }
    if (r == 0) {
        return false;
    }
    if (p.revents & POLLNVAL) {
        return IoError{"the terminal input is not open"};
    }
    return true; // input, or a hang-up that the read will report
}

} // namespace

void emergency_restore() {
    if (!hook.armed) {
        return;
    }
    hook.armed = 0;
    if (hook.reset_len > 0) {
        ssize_t ignored = ::write(hook.out_fd, hook.reset, hook.reset_len);
        (void)ignored;
    }
    ::tcsetattr(hook.in_fd, TCSANOW, &hook.saved);
}

std::variant<std::unique_ptr<NcursesBackend>, IoError> NcursesBackend::open() {
    use_locale();
    std::unique_ptr<NcursesBackend> b(new NcursesBackend());
    if (!::isatty(b->in_fd_)) {
        return IoError{"standard input is not a terminal"};
    }
    if (!::isatty(b->out_fd_)) {
        return IoError{"standard output is not a terminal"};
    }
    termios saved{};
    if (::tcgetattr(b->in_fd_, &saved) != 0) {
        return IoError{errno_text(errno)};
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        return IoError{"TERM is not set"};
    }
    int status = 0;
    if (setupterm(term, b->out_fd_, &status) != OK) {
        if (status == -1) {
            return IoError{"the terminfo database could not be found"};
        }
        return IoError{fmt::format("unknown terminal type \"{}\"", term)};
    }
    // Without cursor addressing (a dumb terminal) every row would run into one line.
    if (capability("cup") == nullptr) {
        del_curterm(cur_term);
        return IoError{fmt::format("the terminal type \"{}\" cannot move the cursor", term)};
    }
    hook.in_fd = b->in_fd_;
    hook.out_fd = b->out_fd_;
    hook.saved = saved;
    hook.reset_len = 0;
    append_cap("sgr0");
    append_cap("cnorm");
    append_cap("rmcup");
    del_curterm(cur_term);

    install_handlers();
    hook.armed = 1;
    b->screen_ = newterm(term, stdout, stdin);
    if (b->screen_ == nullptr) {
        emergency_restore();
        return IoError{fmt::format("cannot set up terminal type \"{}\"", term)};
    }
    set_term(b->screen_);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    typeahead(-1);
    leaveok(stdscr, TRUE);
    b->cursor_hidden_ = curs_set(0) != ERR;
    // Until the screen has been left and resumed once, ncurses flushes its
    // output after every cursor movement: a write for each changed line of a
    // frame. Leave and resume now, before anything is drawn, so that each
    // frame goes out in one write.
    endwin();
    doupdate();

    const char* no_color = std::getenv("NO_COLOR");
    bool colours_off = no_color != nullptr && *no_color != '\0';
    b->kind_.colours.colours = 0;
    if (!colours_off && has_colors() && start_color() == OK) {
        b->default_colours_ = use_default_colors() == OK;
        b->kind_.colours.colours = COLORS >= 256 ? 256 : COLORS;
    }
    b->kind_.glyphs = glyphs_for(term);
    return b;
}

NcursesBackend::~NcursesBackend() {
    restore();
    if (cursor_hidden_) {
        if (const char* cnorm = capability("cnorm")) {
            std::size_t n = std::strlen(cnorm);
            if (::write(out_fd_, cnorm, n) != static_cast<ssize_t>(n)) {
                std::fprintf(stderr, "Failed to show the cursor: %s\n", errno_text(errno).c_str());
            }
        }
    }
    if (screen_ != nullptr) {
        delscreen(screen_);
    }
}

void NcursesBackend::restore() {
    if (restored_) {
        return;
    }
    restored_ = true;
    termios saved = hook.saved;
    hook.armed = 0;
    if (screen_ == nullptr) {
        return;
    }
    if (endwin() == ERR) {
        std::fputs("Failed to restore terminal: the screen could not be left\n", stderr);
        return;
    }
    if (::tcsetattr(in_fd_, TCSADRAIN, &saved) != 0) {
        std::fprintf(stderr, "Failed to restore terminal: %s\n", errno_text(errno).c_str());
    }
}

IoResult<Size> NcursesBackend::size() {
    winsize ws{};
    if (::ioctl(out_fd_, TIOCGWINSZ, &ws) != 0) {
        return IoError{errno_text(errno)};
    }
    if (ws.ws_col == 0 || ws.ws_row == 0) {
        return Size{COLS, LINES};
    }
    return Size{ws.ws_col, ws.ws_row};
}

int NcursesBackend::pair_for(int fg, int bg) {
    if (!default_colours_) {
        fg = fg < 0 ? 7 : fg;
        bg = bg < 0 ? 0 : bg;
    }
    if (fg < 0 && bg < 0) {
        return 0;
    }
    auto it = pairs_.find({fg, bg});
    if (it != pairs_.end()) {
        return it->second;
    }
    if (next_pair_ >= COLOR_PAIRS || init_extended_pair(next_pair_, fg, bg) != OK) {
        return 0;
    }
    pairs_.emplace(std::make_pair(fg, bg), next_pair_);
    return next_pair_++;
}

std::optional<IoError> NcursesBackend::show(const ui::Buffer& frame) {
    const int w = frame.area.width;
    const int h = frame.area.height;
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    if (diff_.shown.area != frame.area) {
        if (w != COLS || h != LINES) {
            resize_term(h, w);
        }
        clearok(curscr, TRUE);
    }
    if (shown_colours_ != kind_.colours) {
        diff_.forget();
        shown_colours_ = kind_.colours;
    }
    const std::vector<Run>& runs = diff_.update(frame);
    if (runs.empty()) {
        return std::nullopt; // the terminal shows this frame already
    }
    // Cells go to ncurses in pieces from a fixed array, so showing a frame
    // allocates nothing.
    cchar_t piece[128];
    for (const Run& run : runs) {
        if (run.y >= LINES) {
            break;
        }
        const int end = std::min(run.end, COLS);
        const auto shown_at = [&](int x) {
            return present(frame.at(frame.area.x + x, frame.area.y + run.y), kind_);
        };
        int x = run.x;
        while (x < end) {
            int at = x;
            int n = 0;
            for (; x < end && n < static_cast<int>(std::size(piece)); ++x) {
                const Shown shown = shown_at(x);
                if (shown.symbol == 0) {
                    continue; // drawn with the wide character before it
                }
                if (n == 0) {
                    at = x; // a piece never starts on the right half of a wide character
                }
                const ui::Style& s = shown.style;
                int pair = s.fg || s.bg ? pair_for(s.fg ? *s.fg : -1, s.bg ? *s.bg : -1) : 0;
                if (shown.line != LineDrawing::None) {
                    piece[n++] = line_char(shown.line, attributes(s.modifiers), pair);
                    continue;
                }
                wchar_t text[2] = {static_cast<wchar_t>(shown.symbol), L'\0'};
                setcchar(&piece[n++], text, attributes(s.modifiers), 0, &pair);
            }
            if (n > 0) {
                mvwadd_wchnstr(stdscr, run.y, at, piece, n);
            }
        }
    }
    wnoutrefresh(stdscr);
    if (doupdate() == ERR) {
        diff_.forget();
        return IoError{"the screen could not be updated"};
    }
    return std::nullopt;
}

std::optional<IoError> NcursesBackend::read_some() {
    char bytes[4096];
    ssize_t n = ::read(in_fd_, bytes, sizeof bytes);
    if (n > 0) {
        decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(n)));
        return std::nullopt;
    }
    if (n == 0) {
        return IoError{"the terminal closed its input"};
    }
    if (errno == EINTR || errno == EAGAIN) {
        return std::nullopt;
    }
    return IoError{errno_text(errno)};
}

IoResult<bool> NcursesBackend::poll(std::chrono::nanoseconds timeout) {
    if (!decoder_.ready.empty()) {
        return true;
    }
    if (decoder_.waiting()) {
        // A lone Esc or a sequence cut short: once the wait is over without
        // more bytes, take it as it stands.
        IoResult<bool> more =
            wait_input(in_fd_, std::min<std::chrono::nanoseconds>(timeout, ESC_WAIT));
        if (std::holds_alternative<IoError>(more) || std::get<bool>(more)) {
            return more;
        }
        decoder_.flush();
        return !decoder_.ready.empty();
    }
    return wait_input(in_fd_, timeout);
}

IoResult<Event> NcursesBackend::read() {
    if (std::optional<Event> e = decoder_.next()) {
        return *e;
    }
    if (std::optional<IoError> err = read_some()) {
        return *err;
    }
    while (decoder_.ready.empty() && decoder_.waiting()) {
        IoResult<bool> more = wait_input(in_fd_, ESC_WAIT);
        if (const IoError* err = std::get_if<IoError>(&more)) {
            return *err;
        }
        if (!std::get<bool>(more)) {
            decoder_.flush();
            break;
        }
        if (std::optional<IoError> err = read_some()) {
            return *err;
        }
    }
    if (std::optional<Event> e = decoder_.next()) {
        return *e;
    }
    return Event{OtherEvent{}};
}

} // namespace tessary::term
