// The real backend on a pseudo-terminal: set-up, key input through the
// decoder with the Esc wait, and frames sent as only what changed.
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support.h"
#include "term/ncurses_backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>

namespace tessary::term {
namespace {

using namespace std::chrono_literals;

std::string describe(const Key& k) {
    return fmt::format("{} {} {} {}", static_cast<int>(k.code), static_cast<std::uint32_t>(k.ch),
                       k.f, k.mods);
}

[[gnu::noinline]] void throw_boom() {
    throw std::runtime_error("boom");
}

// An exception escaping a noexcept function ends in std::terminate, where no
// test framework can catch it.
void die_of_an_uncaught_exception() noexcept {
    throw_boom();
}

enum class Mode { Keys, Crash, Frames };

void report(int out, const std::string& line) {
    std::string l = line + "\n";
    (void)!::write(out, l.data(), l.size());
}

// Where what ncurses believes the terminal shows differs from `frame`, or "ok".
std::string compare_screen(const ui::Buffer& frame) {
    for (int y = 0; y < frame.area.height; ++y) {
        for (int x = 0; x < frame.area.width; ++x) {
            const ui::Cell& cell = frame.at(x, y);
            if (cell.symbol == 0) {
                continue;
            }
            cchar_t cc{};
            wchar_t text[CCHARW_MAX + 1] = {};
            attr_t attrs = 0;
            short short_pair = 0;
            int pair = 0;
            if (mvwin_wch(curscr, y, x, &cc) == ERR ||
                getcchar(&cc, text, &attrs, &short_pair, &pair) == ERR) {
                return fmt::format("unreadable at {},{}", x, y);
            }
            int fg = -1;
            int bg = -1;
            extended_pair_content(pair, &fg, &bg);
            const int want_fg = cell.style.fg ? *cell.style.fg : -1;
            const int want_bg = cell.style.bg ? *cell.style.bg : -1;
            const bool bold = (attrs & WA_BOLD) != 0;
            if (static_cast<char32_t>(text[0]) != cell.symbol || fg != want_fg || bg != want_bg ||
                bold != ((cell.style.modifiers & ui::BOLD) != 0)) {
                return fmt::format("at {},{}: {:x} {} {} {}, want {:x} {} {} {}", x, y,
                                   static_cast<std::uint32_t>(text[0]), fg, bg, bold,
                                   static_cast<std::uint32_t>(cell.symbol), want_fg, want_bg,
                                   (cell.style.modifiers & ui::BOLD) != 0);
            }
        }
    }
    return "ok";
}

// Frames for the child to show: letters, colours, a wide character, a cell in
// the last column.
ui::Buffer first_frame() {
    ui::Buffer f = ui::Buffer::blank(ui::Rect{0, 0, 80, 24});
    f.put_text(0, 0, "Tessary 日本 abc", ui::style::fg(220, ui::BOLD), 80);
    f.put_text(5, 10, "hello", ui::style::on(0, 114), 80);
    f.put(79, 5, U'x', ui::style::fg(203));
    return f;
}

ui::Buffer second_frame() {
    ui::Buffer f = first_frame();
    f.put(2, 0, U'S', ui::style::fg(220, ui::BOLD));             // a letter
    f.set_style(ui::Rect{5, 10, 5, 1}, ui::style::bg(203));      // colours alone
    f.put_text(8, 0, "x日本", ui::style::fg(220, ui::BOLD), 80); // the wide ones moved
    f.clear(ui::Rect{79, 5, 1, 1});
    return f;
}

// Waits for one key press on the backend.
bool await_key(NcursesBackend& backend) {
    for (;;) {
        IoResult<bool> ready = backend.poll(50ms);
        if (std::holds_alternative<IoError>(ready)) {
            return false;
        }
        if (!std::get<bool>(ready)) {
            continue;
        }
        IoResult<Event> event = backend.read();
        if (std::holds_alternative<IoError>(event)) {
            return false;
        }
        if (std::holds_alternative<Key>(std::get<Event>(event))) {
            return true;
        }
    }
}

// Shows a frame after another, each compared with what ncurses holds for the
// terminal: a change of letters, colours and wide characters; the same frame
// again once the parent says go; then, on the next go, a frame of a new size.
void show_frames(int out, NcursesBackend& backend) {
    const ui::Buffer a = first_frame();
    backend.show(a);
    report(out, "first " + compare_screen(a));
    const ui::Buffer b = second_frame();
    backend.show(b);
    report(out, "second " + compare_screen(b));
    if (!await_key(backend)) {
        ::_exit(3);
    }
    backend.show(b);
    backend.show(b);
    report(out, "same " + compare_screen(b));
    if (!await_key(backend)) {
        ::_exit(3);
    }
    winsize ws{30, 100, 0, 0};
    ::ioctl(1, TIOCSWINSZ, &ws);
    IoResult<Size> size = backend.size();
    ui::Buffer c = ui::Buffer::blank(ui::Rect{0, 0, 100, 30});
    if (const Size* s = std::get_if<Size>(&size)) {
        c = ui::Buffer::blank(ui::Rect{0, 0, s->width, s->height});
    }
    c.put_text(0, 0, "Tessary 日本 abc", ui::style::fg(220, ui::BOLD), 100);
    c.put_text(90, 29, "corner", ui::style::fg(114), 100);
    backend.show(c);
    report(out, fmt::format("resized {}x{} ", c.area.width, c.area.height) + compare_screen(c));
}

// Reports each key press on `out`, one line each, until Ctrl+C.
void report_keys(int out, NcursesBackend& backend) {
    for (;;) {
        IoResult<bool> ready = backend.poll(50ms);
        if (std::holds_alternative<IoError>(ready)) {
            ::_exit(3);
        }
        if (!std::get<bool>(ready)) {
            continue;
        }
        IoResult<Event> event = backend.read();
        if (std::holds_alternative<IoError>(event)) {
            ::_exit(4);
        }
        if (const Key* k = std::get_if<Key>(&std::get<Event>(event))) {
            std::string line = describe(*k) + "\n";
            (void)!::write(out, line.data(), line.size());
            if (k->code == KeyCode::Char && k->ch == U'c' && k->ctrl()) {
                return;
            }
        }
    }
}

// The child: opens the backend on its terminal of type `term`, then by
// `mode` reports each key press on `out`, one line each, until Ctrl+C; or
// dies of an uncaught exception once the terminal is set up; or shows frames.
[[noreturn]] void child(int out, Mode mode, const char* term) {
    const rlimit no_core{0, 0}; // the signals that dump one
    ::setrlimit(RLIMIT_CORE, &no_core);
    ::setenv("TERM", term, 1);
    auto opened = NcursesBackend::open();
    if (auto* e = std::get_if<IoError>(&opened)) {
        std::string line = "error " + e->description + "\n";
        (void)!::write(out, line.data(), line.size());
        ::_exit(2);
    }
    auto& backend = std::get<std::unique_ptr<NcursesBackend>>(opened);
    (void)!::write(out, "ready\n", 6);
    if (mode == Mode::Crash) {
        die_of_an_uncaught_exception();
    }
    if (mode == Mode::Frames) {
        show_frames(out, *backend);
    } else {
        report_keys(out, *backend);
    }
    backend->restore();
    backend.reset();
    ::_exit(0);
}

class Pty : public ::testing::Test {
  protected:
    void start(Mode mode = Mode::Keys, const char* term = "xterm-256color") {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        winsize ws{24, 80, 0, 0};
        pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::close(fds[0]);
            child(fds[1], mode, term);
        }
        ::close(fds[1]);
        reports_ = fds[0];
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
    }
    void TearDown() override { stop(); }
    // Ends the child if it still runs and closes its terminal, so that
    // another can start.
    void stop() {
        if (pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
            }
            pid_ = -1;
        }
        for (int* fd : {&master_, &reports_}) {
            if (*fd >= 0) {
                ::close(*fd);
                *fd = -1;
            }
        }
        pending_.clear();
        screen_.clear();
    }
    // The next report line, draining the child's screen output meanwhile.
    std::string next_line(std::chrono::milliseconds timeout = 3000ms) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            std::size_t nl = pending_.find('\n');
            if (nl != std::string::npos) {
                std::string line = pending_.substr(0, nl);
                pending_.erase(0, nl + 1);
                return line;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                return "timeout";
            }
            pollfd p[2] = {{reports_, POLLIN, 0}, {master_, POLLIN, 0}};
            ::poll(p, 2, static_cast<int>(left.count()));
            char buf[4096];
            if (p[1].revents & POLLIN) {
                ssize_t n = ::read(master_, buf, sizeof buf);
                if (n > 0) {
                    screen_.append(buf, static_cast<std::size_t>(n));
                }
            }
            if (p[0].revents & (POLLIN | POLLHUP)) {
                ssize_t n = ::read(reports_, buf, sizeof buf);
                if (n <= 0) {
                    return "closed";
                }
                pending_.append(buf, static_cast<std::size_t>(n));
            }
        }
    }
    // Reads what the child writes to its terminal until it has been quiet
    // for `quiet`.
    void drain(std::chrono::milliseconds quiet = 300ms) {
        for (;;) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(quiet.count())) <= 0) {
                return;
            }
            char buf[4096];
            ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) {
                return;
            }
            screen_.append(buf, static_cast<std::size_t>(n));
        }
    }
    void send(std::string_view bytes) { test::type_into(master_, bytes); }
    int exit_status() { return test::wait_exit(pid_); }
    // How the child ended; one still running after 3 s is killed.
    int wait_status() {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 3s;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        pid_ = -1;
        return status;
    }
    // Whether the child's terminal is back in its cooked mode with echo.
    bool cooked() const {
        termios now{};
        return ::tcgetattr(master_, &now) == 0 && (now.c_lflag & ICANON) && (now.c_lflag & ECHO);
    }
    pid_t pid_ = -1;
    int master_ = -1;
    int reports_ = -1;
    std::string pending_;
    std::string screen_; // what the child wrote to its terminal
};

