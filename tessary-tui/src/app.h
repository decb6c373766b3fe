// The application record of the terminal program, its key handling and its
// loop.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs.h"
#include "term/backend.h"
#include "term/key.h"
#include "tutor.h"

namespace tessary {

// The screen shown; the numbers are fixed, the drawing dispatches on them.
enum class Screen : std::size_t {
    Overview = 0,
    Intro = 1,
    Typing = 2,
    Outcome = 3,
    Celebrate = 4,
    Stats = 5,
    Settings = 6,
    Help = 7,
};

struct TuiApp {
    Tutor tutor;
    Screen screen = Screen::Overview;
    std::size_t celebrated_stage = 0;     // the stage the celebration shows
    std::optional<Instant> outcome_since; // when the outcome screen was entered
    UnitIndex selection;                  // the unit highlighted on the overview
    std::size_t settings_cursor = 0;      // 0..2
    std::uint64_t tick = 0;               // loop passes; the first frame is drawn with 1
    bool quit = false;
    // The notice of the last settings save when it failed, which the settings
    // screen shows in place of where they are saved.
    std::optional<std::string> config_notice;

    // Overview selected on the frontier, or on the first unit when every unit
    // is completed.
    static TuiApp create(Tutor tutor);

    // Applies one key press to the current screen. `now` is the monotonic
    // time of the press (the seam for tests of the outcome guard).
    void handle_key(const term::Key& key);
    void handle_key(const term::Key& key, Instant now);

    // Continues after an outcome: the next step of the same unit (typing at
    // once), the next unit (its intro), or the overview with a notice when
    // the tutor begins nothing.
    void advance();

    // Saves the settings through the tutor and notes the outcome.
    void save_config();
};

namespace app {

constexpr std::chrono::milliseconds EVENT_WAIT{50};
constexpr std::chrono::milliseconds OUTCOME_GUARD{600};

constexpr std::string_view LOCKED_NOTICE =
    "That unit is locked. Finish the one before it, or allow skipping in Settings (o).";
constexpr std::string_view FINISHED_NOTICE =
    "You have finished every unit. Keep practising the Fluency stage.";

// Every unit of the course in curriculum order (54 entries).
std::vector<UnitIndex> unit_list();

// Ctrl+C: the lower-case c with Control held.
bool is_quit_chord(const term::Key& key);

// Whether the screen moves by itself, with no key pressed: the celebration's
// sparkles with the tick, the live figures of a drill under way with the
// clock.
bool animated(const TuiApp& app);

// The drawing of one pass: counts a tick, then builds and shows the frame,
// unless nothing can have changed since the last one (`changed` is false, the
// screen is not animated and the terminal kept its size). `frame` holds the
// last frame from one pass to the next.
std::optional<IoError> redraw(term::Backend& backend, TuiApp& app, ui::Buffer& frame, bool changed);

// The loop: each pass redraws, waits at most EVENT_WAIT for one event and
// applies it when it is a key press; any event counts as a change. Ends with
// nothing when the app quits, or with the I/O error that stopped it.
std::optional<IoError> run(term::Backend& backend, TuiApp& app);

// The process exit status after the loop: 0 after quitting; 1 after an I/O
// error, whose description goes to `err` after "Error: ".
int exit_status(const std::optional<IoError>& result, std::FILE* err);

} // namespace app
} // namespace tessary
