#include "config.h"

#include <algorithm>
#include <cctype>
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

// How many of the quote at `i` follow each other from there.
std::size_t quote_run(std::string_view text, std::size_t i) {
    return std::min(text.find_first_not_of(text[i], i), text.size()) - i;
}

// Whether text[i] begins the escape of a quote or a backslash in a basic
// string: the only escapes that bear on where the string ends.
bool escapes_next(std::string_view text, std::size_t i, char quote) {
    return quote == '"' && text[i] == '\\' && i + 1 < text.size() &&
           (text[i + 1] == '"' || text[i + 1] == '\\');
}

// Where the one-line string opening at `i` ends: past its closing quote, or
// at the line break that leaves it unclosed, from where the text is checked
// again. A comment ends at a lone CR as well, for the same reason: whatever
// the reader makes of a broken line, no text it reads is left unchecked.
std::size_t one_line_string_end(std::string_view text, std::size_t i) {
    const char quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] == quote) {
            return i + 1;
        }
        if (text[i] == '\n' || text[i] == '\r') {
            return i;
        }
        if (escapes_next(text, i, quote)) {
            ++i;
        }
    }
    return text.size();
}

// Where the multi-line string opening at `i` ends: past the first run of
// three or more of its quotes that no backslash escapes (up to two of them
// belong to the string). None for a longer run, which nothing can read, and
// for a backslash of the basic form followed, after any blanks and line
// breaks, by a character outside ASCII: the reader asks of that character
// whether it is a blank in a way that it must not be asked.
std::size_t multi_line_string_end(std::string_view text, std::size_t i) {
    const char quote = text[i];
    i += 3;
    while (i < text.size()) {
        if (text[i] == quote) {
            const std::size_t run = quote_run(text, i);
            if (run >= 3) {
                return run <= 5 ? i + run : std::string_view::npos;
            }
            i += run;
        } else if (quote == '"' && text[i] == '\\') {
            const std::size_t next = text.find_first_not_of(" \t\r\n", i + 1);
            if (next < text.size() && static_cast<unsigned char>(text[next]) >= 0x80) {
                return std::string_view::npos;
            }
            i += escapes_next(text, i, quote) ? 2 : 1;
        } else {
            ++i;
        }
    }
    return text.size();
}

// Where the key of the table header opening at `i` begins, past "[" or "[["
// and blanks; none when no key can begin with what stands there (the reader
// takes that for granted).
std::size_t table_key(std::string_view text, std::size_t i) {
    i = std::min(text.find_first_not_of(" \t", i + 1), text.size());
    if (i < text.size() && text[i] == '[') {
        i = std::min(text.find_first_not_of(" \t", i + 1), text.size());
    }
    if (i == text.size()) {
        return i;
    }
    const char c = text[i];
    const bool key = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
                     c == '"' || c == '\'' || c == ']';
    return key ? i : std::string_view::npos;
}

} // namespace

bool config::fit_for_reader(std::string_view text) {
    // A byte-order mark may begin the file; the reader skips it.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::size_t depth = 0;   // arrays and inline tables open in a value
    bool line_start = true;  // only blanks so far on this line
    bool token_start = true; // after a line break or one of = [ { , . (and blanks)
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '\n' || c == '\r') {
            line_start = token_start = true;
            ++i;
        } else if (c == '#') {
            i = std::min(text.find_first_of("\r\n", i), text.size());
        } else if ((c == '"' || c == '\'') && token_start) {
            // A quote opens a string only where a key or a value begins;
            // elsewhere the reader reads on through it as through any token.
            i = quote_run(text, i) >= 3 ? multi_line_string_end(text, i)
                                        : one_line_string_end(text, i);
            line_start = token_start = false;
        } else if (c == '[' && depth == 0 && line_start) {
            i = table_key(text, i);
            line_start = false;
            token_start = true;
        } else {
            if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && depth > 0) {
                --depth;
            }
            line_start = false;
            token_start = std::string_view("=[{,.").find(c) != std::string_view::npos;
            ++i;
        }
        if (i == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

Config config::read(std::string_view text) {
    if (!fit_for_reader(text)) {
        return {};
    }
    toml::table table;
    try {
        table = toml::parse(text);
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
    if (SaveResult err = fs::create_folder(file.parent_path())) {
        return err;
    }
    return fs::replace(file, config::text(*this), 0644);
}

} // namespace tessary
