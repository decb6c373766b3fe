// Small helpers shared by the drill generators; not part of the module's interface.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drill.h"
#include "utf8.h"

namespace tessary::drill::util {

inline bool contains(const std::vector<char32_t>& chars, char32_t c) {
    return std::find(chars.begin(), chars.end(), c) != chars.end();
}

inline bool is_lower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
inline bool is_upper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
inline bool is_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
inline char32_t to_upper(char32_t c) {
    return is_lower(c) ? c - U'a' + U'A' : c;
}
inline char32_t to_lower(char32_t c) {
    return is_upper(c) ? c - U'A' + U'a' : c;
}

inline void append(std::string& text, char32_t c) {
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else {
        text += utf8::encode(c);
    }
}

// Items joined by single spaces. An empty item (only a generator whose
// preconditions failed makes one) is left out, so no double space can arise.
inline std::string join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (item.empty()) {
            continue;
        }
        if (!text.empty()) {
            text.push_back(' ');
        }
        text += item;
    }
    return text;
}

// The first min(|list|, n) entries.
template <class T> std::span<const T> first(const std::vector<T>& list, std::size_t n) {
    return std::span<const T>(list.data(), std::min(list.size(), n));
}

// A pick that answers the empty view, without a draw, for an empty list.
inline std::string_view pick_or_empty(Rng& rng, std::span<const std::string_view> list) {
    return list.empty() ? std::string_view() : rng.pick(list);
}

// The words spelled from the pool's lowercase letters.
inline std::vector<std::string_view> pool_words(const DrillContext& ctx) {
    return ctx.words.from_pool(letters_of(ctx.pool));
}

// The words spelled from the pool, and among them (in the same order) the
// focus: those that hold at least one new key.
struct PoolWords {
    std::vector<std::string_view> all;
    std::vector<std::string_view> focus;
};

inline PoolWords pool_words_with_focus(const DrillContext& ctx) {
    PoolWords pw{pool_words(ctx), {}};
    std::array<bool, 128> is_new{};
    for (char32_t k : ctx.new_keys) {
        if (k < 128) {
            is_new[k] = true;
        }
    }
    // Pool words are ASCII letters. No early exit: the scan over thousands of
    // words stays free of unpredictable branches.
    for (std::string_view word : pw.all) {
        bool hit = false;
        for (char c : word) {
            hit |= is_new[static_cast<unsigned char>(c) & 0x7F];
        }
        if (hit) {
            pw.focus.push_back(word);
        }
    }
    return pw;
}

// drill::real_words over the pool's words, when the caller has them already.
std::string real_words_of(const DrillContext& ctx, Rng& rng, std::size_t count,
                          const PoolWords& pw);

} // namespace tessary::drill::util
