// The real backend on a pseudo-terminal: set-up, and key input through the
// decoder with the Esc wait.
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support.h"
#include "term/ncurses_backend.h"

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

// The child: opens the backend on its terminal and reports each key press on
// `out`, one line each, until Ctrl+C; or, when `crash`, dies of an uncaught
// exception once the terminal is set up.
[[noreturn]] void child(int out, bool crash, const char* term) {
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
    if (crash) {
        die_of_an_uncaught_exception();
    }
    for (;;) {
        IoResult<bool> ready = backend->poll(50ms);
        if (std::holds_alternative<IoError>(ready)) {
            ::_exit(3);
        }
        if (!std::get<bool>(ready)) {
            continue;
        }
        IoResult<Event> event = backend->read();
        if (std::holds_alternative<IoError>(event)) {
            ::_exit(4);
        }
        if (const Key* k = std::get_if<Key>(&std::get<Event>(event))) {
            std::string line = describe(*k) + "\n";
            (void)!::write(out, line.data(), line.size());
            if (k->code == KeyCode::Char && k->ch == U'c' && k->ctrl()) {
                break;
            }
        }
    }
    backend->restore();
    backend.reset();
    ::_exit(0);
}

class Pty : public ::testing::Test {
  protected:
    void start(bool crash = false, const char* term = "xterm-256color") {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        winsize ws{24, 80, 0, 0};
        pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::close(fds[0]);
            child(fds[1], crash, term);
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
    // Drains what is left of the child's output.
    void drain() {
        char buf[4096];
        for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;) {
            screen_.append(buf, static_cast<std::size_t>(n));
        }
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

TEST_F(Pty, AFatalErrorRestoresTheTerminalFirst) {
    start(true);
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
    start(false, "dumb");
    EXPECT_EQ(next_line(), "error the terminal type \"dumb\" cannot move the cursor");
    EXPECT_EQ(exit_status(), 2);
    EXPECT_TRUE(cooked());
}

} // namespace
} // namespace tessary::term
