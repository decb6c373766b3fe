/*
 * Checks where the program keeps its data as XDG_DATA_HOME and HOME change, and that the settings
 * file lies in that folder. Most cases set the two variables and compare config::data_folder()
 * with the expected path. The case with no home folder at all needs another user id, so it runs in
 * a child process and passes its answer back as a string. Environment variables belong to the
 * whole process, so the order of setting them and asking for the folder matters.
 */
#include "config.h"
#include "scratch_home.h"

#include <gtest/gtest.h>

#include <pwd.h>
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

    // SettingsFileIsInIt relies on this member having already pointed XDG_DATA_HOME at xdg(), as
    // it asks for the path before setting anything.
    test::ScratchHome scratch_{"tessary-folder", "xdg"};
};

TEST_F(DataFolder, FollowsXdgDataHomeThenHome) {
    struct Case {
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        fs::path expected;
    };
    // An empty optional means an unset variable, which is a different case from an empty string.
    // Relative and empty XDG values both give way to HOME. Appending "" to a path adds a trailing
    // separator, so the second row expects the same path as the first, without a doubled slash.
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
    // Copied into a path at once, because getpwuid may return static storage that a later lookup
    // overwrites.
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
    return test::in_child([xdg] {
        test::set_env("HOME", std::nullopt);
        test::set_env("XDG_DATA_HOME", xdg ? std::optional<std::string>(xdg) : std::nullopt);
        // Changing the user id would affect the rest of the test run, hence the child. If it
        // fails, the text returned matches none of the expected paths.
        if (setuid(test::unknown_uid()) != 0) {
            return std::string("(setuid failed)");
        }
        return config::data_folder().string();
    });
}

TEST_F(DataFolder, WithoutAnyHomeFolderUsesTheCurrentDirectory) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to run as a user without a home folder";
    }
    // These compare strings, so the leading "./" must be there exactly.
    EXPECT_EQ(data_folder_without_home(nullptr), "./tessary");
    EXPECT_EQ(data_folder_without_home("relative"), "./tessary");
    EXPECT_EQ(data_folder_without_home("/abs/data"), "/abs/data/tessary");
}

TEST_F(DataFolder, SettingsFileIsInIt) {
    EXPECT_EQ(Config::path(), xdg() / "tessary" / "config.toml");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Config::path(), home() / ".local" / "share" / "tessary" / "config.toml");
    // Asking for the path must not create any folder on the way.
    EXPECT_FALSE(fs::exists(xdg()));
    EXPECT_FALSE(fs::exists(home()));
}

} // namespace
} // namespace tessary
