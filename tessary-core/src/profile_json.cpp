/*
 * Turns a Profile into JSON text and back, and tells whether a file on disk would load. For
 * reading, the parser reports events to Reader; State::take_slot decides where the coming value
 * belongs and store puts it straight into the Profile, with false meaning refusal. For writing,
 * Object and the put_ functions append to one string, and write_with_records also notes where the
 * session records lie. loads uses those positions to avoid reading again what matches the text
 * about to be saved. The name tables, the field functions and the put_ functions must agree on the
 * fields.
 */
#include "profile_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "json_sax.h"
#include "utf8.h"

namespace tessary::profile_json {

namespace {

// ---- Reading ---------------------------------------------------------------
//
// The reader walks the parser's event stream rather than a parsed document:
// a document would keep only the last of two equal member names, which must
// make the file unreadable here.

using KeyMap = std::map<std::string, KeyStats>;

struct Skip {};   // a member of no interest: any well-formed value will do
struct Refuse {}; // no value may stand here

// Where the next value goes.
using Slot = std::variant<Refuse, Skip, Profile*, Record*, KeyStats*, Badge*, std::vector<Record>*,
                          KeyMap*, std::vector<std::string>*, std::vector<Badge>*, std::string*,
                          std::uint32_t*, std::uint64_t*, double*, bool*>;

// The position of a name is the index its field() switch uses and the bit it sets in Frame::seen,
// so both orders must match. The tables also define which fields are required: a name added here
// makes files without it unreadable.
constexpr std::array<std::string_view, 4> PROFILE_FIELDS = {"sessions", "keys", "completed_units",
                                                            "badges"};
constexpr std::array<std::string_view, 10> RECORD_FIELDS = {
    "unit", "step", "wpm", "raw_wpm", "accuracy", "errors", "chars", "secs", "passed", "timestamp"};
constexpr std::array<std::string_view, 4> KEY_STATS_FIELDS = {"hits", "errors", "latency_ms",
                                                              "samples"};
constexpr std::array<std::string_view, 2> BADGE_FIELDS = {"stage", "timestamp"};

// These overloads are picked by the pointer type held in a slot, which lets key, end_object and
// end_array treat all four structs with the same code.
std::span<const std::string_view> field_names(const Profile*) {
    return PROFILE_FIELDS;
}
std::span<const std::string_view> field_names(const Record*) {
    return RECORD_FIELDS;
}
std::span<const std::string_view> field_names(const KeyStats*) {
    return KEY_STATS_FIELDS;
}
std::span<const std::string_view> field_names(const Badge*) {
    return BADGE_FIELDS;
}

// The slot of field i of a record, in declared order.
Slot field(Profile* p, std::size_t i) {
    switch (i) {
    case 0:
        return &p->sessions;
    case 1:
        return &p->keys;
    case 2:
        return &p->completed_units;
    case 3:
        return &p->badges;
    }
    // An index past the last field has no slot, so a struct given as an array with too many
    // elements is refused at the first extra one.
    return Refuse{};
}

Slot field(Record* r, std::size_t i) {
    switch (i) {
    case 0:
        return &r->unit;
    case 1:
        return &r->step;
    case 2:
        return &r->wpm;
    case 3:
        return &r->raw_wpm;
    case 4:
        return &r->accuracy;
    case 5:
        return &r->errors;
    case 6:
        return &r->chars;
    case 7:
        return &r->secs;
    case 8:
        return &r->passed;
    case 9:
        return &r->timestamp;
    }
    return Refuse{};
}

Slot field(KeyStats* k, std::size_t i) {
    switch (i) {
    case 0:
        return &k->hits;
    case 1:
        return &k->errors;
    case 2:
        return &k->latency_ms;
    case 3:
        return &k->samples;
    }
    return Refuse{};
}

Slot field(Badge* b, std::size_t i) {
    switch (i) {
    case 0:
        return &b->stage;
    case 1:
        return &b->timestamp;
    }
    return Refuse{};
}

// These structs may be read from an object with named members or from an array with the values in
// declared order.
template <class T>
constexpr bool is_record_v = std::is_same_v<T, Profile*> || std::is_same_v<T, Record*> ||
                             std::is_same_v<T, KeyStats*> || std::is_same_v<T, Badge*>;
// KeyMap is in neither group, which is why it can be filled from an object but not from an array.
template <class T>
constexpr bool is_list_v =
    std::is_same_v<T, std::vector<Record>*> || std::is_same_v<T, std::vector<std::string>*> ||
    std::is_same_v<T, std::vector<Badge>*>;

bool is_record(const Slot& s) {
    return std::visit([](auto v) { return is_record_v<decltype(v)>; }, s);
}

bool is_list(const Slot& s) {
    return std::visit([](auto v) { return is_list_v<decltype(v)>; }, s);
}

// An object or array being read.
struct Frame {
    // A Skip here makes everything nested inside be skipped as well.
    Slot container;
    bool array = false;
    std::size_t count = 0;   // array: elements so far
    std::uint32_t seen = 0;  // record object: one bit per field present
    Slot pending = Refuse{}; // object: where the value of the current member goes
};

} // namespace

// Keeps one frame per open object or array, innermost last. Values go directly into the profile,
// so a refused text leaves it half filled; read_with then drops it.
struct Reader::State {
    explicit State(Profile& out) : out_(out) {}

    // The stack is also empty before the first value, so started_ is needed to tell "nothing read"
    // from "all closed".
    bool complete() const { return started_ && stack_.empty(); }

    // A null is accepted where the value is ignored; for a known field it refuses the text.
    bool null() { return std::holds_alternative<Skip>(take_slot()); }

    bool boolean(bool v) { return store<bool>(take_slot(), v); }

    // The parser gives only numbers with a minus sign here, -0 included; no
    // unsigned field takes them.
    bool number_integer(std::int64_t v) {
        return store<double>(take_slot(), static_cast<double>(v));
    }

    // An unsigned number fits three kinds of field: 40 for "wpm" is stored as 40.0, while
    // 4294967296 for "hits" is refused rather than wrapped to 0.
    bool number_unsigned(std::uint64_t v) {
        Slot s = take_slot();
        if (auto p = std::get_if<std::uint32_t*>(&s)) {
            if (v > std::numeric_limits<std::uint32_t>::max()) {
                return false;
            }
            **p = static_cast<std::uint32_t>(v);
            return true;
        }
        if (auto p = std::get_if<std::uint64_t*>(&s)) {
            **p = v;
            return true;
        }
        return store<double>(s, static_cast<double>(v));
    }

    bool number_float(double v) {
        // Tested before a slot is taken, so a non-finite number is refused even inside a skipped
        // member.
        if (!std::isfinite(v)) {
            return false;
        }
        return store<double>(take_slot(), v);
    }

    bool string(std::string& v) { return store<std::string>(take_slot(), std::move(v)); }

    bool start_object() {
        // The slot must be taken before the new frame is pushed, because take_slot looks at the
        // enclosing frame on top of the stack.
        Slot s = take_slot();
        if (!is_record(s) && !std::holds_alternative<KeyMap*>(s) &&
            !std::holds_alternative<Skip>(s)) {
            return false;
        }
        stack_.push_back(Frame{s, false});
        return true;
    }

    // Sets the slot for the value that follows, so an object frame must be on top of the stack.
    bool key(std::string& name) {
        Frame& f = stack_.back();
        return std::visit(
            [&](auto c) {
                using T = decltype(c);
                if constexpr (std::is_same_v<T, KeyMap*>) {
                    // A repeated key text: the later value replaces the earlier one.
                    auto [it, inserted] = c->insert_or_assign(std::move(name), KeyStats{});
                    // Map nodes do not move when others are inserted, so this pointer stays good
                    // while the entry is filled. A repeated key starts from fresh statistics and
                    // must bring all its fields again.
                    f.pending = &it->second;
                    return true;
                } else if constexpr (is_record_v<T>) {
                    auto names = field_names(c);
                    std::size_t i = 0;
                    while (i < names.size() && names[i] != name) {
                        ++i;
                    }
                    // An unknown member is passed over with whatever it contains, so additional
                    // members do not stop a file from loading. They have no place in the Profile
                    // and are absent from the next save.
                    if (i == names.size()) {
                        f.pending = Skip{};
                        return true;
                    }
                    // A known field given twice refuses the text; unknown names may repeat, as
                    // they set no bit.
                    if (f.seen & (1u << i)) {
                        return false;
                    }
                    f.seen |= 1u << i;
                    f.pending = field(c, i);
                    return true;
                } else {
                    // Inside a skipped object any name will do, and the value after it is skipped
                    // through the container.
                    return std::is_same_v<T, Skip>;
                }
            },
            f.container);
    }

