/*
 * Turns the settings file into a Config and back. Loading hands the file's text to config::read,
 * which screens it, parses it and picks out three booleans; saving renders the same three keys
 * with config::text and replaces the file. Reading is all or nothing: one setting of the wrong
 * type gives the defaults for all three.
 */
#include "config.h"

#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "toml_screen.h"

namespace tessary {

namespace {

// Reads `key` into `value` when the table has it. A present key of any other
// type than boolean fails the whole load.
bool read_bool(const toml::table& table, std::string_view key, bool& value) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
        // A missing key is no failure: value keeps the default that the caller's Config started
        // with.
        return true;
    }
    // value_exact does not convert, so allow_skipping = 1 is refused rather than read as true.
    const std::optional<bool> read = node->value_exact<bool>();
    if (!read) {
        return false;
    }
    value = *read;
    return true;
}

std::string_view text_of(bool value) {
    return value ? "true" : "false";
}

} // namespace

Config config::read(std::string_view text) {
    const std::optional<std::string> screened = toml_screen::for_reader(text);
    if (!screened) {
        return {};
    }
    toml::table table;
    try {
        table = toml::parse(*screened);
    } catch (const toml::parse_error&) {
        return {};
    }

    Config config;
    if (!read_bool(table, "allow_skipping", config.allow_skipping) ||
        !read_bool(table, "show_keyboard", config.show_keyboard) ||
        !read_bool(table, "show_fingers", config.show_fingers)) {
        // A fresh Config, since the local one may already hold settings read before the bad one.
        return {};
    }
    return config;
}

std::string config::text(const Config& config) {
    std::string text;
    text.append("allow_skipping = ").append(text_of(config.allow_skipping)).append("\n");
    text.append("show_keyboard = ").append(text_of(config.show_keyboard)).append("\n");
    text.append("show_fingers = ").append(text_of(config.show_fingers)).append("\n");
    return text;
}

std::filesystem::path Config::path() {
    return config::data_folder() / "config.toml";
}

Config Config::load() {
    const fs::ReadResult file = fs::read_file(path());
    return file.err == 0 ? config::read(file.text) : Config{};
}

SaveResult Config::save() const {
    const std::filesystem::path file = path();
    // The folder has to exist before a file can be put in it, as on a first save.
    if (SaveResult err = fs::create_folder(file.parent_path())) {
        return err;
    }
    return fs::replace(file, config::text(*this), 0644);
}

} // namespace tessary
