#include "config.h"

#include <fcntl.h>

#include <optional>
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace tessary {

namespace {

// Reads `key` into `value` when the table has it. A present key of any other
// type than boolean fails the whole load.
bool read_bool(const toml::table& table, std::string_view key, bool& value) {
    const toml::node* node = table.get(key);
    if (node == nullptr) {
        return true;
    }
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

std::filesystem::path Config::path() {
    return config::data_folder() / "config.toml";
}

Config Config::load() {
    const std::filesystem::path file = path();
    const fs::ReadResult text = fs::read_file(file);
    if (text.err != 0) {
        return {};
    }

    toml::table table;
    try {
        table = toml::parse(text.text, file.string());
    } catch (const toml::parse_error&) {
        return {};
    }

    Config config;
    if (!read_bool(table, "allow_skipping", config.allow_skipping) ||
        !read_bool(table, "show_keyboard", config.show_keyboard) ||
        !read_bool(table, "show_fingers", config.show_fingers)) {
        return {};
    }
    return config;
}

SaveResult Config::save() const {
    const std::filesystem::path file = path();
    if (SaveResult err = fs::create_folder(file.parent_path())) {
        return err;
    }

    std::string text;
    text.append("allow_skipping = ").append(text_of(allow_skipping)).append("\n");
    text.append("show_keyboard = ").append(text_of(show_keyboard)).append("\n");
    text.append("show_fingers = ").append(text_of(show_fingers)).append("\n");

    if (fs::WriteFailure f = fs::write_file(file, text, O_TRUNC, 0644, false)) {
        return fs::failure(f.operation, file, f.err);
    }
    return std::nullopt;
}

} // namespace tessary