    bool end_object() {
        Frame f = pop();
        return std::visit(
            [&](auto c) {
                if constexpr (is_record_v<decltype(c)>) {
                    // All fields must be present. A profile has four, so the full mask is 15;
                    // without "badges" seen is 7 and the text is refused.
                    return f.seen == (1u << field_names(c).size()) - 1;
                } else {
                    return true;
                }
            },
            f.container);
    }

    // Accepts lists, and also structs written as plain arrays: a badge may come as its stage and
    // timestamp in that order.
    bool start_array() {
        Slot s = take_slot();
        if (!is_record(s) && !is_list(s) && !std::holds_alternative<Skip>(s)) {
            return false;
        }
        stack_.push_back(Frame{s, true});
        return true;
    }

    bool end_array() {
        Frame f = pop();
        return std::visit(
            [&](auto c) {
                if constexpr (is_record_v<decltype(c)>) {
                    // Catches too few elements: a badge with one element has a count of 1 against
                    // 2 fields. Additional elements were already refused when they arrived.
                    return f.count == field_names(c).size();
                } else {
                    return true;
                }
            },
            f.container);
    }

  private:
    // Stores when the slot points to exactly T; a Skip slot swallows the value, and any other slot
    // refuses it. A string for a number field therefore fails instead of being converted.
    template <class T, class V> static bool store(const Slot& s, V&& v) {
        if (auto p = std::get_if<T*>(&s)) {
            **p = std::forward<V>(v);
            return true;
        }
        return std::holds_alternative<Skip>(s);
    }

    Frame pop() {
        Frame f = std::move(stack_.back());
        stack_.pop_back();
        return f;
    }

    // Where the value that starts now goes; consumes the pending member of an object.
    Slot take_slot() {
        // The first value of the text gets the whole profile, and a second one at the top level is
        // refused.
        if (stack_.empty()) {
            if (started_) {
                return Refuse{};
            }
            started_ = true;
            return &out_;
        }
        Frame& f = stack_.back();
        // Comes first, so neither pending nor count matters inside skipped parts.
        if (std::holds_alternative<Skip>(f.container)) {
            return Skip{};
        }
        if (!f.array) {
            Slot s = f.pending;
            // Reset so that a member name serves for one value; another value without a new name
            // finds Refuse.
            f.pending = Refuse{};
            return s;
        }
        std::size_t i = f.count++;
        return std::visit(
            [&](auto c) -> Slot {
                using T = decltype(c);
                if constexpr (is_record_v<T>) {
                    return field(c, i);
                } else if constexpr (is_list_v<T>) {
                    // Appends an empty element and lets the coming value fill it in place. The
                    // next append may move the elements, but by then this one has been read to its
                    // end and no frame points to it.
                    return &c->emplace_back();
                } else {
                    return Refuse{};
                }
            },
            f.container);
    }

    // A reference to the caller's profile, which must outlive the reader.
    Profile& out_;
    std::vector<Frame> stack_;
    bool started_ = false;
};

Reader::Reader(Profile& out) : state_(std::make_unique<State>(out)) {}
// Defined here because destroying the owned State needs its full type.
Reader::~Reader() = default;

bool Reader::null() {
    return state_->null();
}
bool Reader::boolean(bool v) {
    return state_->boolean(v);
}
bool Reader::number_integer(std::int64_t v) {
    return state_->number_integer(v);
}
bool Reader::number_unsigned(std::uint64_t v) {
    return state_->number_unsigned(v);
}
bool Reader::number_float(double v) {
    return state_->number_float(v);
}
bool Reader::string(std::string& v) {
    return state_->string(v);
}
bool Reader::start_object() {
    return state_->start_object();
}
bool Reader::key(std::string& name) {
    return state_->key(name);
}
bool Reader::end_object() {
    return state_->end_object();
}
bool Reader::start_array() {
    return state_->start_array();
}
bool Reader::end_array() {
    return state_->end_array();
}
bool Reader::complete() const {
    return state_->complete();
}

namespace {

// The length of the longest common prefix, compared a block at a time.
std::size_t common_prefix(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    constexpr std::size_t BLOCK = 4096;
    std::size_t i = 0;
    // Whole blocks are skipped while they match; the byte loop then finds the exact place. For two
    // long texts that first differ at index 5000, one block passes, the second fails, and the loop
    // walks from 4096 to 5000.
    while (i + BLOCK <= n && std::memcmp(a.data() + i, b.data() + i, BLOCK) == 0) {
        i += BLOCK;
    }
    while (i < n && a[i] == b[i]) {
        ++i;
    }
    return i;
}

// ---- Writing ---------------------------------------------------------------

void newline(std::string& out, int level) {
    out += '\n';
    out.append(static_cast<std::size_t>(2 * level), ' ');
}

void put_string(std::string& out, std::string_view text) {
    // Texts built in memory could hold stray bytes; the file must stay readable.
    std::string mended;
    // mended is declared outside this branch because text views it until the end of the function.
    if (!utf8::valid(text)) {
        mended = utf8::encode(utf8::decode(text));
        text = mended;
    }
    static constexpr char HEX[] = "0123456789abcdef";
    out += '"';
    std::size_t run = 0; // start of the bytes not yet copied
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        // Bytes from 0x80 up pass unchanged, so characters beyond ASCII stand in the file as plain
        // UTF-8 and not as escapes.
        if (b >= 0x20 && b != '"' && b != '\\') {
            continue;
        }
        // Copies the plain stretch before the special byte in one go. For a"b this writes a, then
        // the escaped quote, and leaves run at 2, so the append after the loop adds b.
        out.append(text, run, i - run);
        run = i + 1;
        out += '\\';
        switch (b) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '\b':
            out += 'b';
            break;
        case '\f':
            out += 'f';
            break;
        case '\n':
            out += 'n';
            break;
        case '\r':
            out += 'r';
            break;
        case '\t':
            out += 't';
            break;
        default:
            out += "u00";
            out += HEX[b >> 4];
            out += HEX[b & 0xF];
        }
    }
    out.append(text, run);
    out += '"';
}

