// Whole passes of the loop through the real terminal layer: the frame built,
// compared with the last one and what changed handed to ncurses, which
// writes it to a pseudo-terminal. An idle pass has no key; a key pass
// handles one key first. The waiting of the loop is left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app.h"
#include "learner.h"
#include "term/ncurses_backend.h"

namespace tessary {
namespace {

using term::Key;
using term::KeyCode;

// The terminal every benchmark draws on, opened once in main.
term::NcursesBackend* terminal = nullptr;

// A unit of letters, practised again: no Shift in its drill.
TuiApp on_intro() {
    TuiApp app = test::learner_app<TuiApp>();
    app.selection = UnitIndex{2, 0};
    app.handle_key(Key::of(KeyCode::Enter));
    return app;
}

// A drill a third typed, the clock running.
TuiApp on_typing() {
    TuiApp app = on_intro();
    app.handle_key(Key::of(KeyCode::Enter));
    const Session& s = app.tutor.drill->session;
    for (std::size_t i = 0; i < s.target.size() / 3; ++i) {
        app.handle_key(Key::character(s.target[i]));
    }
    return app;
}

TuiApp on_outcome() {
    TuiApp app = on_typing();
    while (app.screen == Screen::Typing) {
        const Session& s = app.tutor.drill->session;
        app.handle_key(Key::character(s.target[s.typed.size()]));
    }
    app.outcome_since = Clock::now() - std::chrono::seconds(10); // past the guard
    return app;
}

// Starts every benchmark from a whole frame of the screen on the terminal.
ui::Buffer first_frame(TuiApp& app) {
    ui::Buffer frame;
    app::redraw(*terminal, app, frame, true);
    return frame;
}

void idle_pass(benchmark::State& state, TuiApp app) {
    ui::Buffer frame = first_frame(app);
    for (auto _ : state) {
        app::redraw(*terminal, app, frame, false);
    }
}

// One key pass after another: `next` gives each pass's key, `back` (untimed)
// returns to the screen and shows it when the key left it.
void key_pass(benchmark::State& state, TuiApp app, const std::function<Key(const TuiApp&)>& next,
              const std::function<void(TuiApp&, ui::Buffer&)>& back = {}) {
    ui::Buffer frame = first_frame(app);
    for (auto _ : state) {
        app.handle_key(next(app));
        app::redraw(*terminal, app, frame, true);
        if (back) {
            state.PauseTiming();
            back(app, frame);
            state.ResumeTiming();
        }
    }
}

void BM_IdleOverview(benchmark::State& state) {
    idle_pass(state, test::learner_app<TuiApp>());
}
void BM_IdleIntro(benchmark::State& state) {
    idle_pass(state, on_intro());
}
void BM_IdleTyping(benchmark::State& state) {
    idle_pass(state, on_typing());
}
void BM_IdleOutcome(benchmark::State& state) {
    idle_pass(state, on_outcome());
}

// Down and up the course list in turn.
void BM_KeyOverview(benchmark::State& state) {
    key_pass(state, test::learner_app<TuiApp>(), [](const TuiApp& app) {
        return Key::of(app.tick % 2 == 0 ? KeyCode::Down : KeyCode::Up);
    });
}

// The key that begins the drill; back on the intro for the next pass.
void BM_KeyIntro(benchmark::State& state) {
    key_pass(
        state, on_intro(), [](const TuiApp&) { return Key::of(KeyCode::Enter); },
        [](TuiApp& app, ui::Buffer& frame) {
            app.screen = Screen::Intro;
            app::redraw(*terminal, app, frame, true);
        });
}

// The next character of the drill, then Backspace, in turn: the drill never
// ends.
void BM_KeyTyping(benchmark::State& state) {
    key_pass(state, on_typing(), [](const TuiApp& app) {
        const Session& s = app.tutor.drill->session;
        return app.tick % 2 == 0 ? Key::character(s.target[s.typed.size()])
                                 : Key::of(KeyCode::Backspace);
    });
}

// Enter: on to the next step, a new drill drawn; back to the same outcome.
void BM_KeyOutcome(benchmark::State& state) {
    const TuiApp start = on_outcome();
    key_pass(
        state, start, [](const TuiApp&) { return Key::of(KeyCode::Enter); },
        [&start](TuiApp& app, ui::Buffer& frame) {
            app.screen = start.screen;
            app.tutor.drill = start.tutor.drill;
            app.tutor.outcome = start.tutor.outcome;
            app::redraw(*terminal, app, frame, true);
        });
}

BENCHMARK(BM_IdleOverview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleIntro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleTyping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleOutcome)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyOverview)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyIntro)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyTyping)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyOutcome)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessary

// The program's terminal is a pseudo-terminal of 80 x 24 whose other end a
// child process reads and throws away; the results go to the standard
// output the benchmark was started with.
int main(int argc, char** argv) {
    char home[] = "/tmp/tessary-bench-XXXXXX";
    if (::mkdtemp(home) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    ::setenv("HOME", home, 1);
    ::setenv("XDG_DATA_HOME", (std::string(home) + "/data").c_str(), 1);
    ::setenv("TERM", "xterm-256color", 1);
    benchmark::Initialize(&argc, argv);

    int master = -1;
    int slave = -1;
    winsize ws{24, 80, 0, 0};
    if (::openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        std::perror("openpty");
        return 1;
    }
    const pid_t drain = ::fork();
    if (drain == 0) {
        ::close(slave);
        char buf[65536];
        while (::read(master, buf, sizeof buf) > 0) {
        }
        ::_exit(0);
    }
    ::close(master);
    std::fflush(stdout);
    const int results = ::dup(1);
    ::dup2(slave, 0);
    ::dup2(slave, 1);
    ::close(slave);

    int status = 0;
    {
        auto opened = tessary::term::NcursesBackend::open();
        if (auto* e = std::get_if<tessary::IoError>(&opened)) {
            ::dup2(results, 1);
            std::fprintf(stderr, "cannot open the terminal: %s\n", e->description.c_str());
            return 1;
        }
        auto& backend = std::get<std::unique_ptr<tessary::term::NcursesBackend>>(opened);
        tessary::terminal = backend.get();
        std::ofstream out("/dev/fd/" + std::to_string(results));
        benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
        reporter.SetOutputStream(&out);
        reporter.SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        backend->restore();
    }
    std::fflush(stdout);
    ::close(0);
    ::close(1);
    ::waitpid(drain, &status, 0);
    std::filesystem::remove_all(home);
    benchmark::Shutdown();
    return 0;
}
