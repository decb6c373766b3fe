// One frame of the statistics screen for a profile of 10,000 drills: the
// screen recomputes everything from the profile every frame.
#include <benchmark/benchmark.h>

#include "app.h"
#include "headless.h"
#include "tutor.h"

namespace {

using namespace tessary;

Tutor large_tutor() {
    Tutor tutor;
    std::vector<std::string_view> ids;
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            ids.push_back(unit.id);
        }
    }
    for (std::size_t i = 0; i < 10'000; ++i) {
        Record r;
        r.unit = std::string(ids[(i * 7) % ids.size()]);
        r.step = "words";
        r.wpm = 20.0 + static_cast<double>(i % 37);
        r.accuracy = 0.95;
        r.timestamp = 1'700'000'000ull + i * 600ull;
        tutor.profile.sessions.push_back(std::move(r));
    }
    // Every key of the course seen, some with misses.
    const char* keys = "abcdefghijklmnopqrstuvwxyz;,./'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (std::size_t i = 0; keys[i]; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        tutor.profile.keys[std::string(1, keys[i])] =
            KeyStats{200 + n, n % 9, 150.0 + 5.0 * n, 200 + n};
    }
    return tutor;
}

// The whole frame as the program builds it on the Stats screen: the central
// panel and the screen inside it, nothing recorded.
void BM_StatsScreenFrame(benchmark::State& state) {
    test::Headless h;
    h.ui.recorder = nullptr;
    GuiApp app = GuiApp::create(large_tutor());
    app.screen = Screen::Stats;
    double now = 100.0;
    auto frame = [&] {
        now += 1.0 / 60.0;
        h.frame(
            now, [&](kit::Ui& ui) { app.ui(ui); }, true);
    };
    // The toolkit's first frames build its windows and tables.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    for (auto _ : state) {
        frame();
    }
}
BENCHMARK(BM_StatsScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
