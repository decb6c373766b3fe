// The frame's input events, in arrival order, as the window delivered them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessary::kit {

enum class Key : std::uint8_t {
    Other,
    ArrowUp,
    ArrowDown,
    Escape,
    Tab,
    Backspace,
    Enter,
    Space,
    Letter, // any other key that types: its text follows as a text event
};

struct Mods {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool command = false; // Super on Linux
    friend bool operator==(const Mods&, const Mods&) = default;
};

struct InputEvent {
    enum class Kind : std::uint8_t { Text, Key };
    Kind kind = Kind::Text;
    std::string text; // Text: UTF-8, one or more characters
    Key key = Key::Other;
    bool pressed = false; // Key: press or repeat; false for a release
    Mods mods;

    static InputEvent typed(std::string t) {
        InputEvent e;
        e.text = std::move(t);
        return e;
    }
    static InputEvent press(Key k, Mods m = {}) {
        InputEvent e;
        e.kind = Kind::Key;
        e.key = k;
        e.pressed = true;
        e.mods = m;
        return e;
    }
    static InputEvent release(Key k, Mods m = {}) {
        InputEvent e = press(k, m);
        e.pressed = false;
        return e;
    }
};

struct FrameInput {
    double now = 0.0; // seconds of the frame's input time
    std::vector<InputEvent> events;
};

} // namespace tessary::kit
