// The learner's three settings, kept in config.toml, and the data folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "fs.h"

namespace tessary {

namespace config {
// The per-user data folder holding config.toml and profile.json, computed on
// every call: macOS $HOME/Library/Application Support/tessary; elsewhere
// $XDG_DATA_HOME/tessary (absolute XDG_DATA_HOME) or $HOME/.local/share/tessary;
// ./tessary without a home folder.
std::filesystem::path data_folder();
} // namespace config

struct Config {
    bool allow_skipping = false;
    bool show_keyboard = true;
    bool show_fingers = true;

    friend bool operator==(const Config&, const Config&) = default;

    // Never fails: any problem gives the defaults.
    static Config load();
    static std::filesystem::path path();
    SaveResult save() const;
};

namespace config {
// The settings a config.toml text holds; the defaults when it is not valid
// TOML or a setting is not a boolean.
Config read(std::string_view text);
// The three lines that Config::save writes.
std::string text(const Config& config);
} // namespace config

} // namespace tessary
