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

#include "app.h"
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

} // namespace tessary::test
