// Cost of reading and writing profile.json as the drill history grows.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>

#include "profile_json.h"
#include "progress.h"

namespace tessary {
namespace {

namespace fs = std::filesystem;

// Points the data folder at a temporary folder for the whole run.
class ScratchHome {
  public:
    // mkdtemp writes the folder's real name over the X's in tmpl, so it needs a writable string,
    // and root_ can be set only after the call. A failure aborts, because going on would leave the
    // benchmarks working in the user's own data folder.
    ScratchHome() {
        std::string tmpl = (fs::temp_directory_path() / "tessary-bench-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) {
            std::abort();
        }
        root_ = tmpl;
        ::setenv("HOME", root_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    ~ScratchHome() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

  private:
    fs::path root_;
};

// The local static is built on the first call and destroyed at normal exit, so the load and save
// benchmarks share one folder and later calls do nothing. Call it before anything that works out
// the data path.
void use_scratch_home() {
    static ScratchHome home;
}

// Years of daily practice: full-precision speeds and times, about 40 keys.
Profile make_profile(std::size_t records) {
    // The fixed seed gives the same profile for the same record count on every call.
    std::mt19937_64 rng(42);
    auto uniform = [&](double lo, double hi) {
        // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly; scaled by 2^-53
        // they fall between 0 and just under 1.
        return lo + (hi - lo) * static_cast<double>(rng() >> 11) * 0x1p-53;
    };
    const char* steps[] = {"meet", "blend", "words", "checkpoint"};
    Profile p;
    p.sessions.reserve(records);
    for (std::size_t i = 0; i < records; ++i) {
        Record r;
        r.unit = "unit-" + std::to_string(i % 54);
        r.step = steps[i % 4];
        r.wpm = uniform(15.0, 80.0);
        r.raw_wpm = r.wpm + uniform(0.0, 5.0);
        r.accuracy = uniform(85.0, 100.0);
        r.errors = static_cast<std::uint32_t>(rng() % 12);
        r.chars = 60 + rng() % 240;
        r.secs = uniform(20.0, 180.0);
        r.passed = rng() % 4 != 0;
        // Eight hours apart, so three records a day: 1000 records span about 333 days.
        r.timestamp = 1700000000 + i * 28800;
        p.sessions.push_back(std::move(r));
    }
    for (char c : std::string("abcdefghijklmnopqrstuvwxyz0123456789 ;,.")) {
        std::uint32_t hits = static_cast<std::uint32_t>(records * 5 + rng() % 1000);
        // Misses reach at most a tenth of the hits, and the + 1 keeps the divisor above zero when
        // hits is below 10.
        p.keys[std::string(1, c)] = KeyStats{
            hits, static_cast<std::uint32_t>(rng() % (hits / 10 + 1)), uniform(120.0, 600.0), hits};
    }
    for (int u = 0; u < 54; ++u) {
        p.completed_units.push_back("unit-" + std::to_string(u));
    }
    for (int s = 0; s < 7; ++s) {
        p.badges.push_back(Badge{"stage-" + std::to_string(s), 1700000000u + s * 86400u * 30});
    }
    return p;
}

void BM_ProfileLoad(benchmark::State& state) {
    use_scratch_home();
    Profile p = make_profile(static_cast<std::size_t>(state.range(0)));
    if (p.save()) {
        state.SkipWithError("save failed");
        return;
    }
    for (auto _ : state) {
        Profile loaded = Profile::load();
        benchmark::DoNotOptimize(loaded);
        // load returns a profile rather than an error, so the record count has to show whether the
        // saved file was read.
        if (loaded.sessions.size() != p.sessions.size()) {
            state.SkipWithError("load failed");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_ProfileSave(benchmark::State& state) {
    use_scratch_home();
    Profile p = make_profile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        if (SaveResult err = p.save()) {
            state.SkipWithError(err->description.c_str());
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

// The in-memory halves, to tell text handling from the disk.
void BM_ProfileRead(benchmark::State& state) {
    std::string text = profile_json::write(make_profile(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile_json::read(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetComplexityN(state.range(0));
}

void BM_ProfileWrite(benchmark::State& state) {
    Profile p = make_profile(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(profile_json::write(p));
    }
    state.SetComplexityN(state.range(0));
}

// Starts without an arrow because each use writes one before it. The linear fit takes its N from
// the SetComplexityN call in each benchmark.
#define PROFILE_SIZES                                                                              \
    Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)

BENCHMARK(BM_ProfileLoad)->PROFILE_SIZES;
BENCHMARK(BM_ProfileSave)->PROFILE_SIZES;
BENCHMARK(BM_ProfileRead)->PROFILE_SIZES;
BENCHMARK(BM_ProfileWrite)->PROFILE_SIZES;

} // namespace
} // namespace tessary
