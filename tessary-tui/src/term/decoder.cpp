/*
 * Decoding runs over a buffer of held bytes. feed appends input and calls parse at the front again
 * and again, queueing the event and moving on by the bytes consumed, until nothing is left or
 * parse asks for more. parse picks a branch by the first bytes: CSI, SS3, Alt with a key, UTF-8 or
 * a single byte. Its final flag says that no more bytes will come, so an unfinished sequence must
 * be settled instead of awaited; flush sets it for the held bytes, and feed for a full window.
 * Events wait in ready until next takes them.
 */
#include "decoder.h"

#include <vector>

#include "utf8.h"

namespace tessary::term {

namespace {

// One parse step: `consumed` bytes make `event`; consumed 0 means more bytes
// are needed before anything can be said.
struct Step {
    std::size_t consumed = 0;
    Event event = OtherEvent{};
};

Step need_more() {
    return Step{0, OtherEvent{}};
}

Step other(std::size_t n) {
    return Step{n, OtherEvent{}};
}

Step key(std::size_t n, Key k) {
    return Step{n, k};
}

// A control byte or printable ASCII byte on its own.
Key single(unsigned char b) {
    // The named keys must be picked out before the Ctrl ranges below, since Tab (0x09) and Enter
    // (0x0D) would otherwise come out as Ctrl+i and Ctrl+m.
    switch (b) {
    case 0x0D:
        return Key::of(KeyCode::Enter);
    case 0x09:
        return Key::of(KeyCode::Tab);
    case 0x7F:
        return Key::of(KeyCode::Backspace);
    case 0x1B:
        return Key::of(KeyCode::Esc);
    case 0x00:
        return Key::character(U' ', CTRL);
    default:
        break;
    }
    if (b < 0x1B) {
        // 0x01 + 0x60 is 0x61, so byte 1 is Ctrl+a and byte 0x1A is Ctrl+z.
        return Key::character(static_cast<char32_t>(b + 0x60), CTRL);
    }
    if (b < 0x20) {
        // The four bytes after Esc map to digits: 0x1C is Ctrl+4 and 0x1F is Ctrl+7.
        return Key::character(static_cast<char32_t>(U'4' + (b - 0x1C)), CTRL);
    }
    return Key::character(b);
}

struct Param {
    std::vector<unsigned> sub; // the parts between ':'
};

// Splits "1;5:3" into {1} and {5, 3}. Empty places are stored as 0, so an empty string still gives
// one parameter holding one 0, and positions are kept in ";5".
std::vector<Param> parse_params(std::string_view s) {
    std::vector<Param> out(1);
    unsigned value = 0;
    bool have = false;
    auto end_sub = [&] {
        out.back().sub.push_back(have ? value : 0);
        value = 0;
        have = false;
    };
    for (char ch : s) {
        if (ch >= '0' && ch <= '9') {
            value = value * 10 + static_cast<unsigned>(ch - '0');
            have = true;
            // The cap keeps the next multiplication by ten well inside unsigned, however many
            // digits arrive.
            if (value > 0x10FFFF) {
                value = 0x10FFFF;
            }
        } else if (ch == ':') {
            end_sub();
        } else if (ch == ';') {
            end_sub();
            out.emplace_back();
        }
    }
    end_sub();
    return out;
}

// A stored 0 counts as left out and gives the default too, so a caller sees an explicit 0 only
// when its default is 0.
unsigned param(const std::vector<Param>& ps, std::size_t i, std::size_t sub, unsigned dflt) {
    if (i >= ps.size() || sub >= ps[i].sub.size() || ps[i].sub[sub] == 0) {
        return dflt;
    }
    return ps[i].sub[sub];
}

// Applies the modifier parameter `i` (and its event kind) to `k`.
Key with_modifiers(Key k, const std::vector<Param>& ps, std::size_t i) {
    // The parameter is one more than the bit sum, and a missing one defaults to 1, meaning no
    // modifiers. For example 6 gives 5, which is Shift (1) and Ctrl (4).
    unsigned m = param(ps, i, 0, 1) - 1;
    std::uint8_t mods = 0;
    if (m & 1) {
        mods |= SHIFT;
    }
    if (m & (2 | 8)) {
        mods |= ALT;
    }
    if (m & 4) {
        mods |= CTRL;
    }
    // Added to what the key already has, so the Shift of a BackTab survives a sequence without a
    // modifier parameter.
    k.mods |= mods;
    switch (param(ps, i, 1, 1)) {
    case 2:
        k.kind = KeyKind::Repeat;
        break;
    case 3:
        k.kind = KeyKind::Release;
        break;
    default:
        break;
    }
    return k;
}

// A key given by its code point, as the "u" and "27 ~" forms report it.
std::optional<Key> code_point_key(unsigned cp, unsigned shifted, std::uint8_t mods) {
    switch (cp) {
    case 13:
        return Key::of(KeyCode::Enter);
    case 9:
        return (mods & SHIFT) ? Key::of(KeyCode::BackTab) : Key::of(KeyCode::Tab);
    case 27:
        return Key::of(KeyCode::Esc);
    case 127:
    case 8:
        return Key::of(KeyCode::Backspace);
    default:
        break;
    }
    if (cp < 0x20 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || cp >= 57344) {
        return std::nullopt; // private-use function keys and the like
    }
    char32_t c = static_cast<char32_t>(cp);
    if (mods & SHIFT) {
        // The terminal's own shifted code wins, as it knows the layout: "97:65;2" gives 'A' from
        // the 65. Without one, only a to z can be raised here.
        if (shifted != 0) {
            c = static_cast<char32_t>(shifted);
        } else if (c >= U'a' && c <= U'z') {
            c = c - U'a' + U'A';
        }
    }
    return Key::character(c);
}

std::optional<Key> csi_key(std::string_view params, char final_byte) {
    if (!params.empty() &&
        (params[0] == '<' || params[0] == '?' || params[0] == '>' || params[0] == '=')) {
        return std::nullopt; // mouse reports and terminal replies
    }
    std::vector<Param> ps = parse_params(params);
    switch (final_byte) {
    case 'A':
        return with_modifiers(Key::of(KeyCode::Up), ps, 1);
    case 'B':
        return with_modifiers(Key::of(KeyCode::Down), ps, 1);
    case 'C':
        return with_modifiers(Key::of(KeyCode::Right), ps, 1);
    case 'D':
        return with_modifiers(Key::of(KeyCode::Left), ps, 1);
    case 'H':
        return with_modifiers(Key::of(KeyCode::Home), ps, 1);
    case 'F':
        return with_modifiers(Key::of(KeyCode::End), ps, 1);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return with_modifiers(Key::function(static_cast<std::uint8_t>(final_byte - 'P' + 1)), ps,
                              1);
    case 'Z':
        return with_modifiers(Key::of(KeyCode::BackTab, SHIFT), ps, 1);
    case 'u': {
        // The modifiers are read into a blank key first, because code_point_key needs to know
        // about Shift before the real key exists.
        Key mods_only = with_modifiers(Key{}, ps, 1);
        std::optional<Key> k =
            code_point_key(param(ps, 0, 0, 0), param(ps, 0, 1, 0), mods_only.mods);
        if (!k) {
            return std::nullopt;
        }
        k->mods |= mods_only.mods;
        k->kind = mods_only.kind;
        return k;
    }
    case '~': {
        unsigned n = param(ps, 0, 0, 0);
        // Here the key's code is the third parameter: "27;5;13" is Ctrl+Enter. With fewer
        // parameters, 27 falls through to the unknown keys below.
        if (n == 27 && ps.size() >= 3) {
            Key mods_only = with_modifiers(Key{}, ps, 1);
            std::optional<Key> k = code_point_key(param(ps, 2, 0, 0), 0, mods_only.mods);
            if (k) {
                k->mods |= mods_only.mods;
            }
            return k;
        }
        KeyCode code;
        std::uint8_t f = 0;
        switch (n) {
        case 1:
        case 7:
            code = KeyCode::Home;
            break;
        case 2:
            code = KeyCode::Insert;
            break;
        case 3:
            code = KeyCode::Delete;
            break;
        case 4:
        case 8:
            code = KeyCode::End;
            break;
        case 5:
            code = KeyCode::PageUp;
            break;
        case 6:
            code = KeyCode::PageDown;
            break;
        default:
            code = KeyCode::F;
            // The numbering skips 16, 22, 27 and 30, so the offset grows by one after each gap: 15
            // is F5, 17 is F6, 21 is F10 and 23 is F11.
            if (n >= 11 && n <= 15) {
                f = static_cast<std::uint8_t>(n - 10);
            } else if (n >= 17 && n <= 21) {
                f = static_cast<std::uint8_t>(n - 11);
            } else if (n >= 23 && n <= 26) {
                f = static_cast<std::uint8_t>(n - 12);
            } else if (n == 28 || n == 29) {
                f = static_cast<std::uint8_t>(n - 13);
            } else if (n >= 31 && n <= 34) {
                f = static_cast<std::uint8_t>(n - 14);
            } else {
                return std::nullopt; // paste brackets and unknown keys
            }
        }
        Key k = Key::of(code);
        k.f = f;
        return with_modifiers(k, ps, 1);
    }
    default:
        return std::nullopt;
    }
}

// Needs at least one byte in s. With final set it always consumes at least one, which the loops in
// feed and flush rely on to end.
Step parse(std::string_view s, bool final);

// Esc [ ...
Step parse_csi(std::string_view s, bool final) {
    // The Linux console's F1..F5: Esc [ [ A .. Esc [ [ E.
    if (s.size() >= 3 && s[2] == '[') {
        if (s.size() < 4) {
            // Takes just Esc and the first bracket as Alt+[; the second bracket is left to be read
            // as a key of its own.
            return final ? key(2, Key::character(U'[', ALT)) : need_more();
        }
        if (s[3] >= 'A' && s[3] <= 'E') {
            return key(4, Key::function(static_cast<std::uint8_t>(s[3] - 'A' + 1)));
        }
        return other(4);
    }
    std::size_t i = 2;
    while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) {
        ++i;
    }
    std::size_t params_end = i;
    while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) {
        ++i;
    }
    if (i == s.size()) {
        return final ? key(2, Key::character(U'[', ALT)) : need_more();
    }
    unsigned char fb = static_cast<unsigned char>(s[i]);
    if (fb < 0x40 || fb > 0x7E) {
        // The stray byte is not consumed, so an Esc that cuts a sequence short still starts the
        // next one.
        return other(i); // broken sequence: drop it up to the stray byte
    }
    if (i != params_end) {
        return other(i + 1); // intermediate bytes: nothing we asked for
    }
    std::optional<Key> k = csi_key(s.substr(2, params_end - 2), static_cast<char>(fb));
    // An unknown but complete sequence is consumed whole, or its parameters would show up as typed
    // characters.
    return k ? key(i + 1, *k) : other(i + 1);
}

// Esc O x
Step parse_ss3(std::string_view s, bool final) {
    if (s.size() < 3) {
        return final ? key(2, Key::character(U'O', ALT)) : need_more();
    }
    switch (s[2]) {
    case 'A':
        return key(3, Key::of(KeyCode::Up));
    case 'B':
        return key(3, Key::of(KeyCode::Down));
    case 'C':
        return key(3, Key::of(KeyCode::Right));
    case 'D':
        return key(3, Key::of(KeyCode::Left));
    case 'H':
        return key(3, Key::of(KeyCode::Home));
    case 'F':
        return key(3, Key::of(KeyCode::End));
    case 'M':
        return key(3, Key::of(KeyCode::Enter));
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
        return key(3, Key::function(static_cast<std::uint8_t>(s[2] - 'P' + 1)));
    default:
        return other(3);
    }
}

Step parse_utf8(std::string_view s, bool final) {
    const utf8::Lead first = utf8::lead(static_cast<unsigned char>(s[0]));
    const std::size_t len = first.length;
    char32_t value = first.bits;
    if (len < 2) {
        // A byte that cannot start a multi-byte character is dropped alone, and decoding picks up
        // at the next one.
        return other(1);
    }
    for (std::size_t k = 1; k < len; ++k) {
        if (k >= s.size()) {
            return final ? other(k) : need_more();
        }
        unsigned char b = static_cast<unsigned char>(s[k]);
        if ((b & 0xC0) != 0x80) {
            // Stops before the byte that does not continue the character: C3 41 gives one
            // OtherEvent, then 'A'.
            return other(k);
        }
        // Each continuation byte adds six bits: for C3 A9, (3 << 6) | 0x29 is 0xE9, é.
        value = (value << 6) | (b & 0x3F);
    }
    // Rejects a value written in more bytes than it needs, and one that is no Unicode scalar
    // value, such as a surrogate.
    if (value < first.min || !utf8::is_scalar(value)) {
        return other(len);
    }
    return key(len, Key::character(value));
}

Step parse(std::string_view s, bool final) {
    unsigned char b = static_cast<unsigned char>(s[0]);
    if (b == 0x1B) {
        if (s.size() == 1) {
            return final ? key(1, Key::of(KeyCode::Esc)) : need_more();
        }
        if (s[1] == '[') {
            return parse_csi(s, final);
        }
        if (s[1] == 'O') {
            return parse_ss3(s, final);
        }
        if (s[1] == 0x1B) {
            // The first Esc stands alone and the second is read afresh, so Esc followed by an
            // arrow's sequence gives Esc and then the arrow. It also keeps the recursion below to
            // one level.
            return key(1, Key::of(KeyCode::Esc));
        }
        Step inner = parse(s.substr(1), final);
        // The key after Esc is itself incomplete, such as half a UTF-8 character; the Esc must
        // stay held with it or Alt would be lost.
        if (inner.consumed == 0) {
            return inner;
        }
        if (Key* k = std::get_if<Key>(&inner.event)) {
            k->mods |= ALT;
        }
        return Step{inner.consumed + 1, inner.event};
    }
    if (b >= 0x80) {
        return parse_utf8(s, final);
    }
    return key(1, single(b));
}

} // namespace

void Decoder::feed(std::string_view bytes) {
    held.append(bytes);
    std::size_t at = 0;
    while (at < held.size()) {
        // Only the first MAX_HELD bytes count, however the input was split: a
        // sequence that would not end within them is taken as it stands, and
        // what follows its start is read again as keys.
        const std::string_view window = std::string_view(held).substr(at, MAX_HELD);
        Step step = parse(window, false);
        if (step.consumed == 0) {
            if (window.size() < MAX_HELD) {
                break;
            }
            step = parse(window, true);
        }
        ready.push_back(step.event);
        at += step.consumed;
    }
    // Erased once after the loop; what stays is an unfinished sequence shorter than MAX_HELD.
    held.erase(0, at);
}

void Decoder::flush() {
    for (std::size_t at = 0; at < held.size();) {
        Step step = parse(std::string_view(held).substr(at), true);
        ready.push_back(step.event);
        at += step.consumed;
    }
    held.clear();
}

std::optional<Event> Decoder::next() {
    if (ready.empty()) {
        return std::nullopt;
    }
    Event e = ready.front();
    ready.pop_front();
    return e;
}

std::deque<Event> decode_all(std::string_view bytes) {
    Decoder d;
    d.feed(bytes);
    d.flush();
    // ready is a member, so without the move the return would copy the queue.
    return std::move(d.ready);
}

} // namespace tessary::term
