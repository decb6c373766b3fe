// Judging a drill, saving included, against profiles of many records.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "tutor.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// Points the data folder at a fresh temporary folder for one benchmark run.
struct TempHome {
    fs::path root;
    TempHome() {
        std::string pattern = (fs::temp_directory_path() / "tessary-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        setenv("HOME", root.c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }
    ~TempHome() { fs::remove_all(root); }
};

void BM_FinishWithSave(benchmark::State& state) {
    TempHome home;
    Tutor tutor = Tutor::create();
    tutor.rng = Rng{42};
    tutor.config.allow_skipping = true;
    tutor.start(2, 3); // unit "n", the blend comes next: no completion
    Session& session = tutor.drill->session;
    Instant at{};
    for (char32_t c : session.target) {
        at += std::chrono::milliseconds(130);
        session.type_char(c, at);
    }

    // A long history spread over the whole course.
    std::vector<std::string_view> ids;
    for (const Stage& stage : curriculum::STAGES) {
        for (const Unit& unit : stage.units) {
            ids.push_back(unit.id);
        }
    }
    auto records = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < records; ++i) {
        tutor.profile.record(ids[i % ids.size()], step_id(static_cast<Step>(i % 4)), session,
                             i % 3 != 0);
    }

    for (auto _ : state) {
        benchmark::DoNotOptimize(tutor.finish());
        state.PauseTiming();
        tutor.profile.sessions.pop_back();
        state.ResumeTiming();
    }
    if (tutor.notice) {
        state.SkipWithError(tutor.notice->c_str());
    }
    state.counters["records"] = static_cast<double>(records);
}

BENCHMARK(BM_FinishWithSave)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessary
