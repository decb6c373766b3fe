// Turns the bytes a terminal sends into key events.
//
// Understood: printable characters and UTF-8 sequences (one event per
// character); Enter (CR), Tab, Backspace (0x7F); Ctrl+letter (0x01..0x1A;
// 0x08 is Ctrl+h and 0x0A Ctrl+j, never Backspace or Enter); Esc; Alt+key as
// Esc followed by the key; CSI and SS3 sequences for the arrows, Home, End,
// PageUp, PageDown, Insert, Delete, Shift+Tab and the function keys, with the
// xterm modifier parameter (1 + Shift 1 + Alt 2 + Ctrl 4, Meta counted as
// Alt) and its optional event kind (press 1, repeat 2, release 3); the
// "CSI code ; mods u" and "CSI 27 ; mods ; code ~" forms of keys with
// modifiers. Mouse, focus and paste reports and unknown sequences become
// OtherEvent.
//
// A lone Esc and an unfinished sequence are held: the caller waits ESC_WAIT
// for more bytes and then calls flush(), which takes the held bytes as they
// stand (a lone Esc is the Esc key; Esc followed by the start of a sequence is
// Alt with that key). No more than MAX_HELD bytes are held: a sequence still
// unfinished by then is no real one and is taken as it stands at once.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "key.h"

namespace tessary::term {

constexpr std::chrono::milliseconds ESC_WAIT{25};
// Far longer than any sequence a terminal sends for a key or a report.
constexpr std::size_t MAX_HELD = 128;

struct Decoder {
    std::string held;        // bytes that may still grow into a longer sequence
    std::deque<Event> ready; // decoded, not yet taken

    void feed(std::string_view bytes);
    void flush();
    bool waiting() const { return !held.empty(); }
    std::optional<Event> next();
};

// Every event of a complete byte string, as if the input then paused.
std::deque<Event> decode_all(std::string_view bytes);

} // namespace tessary::term
