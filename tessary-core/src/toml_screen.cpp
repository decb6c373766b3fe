#include "toml_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <fmt/format.h>

#include "utf8.h"

namespace tessary::toml_screen {

namespace {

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
// belong to the string). None for a longer run, which nothing can read.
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
        } else {
            i += escapes_next(text, i, quote) ? 2 : 1;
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

// Where the token of a number or a date opening at `i` ends: at the first
// blank, line break, closing bracket, comma or '#', as far as the reader
// looks ahead through any other character before it knows what the token
// is. None for a character outside ASCII in it, and when a blank and a lone
// digit follow: the reader takes ten
// characters and such a digit for a date and a time and reads on past the
// end of the digit. TOML allows no such digit.
std::size_t scanned_token_end(std::string_view text, std::size_t i) {
    constexpr std::string_view ENDS = " \t\r\n]},#";
    const auto ends_at = [&](std::size_t k) {
        return k >= text.size() || ENDS.find(text[k]) != std::string_view::npos;
    };
    for (; !ends_at(i); ++i) {
        if (static_cast<unsigned char>(text[i]) >= 0x80) {
            return std::string_view::npos;
        }
    }
    const bool lone_digit = i + 1 < text.size() && text[i] == ' ' &&
                            std::isdigit(static_cast<unsigned char>(text[i + 1])) && ends_at(i + 2);
    return lone_digit ? std::string_view::npos : i;
}

// Whether TOML allows what stands outside strings and comments, as far as
// the reader needs it: only ASCII, table headers whose key begins with a key
// character, brackets that match, no lone digit after a number or a date.
bool outside_strings_fit(std::string_view text) {
    std::string open;         // the arrays and inline tables open in a value
    bool line_start = true;   // only blanks so far on this line
    bool token_start = true;  // after a line break or one of = [ { , . (and blanks)
    bool value_start = false; // where a value begins: after = and in arrays
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
        const bool in_array = !open.empty() && open.back() == '[';
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '\n' || c == '\r') {
            line_start = token_start = true;
            value_start = in_array;
            ++i;
            continue;
        }
        if (c == '#') {
            i = std::min(text.find_first_of("\r\n", i), text.size());
            continue;
        }
        if ((c == '"' || c == '\'') && token_start) {
            // A quote opens a string only where a key or a value begins;
            // elsewhere the reader reads on through it as through any token.
            i = quote_run(text, i) >= 3 ? multi_line_string_end(text, i)
                                        : one_line_string_end(text, i);
        } else if ((std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-') &&
                   value_start) {
            i = scanned_token_end(text, i);
        } else if (c == '[' && open.empty() && line_start) {
            i = table_key(text, i);
        } else {
            if (c == '[' || c == '{') {
                open.push_back(c);
            } else if ((c == ']' || c == '}') && !open.empty()) {
                // One kind of bracket closing the other: the reader meets a
                // '}' where an array's value should begin as if it were one.
                if ((c == ']') != (open.back() == '[')) {
                    return false;
                }
                open.pop_back();
            }
            ++i;
        }
        line_start = false;
        token_start = std::string_view("=[{,.").find(c) != std::string_view::npos;
        value_start = c == '=' || (c == '[' && !open.empty()) ||
                      (c == ',' && !open.empty() && open.back() == '[');
        if (i == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> for_reader(std::string_view text) {
    // A byte-order mark may begin the file; the reader would skip it.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    if (!utf8::valid(text) || !outside_strings_fit(text)) {
        return std::nullopt;
    }
    // Every character outside ASCII now stands in a string or a comment: the
    // reader sees it as "X" and its code point in six hex digits, which keeps
    // quoted keys apart and makes no escape of a backslash before it.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        i = utf8::next(text, i, c);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += fmt::format("X{:06X}", static_cast<std::uint32_t>(c));
        }
    }
    return out;
}

} // namespace tessary::toml_screen
