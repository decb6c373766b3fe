#include "config.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <toml++/toml.h>

namespace tessary {

namespace {

IoError io_error(std::string_view operation, const std::filesystem::path& path,
                 const std::string& message) {
    return IoError{std::string(operation) + " " + path.string() + ": " + message};
}

IoError os_error(std::string_view operation, const std::filesystem::path& path, int err) {
    return io_error(operation, path, std::strerror(err));
}

// The whole file, or nothing when it cannot be read (missing, no access, a folder).
std::optional<std::string> read_file(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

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
    const std::optional<std::string> text = read_file(file);
    if (!text) {
        return {};
    }

    toml::table table;
    try {
        table = toml::parse(*text, file.string());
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
    if (const std::filesystem::path folder = file.parent_path(); !folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            return io_error("creating folder", folder, ec.message());
        }
    }

    std::string text;
    text.append("allow_skipping = ").append(text_of(allow_skipping)).append("\n");
    text.append("show_keyboard = ").append(text_of(show_keyboard)).append("\n");
    text.append("show_fingers = ").append(text_of(show_fingers)).append("\n");

    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return os_error("opening", file, errno);
    }
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int err = errno;
            ::close(fd);
            return os_error("writing", file, err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        return os_error("closing", file, errno);
    }
    return std::nullopt;
}

} // namespace tessary
