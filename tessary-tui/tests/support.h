// Helpers shared by the terminal program's tests.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app.h"
#include "curriculum.h"
#include "ui/buffer.h"
#include "ui/draw.h"
#include "utf8.h"

namespace tessary::test {

// Points HOME and XDG_DATA_HOME at a fresh folder for the test's lifetime, so
// nothing touches the real home folder.
class TempHome : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tessary-tui-test-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir_ = made;
        ::setenv("HOME", dir_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

// A tutor with an empty profile and the built-in words, its generator seeded
// from a fixed clock reading so the drill texts are the same on every run.
inline TuiApp fresh_app(int seed_hours) {
    Tutor t;
    t.words = Words::load();
    t.rng =
        Rng::from_time(std::chrono::system_clock::time_point{} + std::chrono::hours(seed_hours));
    return TuiApp::create(std::move(t));
}

// A learner well into the course, on `screen`: the first two stages done
// with their badges, forty drills of rising and falling speed, keys solid,
// shaky and weak; the selection on the frontier, the first unit of Bottom
// Row. Typing: a text with a wrong letter and a wrong space typed, a space
// due next. Outcome: that unit's checkpoint failed, with reasons and missed
// keys. Celebration: Top Row's badge.
inline TuiApp showcase_app(Screen screen) {
    TuiApp app = fresh_app(1);
    Profile& p = app.tutor.profile;
    for (std::size_t s = 0; s < 2; ++s) {
        for (const Unit& u : curriculum::STAGES[s].units) {
            p.completed_units.emplace_back(u.id);
        }
        p.badges.push_back(Badge{std::string(curriculum::STAGES[s].id), 1700000000});
    }
    for (int i = 0; i < 40; ++i) {
        Record r;
        const Unit& u = curriculum::STAGES[i < 20 ? 0 : 1].units[static_cast<std::size_t>(i % 9)];
        r.unit = u.id;
        r.step = "meet";
        r.wpm = 18.0 + i + (i % 5) * 4.0 - (i % 7) * 3.0;
        r.raw_wpm = r.wpm + 2.0;
        r.accuracy = 90.0 + i % 10;
        r.timestamp = 1700000000 + static_cast<std::uint64_t>(i) * 3600;
        p.sessions.push_back(r);
    }
    const std::string solid = "fjdkslaghrueiwoqptyv";
    for (char c : solid) {
        p.keys[std::string(1, c)] = KeyStats{60, 1, 180.0, 60};
    }
    p.keys["e"] = KeyStats{50, 4, 200.0, 50}; // shaky: 8% missed
    p.keys["p"] = KeyStats{30, 6, 420.0, 30}; // needs work
    p.keys[";"] = KeyStats{25, 5, 380.0, 25}; // needs work
    p.keys["q"] = KeyStats{20, 1, 900.0, 20}; // slow: shaky
    app.selection = UnitIndex{2, 0};
    app.screen = screen;
    if (screen == Screen::Intro || screen == Screen::Typing || screen == Screen::Outcome) {
        EXPECT_TRUE(app.tutor.start(2, 0));
        Session& session = app.tutor.drill->session;
        session = Session::create("fj dk fj vm");
        Instant at = Clock::now();
        for (char32_t c : std::u32string(U"fjxdk")) {
            at += std::chrono::milliseconds(200);
            session.type_char(c, at);
        }
    }
    if (screen == Screen::Outcome) {
        Outcome o;
        o.step = Step::Checkpoint;
        o.next = Step::Blend;
        o.record.wpm = 31.6;
        o.record.raw_wpm = 35.2;
        o.record.accuracy = 91.7;
        o.record.errors = 4;
        o.record.secs = 41.8;
        o.best_wpm = 38.4;
        o.reasons = {"Accuracy 91% is below 95%.", "Missed v 3 of 12 times."};
        o.missed = {MissedKey{U'v', 3, 12}, MissedKey{U'm', 1, 10}, MissedKey{U' ', 1, 30}};
        app.tutor.outcome = o;
    }
    app.celebrated_stage = 1;
    return app;
}

inline ui::Buffer render(const TuiApp& app, int width, int height) {
    ui::Buffer buf = ui::Buffer::blank(ui::Rect{0, 0, width, height});
    ui::draw(buf, buf.area, app);
    return buf;
}

// The cell column and row where `text` first appears, searching row by row.
inline std::optional<std::pair<int, int>> find(const ui::Buffer& buf, std::string_view text) {
    const std::u32string want = [&] {
        std::vector<char32_t> v = utf8::decode(text);
        return std::u32string(v.begin(), v.end());
    }();
    for (int y = buf.area.y; y < buf.area.bottom(); ++y) {
        std::u32string row;
        std::vector<int> column;
        for (int x = buf.area.x; x < buf.area.right(); ++x) {
            if (buf.at(x, y).symbol != 0) {
                row.push_back(buf.at(x, y).symbol);
                column.push_back(x);
            }
        }
        std::size_t at = row.find(want);
        if (at != std::u32string::npos) {
            return std::make_pair(column[at], y);
        }
    }
    return std::nullopt;
}

inline bool shows(const ui::Buffer& buf, std::string_view text) {
    return find(buf, text).has_value();
}

// The style of the first cell of `text` on the screen; fails the test when
// the text is not shown.
inline ui::Style style_of(const ui::Buffer& buf, std::string_view text) {
    auto at = find(buf, text);
    EXPECT_TRUE(at.has_value()) << "not on screen: " << text << "\n" << buf.text();
    return at ? buf.at(at->first, at->second).style : ui::Style{};
}

// Keys typed into a pseudo-terminal: the bytes written to its master side.
inline void type_into(int master, std::string_view bytes) {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// Waits for the child to end and gives its exit status, -1 when a signal
// ended it; `pid` is cleared so nothing waits for it again.
inline int wait_exit(pid_t& pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace tessary::test