void put_unsigned(std::string& out, std::uint64_t v) {
    // The largest 64-bit value has 20 digits, so the conversion always fits.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void put_double(std::string& out, double v) {
    // Nothing stores a non-finite value; should one appear, keep the file readable.
    if (std::isnan(v)) {
        v = 0.0;
    } else if (std::isinf(v)) {
        v = v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    }
    char buf[64];
    double mag = std::fabs(v);
    // Middling sizes are written in plain digits, and the rest with an exponent, which keeps the
    // text well within buf. Without a precision, to_chars gives the shortest text that reads back
    // as the same double.
    if (mag == 0.0 || (mag >= 1e-7 && mag < 1e21)) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        out.append(buf, r.ptr);
        if (std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)).find('.') ==
            std::string_view::npos) {
            // Whole numbers get a fraction: 40 comes out as 40.0, while 42.5 is left alone.
            out += ".0";
        }
    } else {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        out.append(buf, r.ptr);
    }
}

void put_bool(std::string& out, bool v) {
    out += v ? "true" : "false";
}

// Writes an object member by member; an object without members comes out as {}.
class Object {
  public:
    // The opening brace is written at once, but the closing one needs a call to close(); there is
    // no destructor that would do it.
    Object(std::string& out, int level) : out_(out), level_(level) { out_ += '{'; }

    // A field name, which needs no escaping.
    std::string& member(std::string_view name) {
        // Returns the output so that the caller appends the value next. Each member needs exactly
        // one value before the next member or close().
        start_member();
        out_ += '"';
        out_ += name;
        out_.append("\": ", 3);
        return out_;
    }

    // A member named by an arbitrary text.
    std::string& text_member(std::string_view name) {
        start_member();
        put_string(out_, name);
        out_.append(": ", 2);
        return out_;
    }

    void close() {
        if (!first_) {
            newline(out_, level_);
        }
        out_ += '}';
    }

  private:
    void start_member() {
        // The comma goes before a member rather than after it, so none is left hanging at the end.
        if (!first_) {
            out_ += ',';
        }
        first_ = false;
        newline(out_, level_ + 1);
    }

    std::string& out_;
    int level_;
    bool first_ = true;
};

// put_item gets the level of the elements, one deeper than the brackets, and writes the element
// without comma or line break. An empty list comes out as [].
template <class T, class Put>
void put_array(std::string& out, int level, const std::vector<T>& items, Put put_item) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        newline(out, level + 1);
        put_item(out, level + 1, items[i]);
    }
    if (!items.empty()) {
        newline(out, level);
    }
    out += ']';
}

