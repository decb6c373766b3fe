// A scratch home for one test: HOME and XDG_DATA_HOME point into a fresh
// temporary folder, so no test reads or writes the real home. Both variables
// are restored and the folder removed when it goes.
#pragma once

#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tessary::test {

inline std::optional<std::string> get_env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Sets the variable, or unsets it for none.
inline void set_env(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

class ScratchHome {
  public:
    // HOME is root/home and XDG_DATA_HOME root/`data`; neither is created.
    explicit ScratchHome(const std::string& name, const std::filesystem::path& data = "data")
        : saved_home_(get_env("HOME")), saved_xdg_(get_env("XDG_DATA_HOME")) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a scratch folder");
        }
        root_ = pattern;
        set_env("HOME", home().string());
        set_env("XDG_DATA_HOME", (root_ / data).string());
    }

    ~ScratchHome() {
        set_env("HOME", saved_home_);
        set_env("XDG_DATA_HOME", saved_xdg_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path home() const { return root_ / "home"; }

  private:
    std::optional<std::string> saved_home_;
    std::optional<std::string> saved_xdg_;
    std::filesystem::path root_;
};

// A user id that the user database does not know: a user without a name or
// a home folder.
inline uid_t unknown_uid() {
    uid_t uid = 54321;
    while (getpwuid(uid) != nullptr) {
        ++uid;
    }
    return uid;
}

// Runs `body` in a child process and gives back the text it returns, or
// "(child failed)" when the child does not end normally: for what a test must
// not do to its own process, such as changing its user or lowering a limit.
inline std::string in_child(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "(pipe failed)";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string text = body();
        const bool sent =
            write(fds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(sent ? 0 : 3);
    }
    close(fds[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "(child failed)";
}

} // namespace tessary::test