TEST_F(Pty, KeysArriveDecodedAndALoneEscWaitsItsTurn) {
    start();
    ASSERT_EQ(next_line(), "ready");
    const auto k = [](Key key) { return describe(key); };

    // A lone Esc is reported once the wait has passed without more bytes.
    auto sent = std::chrono::steady_clock::now();
    send("\x1b");
    EXPECT_EQ(next_line(), k(Key::of(KeyCode::Esc)));
    EXPECT_GE(std::chrono::steady_clock::now() - sent, ESC_WAIT);
    // Esc and a key together are Alt with that key.
    send("\x1bx");
    EXPECT_EQ(next_line(), k(Key::character(U'x', ALT)));
    send("\x1bOP\x1b[1;5A\x7f\x08\r");
    EXPECT_EQ(next_line(), k(Key::function(1)));
    EXPECT_EQ(next_line(), k(Key::of(KeyCode::Up, CTRL)));
    EXPECT_EQ(next_line(), k(Key::of(KeyCode::Backspace)));
    EXPECT_EQ(next_line(), k(Key::character(U'h', CTRL)));
    EXPECT_EQ(next_line(), k(Key::of(KeyCode::Enter)));
    send("é");
    EXPECT_EQ(next_line(), k(Key::character(U'é')));
    // In raw mode Ctrl+C is a key like any other.
    send("\x03");
    EXPECT_EQ(next_line(), k(Key::character(U'c', CTRL)));
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(Pty, FramesSendOnlyWhatChangedAndTheTerminalHoldsTheLast) {
    start(Mode::Frames);
    ASSERT_EQ(next_line(), "ready");
    EXPECT_EQ(next_line(), "first ok");
    EXPECT_EQ(next_line(), "second ok");
    drain();
    const std::size_t sent = screen_.size();
    send("g");
    EXPECT_EQ(next_line(), "same ok");
    drain();
    EXPECT_EQ(screen_.size(), sent) << "the same frame again wrote to the terminal";
    send("g");
    EXPECT_EQ(next_line(), "resized 100x30 ok");
    EXPECT_EQ(exit_status(), 0);
}

TEST_F(Pty, AFatalErrorRestoresTheTerminalFirst) {
    start(Mode::Crash);
    ASSERT_EQ(next_line(), "ready");
    EXPECT_EQ(next_line(), "closed");
    EXPECT_EQ(exit_status(), 101);
    drain();
    const std::size_t entered = screen_.find("\x1b[?1049h");
    const std::size_t left = screen_.rfind("\x1b[?1049l");
    const std::size_t report = screen_.find("fatal error: boom");
    ASSERT_NE(entered, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    ASSERT_NE(report, std::string::npos);
    EXPECT_LT(entered, left);
    EXPECT_LT(left, report); // the normal screen is back before the report
    EXPECT_TRUE(cooked());
}

// Every signal that ends the program puts the terminal back first, and still
// ends it as that signal.
TEST_F(Pty, AFatalSignalRestoresTheTerminalFirst) {
    for (int sig :
         {SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGALRM, SIGTERM, SIGINT, SIGSEGV, SIGRTMIN + 1}) {
        SCOPED_TRACE(sig);
        start();
        ASSERT_EQ(next_line(), "ready");
        ASSERT_FALSE(cooked());
        screen_.clear();
        ASSERT_EQ(::kill(pid_, sig), 0);
        const int status = wait_status();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << status;
        drain();
        EXPECT_NE(screen_.find("\x1b[?1049l"), std::string::npos); // the normal screen
        EXPECT_NE(screen_.find("\x1b[?25h"), std::string::npos);   // the cursor
        EXPECT_TRUE(cooked());
        stop();
    }
}

TEST_F(Pty, ATerminalThatCannotMoveTheCursorIsRefused) {
    start(Mode::Keys, "dumb");
    EXPECT_EQ(next_line(), "error the terminal type \"dumb\" cannot move the cursor");
    EXPECT_EQ(exit_status(), 2);
    EXPECT_TRUE(cooked());
}

} // namespace
} // namespace tessary::term
