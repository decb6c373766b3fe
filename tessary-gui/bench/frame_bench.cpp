// Building one frame of a screen on a context with no window, as the loop
// does (new frame through render data, our views included), and the memory
// it keeps: once warm, a frame must not leave more allocated than before.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <new>

#include "app.h"
#include "headless.h"
#include "kit/font_files.h"
#include "learner.h"

namespace {

// Every allocation of the process passes here: counted, and its size kept
// so that what is still allocated can be told.
struct Counts {
    long allocations = 0;
    long live_bytes = 0;
};
Counts counts;

} // namespace

void* operator new(std::size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) {
        throw std::bad_alloc();
    }
    ++counts.allocations;
    counts.live_bytes += static_cast<long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (p) {
        counts.live_bytes -= static_cast<long>(malloc_usable_size(p));
        std::free(p);
    }
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace tessary {
namespace {

// The toolkit's own heap (windows, draw lists, vertices) is counted too.
void* imgui_alloc(std::size_t n, void*) {
    return operator new(n);
}
void imgui_free(void* p, void*) {
    operator delete(p);
}

void frames(benchmark::State& state, GuiApp app) {
    ImGui::SetAllocatorFunctions(imgui_alloc, imgui_free);
    test::Headless h(1120.0f, 780.0f);
    h.ui.recorder = nullptr; // as in the program
    double now = 100.0;
    auto frame = [&] {
        now += 1.0 / 60.0;
        h.frame(
            now, [&](kit::Ui& ui) { app.ui(ui); }, true);
    };
    // Warm: the toolkit sizes its buffers in the first frames.
    for (int i = 0; i < 120; ++i) {
        frame();
    }
    const Counts before = counts;
    long frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const long growth = counts.live_bytes - before.live_bytes;
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(counts.allocations - before.allocations) / std::max(frames, 1L));
    state.counters["bytes_kept"] = benchmark::Counter(static_cast<double>(growth));
    if (growth > 0) {
        state.SkipWithError("frames keep allocating more memory");
    }
}

void BM_OverviewFrame(benchmark::State& state) {
    frames(state, test::learner_app<GuiApp>());
}
BENCHMARK(BM_OverviewFrame)->Unit(benchmark::kMicrosecond);

void BM_TypingFrame(benchmark::State& state) {
    frames(state, test::typing_app<GuiApp>());
}
BENCHMARK(BM_TypingFrame)->Unit(benchmark::kMicrosecond);

// fontconfig's look-ups of the four faces.
void BM_FontLookup(benchmark::State& state) {
    for (auto _ : state) {
        const kit::FontFinder finder;
        for (bool bold : {false, true}) {
            benchmark::DoNotOptimize(finder.find({"DejaVu Sans", bold, false}));
        }
        benchmark::DoNotOptimize(finder.find({"DejaVu Sans", false, true}));
        benchmark::DoNotOptimize(finder.find({"DejaVu Sans Mono", false, false}));
    }
}
BENCHMARK(BM_FontLookup)->Unit(benchmark::kMillisecond);

// Finding the faces and baking the atlas, as at start-up.
void BM_FontBaking(benchmark::State& state) {
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        ImFontAtlas atlas;
        kit::load_fonts(atlas);
        unsigned char* pixels = nullptr;
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        benchmark::DoNotOptimize(pixels);
    }
    state.counters["atlas_width"] = width;
    state.counters["atlas_height"] = height;
}
BENCHMARK(BM_FontBaking)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessary
