// The real terminal: ncursesw for output, our own decoder for input.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <variant>

#include "backend.h"
#include "decoder.h"
#include "frame_diff.h"
#include "present.h"

typedef struct screen SCREEN;

namespace tessary::term {

class NcursesBackend final : public Backend {
  public:
    // Sets the terminal up on standard input and output: the environment's
    // locale (C.UTF-8 in place of plain ASCII), the glyphs that the locale and
    // the terminal type can show (glyphs.h), the terminal type from TERM (an
    // unknown type, or one that cannot move the cursor, is an error), raw mode
    // without echo, the alternate screen, a hidden cursor and the colours
    // (none when NO_COLOR is set and not empty). Also arms the handlers that
    // put the terminal back if the program dies: of std::terminate and of
    // every signal that would end it. On failure nothing stays changed.
    static std::variant<std::unique_ptr<NcursesBackend>, IoError> open();

    NcursesBackend(const NcursesBackend&) = delete;
    NcursesBackend& operator=(const NcursesBackend&) = delete;
    // Restores the terminal if that has not been done, then shows the cursor
    // again; a failure writes "Failed to show the cursor: " and the error to
    // standard error.
    ~NcursesBackend() override;

    // Leaves raw mode and the alternate screen; a failure writes "Failed to
    // restore terminal: " and the error to standard error. Only the first
    // call does anything.
    void restore();

    IoResult<Size> size() override;
    std::optional<IoError> show(const ui::Buffer& frame) override;
    IoResult<bool> poll(std::chrono::nanoseconds timeout) override;
    IoResult<Event> read() override;

  private:
    NcursesBackend() = default;
    int pair_for(int fg, int bg);
    std::optional<IoError> read_some();

    SCREEN* screen_ = nullptr;
    int in_fd_ = 0;
    int out_fd_ = 1;
    bool restored_ = false;
    bool cursor_hidden_ = false;
    bool default_colours_ = true;
    TerminalKind kind_;
    ColourSupport shown_colours_; // what the frame shown was mapped with
    FrameDiff diff_;              // what the terminal holds
    Decoder decoder_;
    std::map<std::pair<int, int>, int> pairs_;
    int next_pair_ = 1;
};

// Puts the terminal back from the fatal-error handlers' saved state (cooked
// mode, normal screen, visible cursor). Safe to call when nothing is armed.
void emergency_restore();

} // namespace tessary::term
