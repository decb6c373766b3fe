// A scratch home for one test: HOME and XDG_DATA_HOME point into a fresh
// temporary folder, so no test reads or writes the real home. Both variables
// are restored and the folder removed when it goes.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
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

} // namespace tessary::test