// The names must be those in RECORD_FIELDS, and all of them: end_object refuses a record that
// lacks one, so an omission here would make saved files unreadable.
void put_record(std::string& out, int level, const Record& r) {
    Object o(out, level);
    put_string(o.member("unit"), r.unit);
    put_string(o.member("step"), r.step);
    put_double(o.member("wpm"), r.wpm);
    put_double(o.member("raw_wpm"), r.raw_wpm);
    put_double(o.member("accuracy"), r.accuracy);
    put_unsigned(o.member("errors"), r.errors);
    put_unsigned(o.member("chars"), r.chars);
    put_double(o.member("secs"), r.secs);
    put_bool(o.member("passed"), r.passed);
    put_unsigned(o.member("timestamp"), r.timestamp);
    o.close();
}

void put_key_stats(std::string& out, int level, const KeyStats& k) {
    Object o(out, level);
    put_unsigned(o.member("hits"), k.hits);
    put_unsigned(o.member("errors"), k.errors);
    put_double(o.member("latency_ms"), k.latency_ms);
    put_unsigned(o.member("samples"), k.samples);
    o.close();
}

void put_badge(std::string& out, int level, const Badge& b) {
    Object o(out, level);
    put_string(o.member("stage"), b.stage);
    put_unsigned(o.member("timestamp"), b.timestamp);
    o.close();
}

} // namespace

// The parser is a parameter, so different parsers can drive the same Reader under the same rules.
std::optional<Profile> read_with(std::string_view text, Parse parse) {
    // Some parsers pass over a byte-order mark; the file format has none.
    if (text.starts_with("\xEF\xBB\xBF") || !utf8::valid(text)) {
        return std::nullopt;
    }
    Profile profile;
    Reader reader(profile);
    // Success from the parser is not enough: complete() also demands that a value arrived and that
    // all it opened was closed.
    if (!parse(text, reader) || !reader.complete()) {
        return std::nullopt;
    }
    return profile;
}

std::optional<Profile> read(std::string_view text) {
    return read_with(text, [](std::string_view t, Reader& r) { return json_sax::parse(t, r); });
}

Written write_with_records(const Profile& profile) {
    Written w;
    std::string& out = w.text;
    // An estimate that saves most regrowing of the string; the text may still exceed it.
    out.reserve(128 + profile.sessions.size() * 300 + profile.keys.size() * 110 +
                profile.completed_units.size() * 24 + profile.badges.size() * 80);
    w.records.reserve(profile.sessions.size());
    Object top(out, 0);
    put_array(top.member("sessions"), 1, profile.sessions,
              [&](std::string& o, int level, const Record& r) {
                  // Taken after put_array has written the indentation, so the range runs from the
                  // record's opening brace to just past its closing one, without the comma.
                  std::size_t begin = o.size();
                  put_record(o, level, r);
                  w.records.emplace_back(begin, o.size());
              });
    // While keys is open, nothing may be written through top, since both append to the same
    // string. The map is walked in sorted order, so equal profiles give equal text.
    Object keys(top.member("keys"), 1);
    for (const auto& [text, stats] : profile.keys) {
        put_key_stats(keys.text_member(text), 2, stats);
    }
    keys.close();
    put_array(top.member("completed_units"), 1, profile.completed_units,
              [](std::string& o, int, const std::string& unit) { put_string(o, unit); });
    put_array(top.member("badges"), 1, profile.badges, put_badge);
    top.close();
    return w;
}

std::string write(const Profile& profile) {
    return write_with_records(profile).text;
}

bool loads(std::string_view text, const Written& next) {
    std::size_t same = common_prefix(text, next.text);
    // The last record of the next text that the file holds byte for byte.
    auto after = std::upper_bound(next.records.begin(), next.records.end(), same,
                                  [](std::size_t n, const auto& r) { return n < r.second; });
    // Not even the first record is shared, so the whole text has to be read.
    if (after == next.records.begin()) {
        return read(text).has_value();
    }
    // Up to the end of that record the file is the writer's own text, whole
    // records that load. Reading resumes after them as it would after a
    // single record, and what follows decides alone.
    const auto& [begin, end] = *(after - 1);
    // If records end at 330, 640 and 950 and the first 700 bytes match, the second record is taken
    // and the file is read on from byte 640. The record in front gives the comma or bracket that
    // follows its proper place. The cut never passes the end of the file, as it lies within the
    // common prefix.
    std::string rest = "{\"sessions\":[";
    rest.append(next.text, begin, end - begin);
    rest.append(text.substr(end));
    return read(rest).has_value();
}

// Gives other code the same number text that the file uses, including the replacement of
// non-finite values.
std::string format_double(double value) {
    std::string out;
    put_double(out, value);
    return out;
}

} // namespace tessary::profile_json
