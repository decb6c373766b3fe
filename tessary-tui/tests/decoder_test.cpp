// Bytes from the terminal to key events.
#include <gtest/gtest.h>

#include "term/decoder.h"

namespace tessary::term {
namespace {

Key ch(char32_t c, std::uint8_t mods = 0) {
    return Key::character(c, mods);
}
Key k(KeyCode code, std::uint8_t mods = 0) {
    return Key::of(code, mods);
}
Key fn(std::uint8_t n, std::uint8_t mods = 0) {
    return Key::function(n, mods);
}
Key kind(Key key, KeyKind kd) {
    key.kind = kd;
    return key;
}

std::vector<Event> events(std::string_view bytes) {
    std::deque<Event> d = decode_all(bytes);
    return {d.begin(), d.end()};
}

TEST(Decoder, DecodesKeysFromByteStrings) {
    struct Case {
        std::string bytes;
        std::vector<Event> want;
    };
    const std::vector<Case> cases = {
        {"aZ ;", {ch('a'), ch('Z'), ch(' '), ch(';')}},
        {"\r\t\x7f", {k(KeyCode::Enter), k(KeyCode::Tab), k(KeyCode::Backspace)}},
        // Control letters; 0x08 is Ctrl+h, never Backspace; 0x0A is Ctrl+j.
        {"\x03\x17\x08\x0a", {ch('c', CTRL), ch('w', CTRL), ch('h', CTRL), ch('j', CTRL)}},
        {"\x1b", {k(KeyCode::Esc)}},
        {"\x1b"
         "x",
         {ch('x', ALT)}},
        {"\x1b\x7f", {k(KeyCode::Backspace, ALT)}},
        {"\x1b\x1b", {k(KeyCode::Esc), k(KeyCode::Esc)}},
        {"\x1b[A\x1b[B\x1b[C\x1b[D",
         {k(KeyCode::Up), k(KeyCode::Down), k(KeyCode::Right), k(KeyCode::Left)}},
        {"\x1bOA\x1bOH\x1bOF", {k(KeyCode::Up), k(KeyCode::Home), k(KeyCode::End)}},
        {"\x1b[H\x1b[F\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
         {k(KeyCode::Home), k(KeyCode::End), k(KeyCode::Home), k(KeyCode::End), k(KeyCode::Home),
          k(KeyCode::End)}},
        {"\x1b[5~\x1b[6~\x1b[2~\x1b[3~",
         {k(KeyCode::PageUp), k(KeyCode::PageDown), k(KeyCode::Insert), k(KeyCode::Delete)}},
        {"\x1b[Z", {k(KeyCode::BackTab, SHIFT)}},
        // F1 and F2 in their usual forms: SS3, CSI ~, the Linux console.
        {"\x1bOP\x1bOQ\x1b[11~\x1b[12~\x1b[[A\x1b[[B", {fn(1), fn(2), fn(1), fn(2), fn(1), fn(2)}},
        {"\x1b[15~\x1b[24~", {fn(5), fn(12)}},
        // Modifier parameters: 2 Shift, 3 Alt, 5 Ctrl, 1 + 1 + 4 = 6 Ctrl+Shift.
        {"\x1b[1;5A\x1b[1;2P\x1b[3;3~\x1b[5;6~",
         {k(KeyCode::Up, CTRL), fn(1, SHIFT), k(KeyCode::Delete, ALT),
          k(KeyCode::PageUp, CTRL | SHIFT)}},
        // Keys reported with their code point, and their event kinds.
        {"\x1b[99;5u\x1b[99;6u\x1b[13u\x1b[9;2u",
         {ch('c', CTRL), ch('C', CTRL | SHIFT), k(KeyCode::Enter), k(KeyCode::BackTab, SHIFT)}},
        {"\x1b[97;1:2u\x1b[97;1:3u\x1b[1;1:3A",
         {kind(ch('a'), KeyKind::Repeat), kind(ch('a'), KeyKind::Release),
          kind(k(KeyCode::Up), KeyKind::Release)}},
        {"\x1b[27;5;119~", {ch('w', CTRL)}},
        // UTF-8 assembled into one character each.
        {"é€😀", {ch(U'é'), ch(U'€'), ch(U'😀')}},
        {"\x1b\xc3\xa9", {ch(U'é', ALT)}},
        // Reports and sequences nobody asked for are dropped as one event.
        {"\x1b[<0;3;4M"
         "a",
         {OtherEvent{}, ch('a')}},
        {"\x1b[I\x1b[200~", {OtherEvent{}, OtherEvent{}}},
        // Broken input: a stray continuation byte, a sequence cut by a control byte.
        {"\x80"
         "b",
         {OtherEvent{}, ch('b')}},
        {"\xc3"
         "b",
         {OtherEvent{}, ch('b')}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(events(c.bytes), c.want) << testing::PrintToString(c.bytes);
    }
}

TEST(Decoder, HoldsAnEscUntilTheWaitIsOver) {
    Decoder d;
    d.feed("a\x1b");
    EXPECT_EQ(d.next(), Event{ch('a')});
    EXPECT_TRUE(d.waiting());
    EXPECT_EQ(d.next(), std::nullopt);
    // More bytes within the wait make it a sequence ...
    d.feed("[1;");
    EXPECT_EQ(d.next(), std::nullopt);
    d.feed("5D");
    EXPECT_EQ(d.next(), Event{k(KeyCode::Left, CTRL)});
    EXPECT_FALSE(d.waiting());
    // ... none make it the Esc key, or Alt with the start of a sequence.
    d.feed("\x1b");
    d.flush();
    EXPECT_EQ(d.next(), Event{k(KeyCode::Esc)});
    d.feed("\x1b[");
    d.flush();
    EXPECT_EQ(d.next(), Event{ch('[', ALT)});
    // A character split across two reads.
    d.feed("\xe2\x82");
    EXPECT_EQ(d.next(), std::nullopt);
    d.feed("\xac");
    EXPECT_EQ(d.next(), Event{ch(U'€')});
}

// A sequence that never ends (4 MiB of one, read 4 KiB at a time as the
// terminal gives it) is held only up to the limit: then its start is Alt+[
// and the rest is typed keys, however the input is split.
TEST(Decoder, HoldsNoMoreThanAnyRealSequenceNeeds) {
    const std::string endless = "\x1b[" + std::string(4 << 20, '1');
    Decoder d;
    std::size_t count = 0;
    bool all_ones = true;
    for (std::size_t at = 0; at < endless.size(); at += 4096) {
        d.feed(std::string_view(endless).substr(at, 4096));
        ASSERT_LT(d.held.size(), MAX_HELD);
        for (; !d.ready.empty(); d.ready.pop_front(), ++count) {
            all_ones &= count == 0 ? d.ready.front() == Event{ch('[', ALT)}
                                   : d.ready.front() == Event{ch('1')};
        }
    }
    d.flush();
    EXPECT_EQ(count + d.ready.size(), endless.size() - 1);
    EXPECT_TRUE(all_ones);
    // The same events from the bytes in one piece.
    const std::string start = endless.substr(0, 3 * MAX_HELD);
    Decoder pieces;
    for (char c : start) {
        pieces.feed(std::string_view(&c, 1));
    }
    pieces.flush();
    EXPECT_EQ(pieces.ready, decode_all(start));
}

} // namespace
} // namespace tessary::term
