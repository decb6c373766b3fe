// Drawing whole screens into a buffer, as the loop does on every pass.
#include <benchmark/benchmark.h>

#include "app.h"
#include "learner.h"
#include "ui/buffer.h"
#include "ui/draw.h"

namespace tessary {
namespace {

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
    draw_frames(state, test::typing_app<TuiApp>());
}
void BM_OverviewScreen(benchmark::State& state) {
    draw_frames(state, test::learner_app<TuiApp>());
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
