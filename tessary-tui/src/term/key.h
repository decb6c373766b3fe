// Key events as the terminal layer delivers them.
#pragma once

#include <cstdint>
#include <variant>

namespace tessary::term {

enum class KeyCode {
    Char, // `ch` holds the character, as the terminal produced it (Shift+a is 'A')
    Enter,
    Backspace,
    Tab,
    BackTab, // Shift+Tab
    Esc,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    F, // function key `f` (1 for F1)
};

enum Mod : std::uint8_t {
    SHIFT = 1,
    ALT = 2,
    CTRL = 4,
};

enum class KeyKind { Press, Repeat, Release };

struct Key {
    KeyCode code = KeyCode::Char;
    char32_t ch = 0;
    std::uint8_t f = 0;
    std::uint8_t mods = 0;
    KeyKind kind = KeyKind::Press;

    friend bool operator==(const Key&, const Key&) = default;

    bool ctrl() const { return (mods & CTRL) != 0; }
    bool alt() const { return (mods & ALT) != 0; }

    static Key character(char32_t c, std::uint8_t mods = 0) {
        return Key{KeyCode::Char, c, 0, mods, KeyKind::Press};
    }
    static Key of(KeyCode code, std::uint8_t mods = 0) {
        return Key{code, 0, 0, mods, KeyKind::Press};
    }
    static Key function(std::uint8_t n, std::uint8_t mods = 0) {
        return Key{KeyCode::F, 0, n, mods, KeyKind::Press};
    }
};

// The terminal's size changed.
struct Resize {
    friend bool operator==(const Resize&, const Resize&) = default;
};

// Anything else the terminal sent (an unknown sequence, stray bytes); the
// loop drops it.
struct OtherEvent {
    friend bool operator==(const OtherEvent&, const OtherEvent&) = default;
};

using Event = std::variant<Key, Resize, OtherEvent>;

} // namespace tessary::term
