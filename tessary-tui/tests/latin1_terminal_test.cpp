// End to end: the real program on a pseudo-terminal in an ISO-8859-1 locale
// made for the test, and the bytes it writes to that terminal.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support.h"

namespace tessary {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string LOCALE = "en_US.ISO-8859-1";

// The output of a shell command, or nothing when it fails.
std::string output_of(const std::string& command) {
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buf[256];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) {
            out.append(buf, n);
        }
        if (::pclose(p) != 0) {
            out.clear();
        }
    }
    return out;
}

class Latin1Terminal : public test::TempHome {
  protected:
    void SetUp() override {
        test::TempHome::SetUp();
        locales_ = dir_ / "locales";
        fs::create_directories(locales_);
        // The test's own compiled locale: the system need not have one.
        const std::string env = "LOCPATH='" + locales_.string() + "' LC_ALL='" + LOCALE + "' ";
        output_of("localedef -i en_US -f ISO-8859-1 '" + (locales_ / LOCALE).string() +
                  "' >/dev/null 2>&1; echo done");
        if (output_of(env + "locale charmap 2>/dev/null") != "ISO-8859-1\n") {
            GTEST_SKIP() << "no ISO-8859-1 locale could be made: localedef needs the locale "
                            "sources of the Debian package \"locales\" (/usr/share/i18n)";
        }
    }
    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) {
            ::close(master_);
        }
        test::TempHome::TearDown();
    }

    void start() {
        winsize ws{24, 80, 0, 0};
        pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            ::unsetenv("LC_ALL");
            ::unsetenv("LC_CTYPE");
            ::unsetenv("NO_COLOR");
            ::setenv("LANG", LOCALE.c_str(), 1);
            ::setenv("LOCPATH", locales_.c_str(), 1);
            ::setenv("TERM", "xterm-256color", 1);
            ::execl(TESSARY_TUI_BIN, TESSARY_TUI_BIN, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
    }
    // Reads the program's output until it has written `text` (since the last
    // call), for at most 10 seconds.
    bool wait_for(std::string_view text) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (written_.find(text, seen_) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            pollfd p{master_, POLLIN, 0};
            ::poll(&p, 1, 50);
            char buf[4096];
            for (ssize_t n; (n = ::read(master_, buf, sizeof buf)) > 0;) {
                written_.append(buf, static_cast<std::size_t>(n));
            }
        }
        seen_ = written_.find(text, seen_) + text.size();
        return true;
    }
    void send(std::string_view bytes) { test::type_into(master_, bytes); }
    int exit_status() { return test::wait_exit(pid_); }

    fs::path locales_;
    pid_t pid_ = -1;
    int master_ = -1;
    std::string written_;
    std::size_t seen_ = 0;
};

TEST_F(Latin1Terminal, WritesLatin1TextAndLineDrawing) {
    start();
    // Overview, help, overview, intro, typing, overview: every kind of
    // symbol the program draws outside the statistics.
    const std::pair<std::string_view, std::string_view> steps[] = {
        {"", "T E S S A R Y"},
        {"", "quit"},
        {"?", "How it works"},
        {"\x1b", "Lessons"},
        {"\r", "Press any key to begin."},
        {"x", "Next:"},
        {"\x1b", "Lessons"},
    };
    for (auto [key, then] : steps) {
        send(key);
        ASSERT_TRUE(wait_for(then)) << then << "\n" << written_;
    }
    send("q");
    EXPECT_EQ(exit_status(), 0);

    // Not one UTF-8 sequence: beyond ASCII only the Latin-1 middle dot of the
    // locked units, one byte a cell.
    std::set<unsigned char> high;
    for (char c : written_) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            high.insert(static_cast<unsigned char>(c));
        }
    }
    EXPECT_EQ(high, (std::set<unsigned char>{0xB7}));
    EXPECT_NE(written_.find("\xB7 D"), std::string::npos);
    // The boxes in the terminal's own line-drawing set: xterm's switch to it,
    // then (after any colours) the letter of a corner or a line.
    std::size_t acs = written_.find("\x1b(0");
    ASSERT_NE(acs, std::string::npos);
    acs += 3;
    while (written_.compare(acs, 2, "\x1b[") == 0) {
        acs = written_.find_first_of(
                  "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~", acs + 2) +
              1;
    }
    EXPECT_NE(std::string("lqkxmj").find(written_.at(acs)), std::string::npos)
        << written_.substr(acs, 20);
    // ASCII stand-ins for the rest: the arrows and the title separator.
    EXPECT_NE(written_.find("Home Row > F and J: home"), std::string::npos);
    EXPECT_NE(written_.find("Meet the key > Blend > Real words > Checkpoint"), std::string::npos);
    EXPECT_NE(written_.find("^v"), std::string::npos);
}

} // namespace
} // namespace tessary
