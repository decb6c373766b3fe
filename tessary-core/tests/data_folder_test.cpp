#include "config.h"
#include "scratch_home.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tessary {
namespace {

namespace fs = std::filesystem;

class DataFolder : public ::testing::Test {
  protected:
    static void set(const char* name, const std::optional<std::string>& value) {
        test::set_env(name, value);
    }

    fs::path home() const { return scratch_.home(); }
    fs::path xdg() const { return scratch_.root() / "xdg"; }

    test::ScratchHome scratch_{"tessary-folder", "xdg"};
};

TEST_F(DataFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    const Case cases[] = {
        {xdg().string(), home().string(), xdg() / "tessary"},
        {xdg().string() + "/", home().string(), xdg() / "" / "tessary"},
        {"relative/data", home().string(), home() / ".local" / "share" / "tessary"},
        {"", home().string(), home() / ".local" / "share" / "tessary"},
        {std::nullopt, home().string(), home() / ".local" / "share" / "tessary"},
        // An absolute XDG_DATA_HOME needs no home folder.
        {xdg().string(), "", xdg() / "tessary"},
        {xdg().string(), std::nullopt, xdg() / "tessary"},
    };
    for (const Case& c : cases) {
        set("XDG_DATA_HOME", c.xdg);
        set("HOME", c.home);
        EXPECT_EQ(config::data_folder(), c.expected)
            << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)")
            << " HOME=" << c.home.value_or("(unset)");
    }
}

TEST_F(DataFolder, EmptyHomeFallsBackToTheUserDatabase) {
    const passwd* pw = getpwuid(getuid());
    if (pw == nullptr || pw->pw_dir == nullptr || *pw->pw_dir == '\0') {
        GTEST_SKIP() << "this user has no home folder in the user database";
    }
    const fs::path expected = fs::path(pw->pw_dir) / ".local" / "share" / "tessary";
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "", 1);
    EXPECT_EQ(config::data_folder(), expected);
    unsetenv("HOME");
    EXPECT_EQ(config::data_folder(), expected);
}

// Computes the data folder in a child process running as a user that the user
// database does not know, so no home folder can be found.
std::string data_folder_without_home(const char* xdg) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        return "(pipe failed)";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_fds[0]);
        unsetenv("HOME");
        if (xdg) {
            setenv("XDG_DATA_HOME", xdg, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        uid_t stranger = 54321;
        while (getpwuid(stranger) != nullptr) {
            ++stranger;
        }
        if (setuid(stranger) != 0) {
            _exit(2);
        }
        const std::string folder = config::data_folder().string();
        const bool sent =
            write(pipe_fds[1], folder.data(), folder.size()) == static_cast<ssize_t>(folder.size());
        _exit(sent ? 0 : 3);
    }
    close(pipe_fds[1]);
    std::string folder;
    char buffer[256];
    for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
        folder.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipe_fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "(child failed)";
    }
    return folder;
}

TEST_F(DataFolder, WithoutAnyHomeFolderUsesTheCurrentDirectory) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run as a user without a home folder";
    }
    EXPECT_EQ(data_folder_without_home(nullptr), "./tessary");
    EXPECT_EQ(data_folder_without_home("relative"), "./tessary");
    EXPECT_EQ(data_folder_without_home("/abs/data"), "/abs/data/tessary");
}

TEST_F(DataFolder, SettingsFileIsInIt) {
    EXPECT_EQ(Config::path(), xdg() / "tessary" / "config.toml");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Config::path(), home() / ".local" / "share" / "tessary" / "config.toml");
    EXPECT_FALSE(fs::exists(xdg()));
    EXPECT_FALSE(fs::exists(home()));
}

} // namespace
} // namespace tessary
