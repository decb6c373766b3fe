// Drawing whole screens into a buffer, as the loop does on every pass.
#include <benchmark/benchmark.h>

#include "app.h"
#include "fixtures.h"
#include "ui/buffer.h"
#include "ui/draw.h"

namespace tessary {
namespace {

TuiApp learner() {
    TuiApp app = bench::learner();
    app.selection = UnitIndex{3, 2};
    return app;
}

// The typing screen on a long passage, half typed with a few errors.
TuiApp typing() {
    TuiApp app = learner();
    app.tutor.config.allow_skipping = true;
    app.tutor.start(6, 2);
    Session& s = app.tutor.drill->session;
    Instant at = Clock::now();
    for (std::size_t i = 0; i < s.target.size() / 2; ++i) {
        at += std::chrono::milliseconds(180);
        s.type_char(i % 17 == 0 ? U'x' : s.target[i], at);
    }
    app.screen = Screen::Typing;
    return app;
}

void draw_frames(benchmark::State& state, const TuiApp& app) {
    ui::Buffer buf = ui::Buffer::blank(
        ui::Rect{0, 0, static_cast<int>(state.range(0)), static_cast<int>(state.range(1))});
    for (auto _ : state) {
        buf.reset();
        ui::draw(buf, buf.area, app);
        benchmark::DoNotOptimize(buf.cells.data());
    }
}

void BM_TypingScreen(benchmark::State& state) {
    draw_frames(state, typing());
}
void BM_OverviewScreen(benchmark::State& state) {
    draw_frames(state, learner());
}

BENCHMARK(BM_TypingScreen)->Args({80, 24})->Args({200, 60})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverviewScreen)->Args({80, 24})->Args({200, 60})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessary

int main(int argc, char** argv) {
    // Nothing here loads or saves, but keep any stray path off the real home.
    setenv("HOME", "/nonexistent/tessary-bench", 1);
    setenv("XDG_DATA_HOME", "/nonexistent/tessary-bench/data", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
