/*
 * Turns key presses into changes of one TuiApp and runs the loop that draws it. The loop
 * alternates redraw with a bounded wait and hands presses to handle_key, which switches on the
 * current screen and works on the shared tutor, selection and notices. A unit usually leads from
 * Overview through Intro and Typing to Outcome, with a stop at Celebrate when a badge was won, and
 * TuiApp::advance then chooses the screen to go on with.
 */
#include "app.h"

#include <algorithm>

#include "curriculum.h"
#include "ui/draw.h"

namespace tessary {

namespace {

using term::Key;
using term::KeyCode;

bool is_char(const Key& key, char32_t c) {
    return key.code == KeyCode::Char && key.ch == c;
}

bool is_enter_or_space(const Key& key) {
    return key.code == KeyCode::Enter || is_char(key, U' ');
}

// A unit missing from the list counts as position 0, so a move starts from the top of the course
// instead of from an index past the end.
std::size_t position_of(const std::vector<UnitIndex>& list, const UnitIndex& u) {
    auto it = std::find(list.begin(), list.end(), u);
    return it == list.end() ? 0 : static_cast<std::size_t>(it - list.begin());
}

} // namespace

namespace app {

std::vector<UnitIndex> unit_list() {
    std::vector<UnitIndex> out;
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            out.push_back(UnitIndex{s, u});
        }
    }
    return out;
}

bool is_quit_chord(const Key& key) {
    return is_char(key, U'c') && key.ctrl();
}

bool animated(const TuiApp& app) {
    if (app.screen == Screen::Celebrate) {
        return true;
    }
    // Before the first character and after the last one the figures stand still, so idle passes
    // can skip the painting.
    if (app.screen == Screen::Typing && app.tutor.drill) {
        const Session& s = app.tutor.drill->session;
        return s.started && !s.finished;
    }
    return false;
}

std::optional<IoError> redraw(term::Backend& backend, TuiApp& app, ui::Buffer& frame,
                              bool changed) {
    // Counted before the painting, and also on passes that paint nothing, so the tick follows the
    // passes of the loop and not the frames shown.
    ++app.tick;
    const auto paint = [&app](ui::Buffer& buf, const ui::Rect& area) { ui::draw(buf, area, app); };
    return term::draw(backend, frame, paint, changed || animated(app));
}

std::optional<IoError> run(term::Backend& backend, TuiApp& app) {
    ui::Buffer frame;
    bool changed = true; // nothing is shown yet
    while (true) {
        if (std::optional<IoError> e = redraw(backend, app, frame, changed)) {
            return e;
        }
        // Cleared once the frame is out, so a wait that times out leads to a pass that repaints
        // only for an animated screen or a new size.
        changed = false;
        term::IoResult<bool> ready = backend.poll(EVENT_WAIT);
        if (const IoError* e = std::get_if<IoError>(&ready)) {
            return *e;
        }
        if (!std::get<bool>(ready)) {
            continue;
        }
        term::IoResult<term::Event> event = backend.read();
        if (const IoError* e = std::get_if<IoError>(&event)) {
            return *e;
        }
        // Set before the event is examined, so one that is not a key press still gets a fresh
        // frame.
        changed = true;
        const Key* key = std::get_if<Key>(&std::get<term::Event>(event));
        if (key == nullptr || key->kind != term::KeyKind::Press) {
            continue;
        }
        // Tested ahead of handle_key so that it quits from whichever screen is shown; the Typing
        // screen, for one, ignores Ctrl+c.
        if (is_quit_chord(*key)) {
            app.quit = true;
        } else {
            app.handle_key(*key);
        }
        if (app.quit) {
            return std::nullopt;
        }
    }
}

int exit_status(const std::optional<IoError>& result, std::FILE* err) {
    if (!result) {
        return 0;
    }
    std::fprintf(err, "Error: %s\n", result->description.c_str());
    return 1;
}

} // namespace app

TuiApp TuiApp::create(Tutor tutor) {
    TuiApp app;
    app.tutor = std::move(tutor);
    // Asks app.tutor, since the parameter has already been moved from.
    app.selection = app.tutor.frontier().value_or(UnitIndex{0, 0});
    return app;
}

void TuiApp::handle_key(const Key& key) {
    handle_key(key, Clock::now());
}

void TuiApp::handle_key(const Key& key, Instant now) {
    switch (screen) {
    case Screen::Overview: {
        const std::vector<UnitIndex> list = app::unit_list();
        // Relies on the course having at least one unit, as the subtraction is unsigned.
        const std::size_t last = list.size() - 1;
        std::size_t pos = position_of(list, selection);
        // Stays empty for keys that move nothing, which keeps "go to the first unit" (0) apart
        // from "leave the selection alone".
        std::optional<std::size_t> moved;
        if (is_enter_or_space(key)) {
            if (tutor.unit_state(selection.stage, selection.unit) != UnitState::Locked) {
                // The old notice goes before start runs, so whatever start may put there stays;
                // the screen changes only when start reports success.
                tutor.notice.reset();
                if (tutor.start(selection.stage, selection.unit)) {
                    screen = Screen::Intro;
                }
            } else {
                tutor.notice = std::string(app::LOCKED_NOTICE);
            }
        } else if (key.code == KeyCode::Up || is_char(key, U'k')) {
            moved = pos == 0 ? 0 : pos - 1;
        } else if (key.code == KeyCode::Down || is_char(key, U'j')) {
            moved = std::min(pos + 1, last);
        } else if (key.code == KeyCode::Home) {
            moved = 0;
        } else if (key.code == KeyCode::End) {
            moved = last;
        } else if (key.code == KeyCode::PageUp) {
            // Compared before subtracting because pos is unsigned: from 7 the page goes to 0, from
            // 23 to 13.
            moved = pos < 10 ? 0 : pos - 10;
        } else if (key.code == KeyCode::PageDown) {
            moved = std::min(pos + 10, last);
        } else if (is_char(key, U'n')) {
            if (std::optional<UnitIndex> f = tutor.frontier()) {
                selection = *f;
            }
        } else if (is_char(key, U'o')) {
            screen = Screen::Settings;
        } else if (is_char(key, U's')) {
            screen = Screen::Stats;
        } else if (is_char(key, U'?') || is_char(key, U'h')) {
            screen = Screen::Help;
        } else if (is_char(key, U'q') || key.code == KeyCode::Esc) {
            quit = true;
        }
        if (moved) {
            selection = list[*moved];
        }
        break;
    }
    case Screen::Intro:
        if (key.code == KeyCode::Esc) {
            tutor.abandon();
            screen = Screen::Overview;
        } else {
            // Any key but Esc begins the drill, and that key is used up here, not typed into it.
            screen = Screen::Typing;
        }
        break;
    case Screen::Typing:
        if (key.code == KeyCode::Char) {
            // Characters with Control held never reach the drill as typing. Many terminals send
            // Ctrl+Backspace as Ctrl+h, so it erases a word just as Ctrl+w does.
            if (key.ctrl()) {
                if (key.ch == U'w' || key.ch == U'h') {
                    tutor.backspace_word();
                }
            } else if (tutor.drill) {
                Session& session = tutor.drill->session;
                session.type_char(key.ch, now);
                // The character just typed may have ended the drill. The session reference points
                // into tutor.drill and is not used again after finish; the press's own time starts
                // the outcome guard.
                if (session.finished) {
                    tutor.finish();
                    outcome_since = now;
                    screen = Screen::Outcome;
                }
            }
        } else if (key.code == KeyCode::Backspace) {
            if (key.ctrl() || key.alt()) {
                // Plain Backspace takes one character off, and leaves a finished drill alone; the
                // test for an empty text is needed because pop_back on an empty container is
                // undefined.
                tutor.backspace_word();
            } else if (tutor.drill && !tutor.drill->session.finished &&
                       !tutor.drill->session.typed.empty()) {
                tutor.drill->session.typed.pop_back();
            }
        } else if (key.code == KeyCode::Tab) {
            tutor.regenerate();
        } else if (key.code == KeyCode::F && key.f == 1) {
            tutor.config.show_keyboard = !tutor.config.show_keyboard;
            save_config();
        } else if (key.code == KeyCode::F && key.f == 2) {
            tutor.config.show_fingers = !tutor.config.show_fingers;
            save_config();
        } else if (key.code == KeyCode::Esc) {
            tutor.abandon();
            screen = Screen::Overview;
        }
        break;
    case Screen::Outcome:
        // Someone typing on past the end of the drill would otherwise leave the results unseen
        // with a stray n, r, s or q. A key 250 ms after the end is dropped, one at 600 ms counts.
        if (outcome_since && now - *outcome_since < app::OUTCOME_GUARD) {
            break;
        }
        if (key.code == KeyCode::Enter || is_char(key, U'n')) {
            // With a new badge the step forward is put off: Celebrate calls advance itself when it
            // is dismissed.
            if (tutor.outcome && tutor.outcome->new_badge) {
                celebrated_stage = *tutor.outcome->new_badge;
                screen = Screen::Celebrate;
            } else {
                advance();
            }
        } else if (is_char(key, U'r')) {
            if (tutor.outcome) {
                // Makes the step just done the next one, so the advance below repeats it.
                tutor.outcome->next = tutor.outcome->step;
            }
            advance();
        } else if (is_char(key, U's')) {
            screen = Screen::Stats;
        } else if (is_char(key, U'q') || key.code == KeyCode::Esc) {
            tutor.abandon();
            screen = Screen::Overview;
        }
        break;
    case Screen::Celebrate:
        if (is_enter_or_space(key) || key.code == KeyCode::Esc) {
            advance();
        }
        break;
    case Screen::Settings:
        if (key.code == KeyCode::Up || is_char(key, U'k')) {
            // Adding 2 modulo 3 steps back by one without going below zero: 0 becomes 2, and 2
            // becomes 1.
            settings_cursor = (settings_cursor + 2) % 3;
        } else if (key.code == KeyCode::Down || is_char(key, U'j')) {
            settings_cursor = (settings_cursor + 1) % 3;
        } else if (is_enter_or_space(key)) {
            // The order ties each cursor position to its setting, 0 being the skipping of units; a
            // fourth entry would also need the modulus changed here and in both moves above.
            bool* option[3] = {&tutor.config.allow_skipping, &tutor.config.show_keyboard,
                               &tutor.config.show_fingers};
            bool& flag = *option[settings_cursor % 3];
            flag = !flag;
            save_config();
        } else if (is_char(key, U'o') || is_char(key, U'q') || key.code == KeyCode::Esc) {
            screen = Screen::Overview;
        }
        break;
    case Screen::Stats:
    case Screen::Help:
        if (key.code == KeyCode::Enter || key.code == KeyCode::Esc || is_char(key, U'q')) {
            // Leads to the overview even when Stats was opened from an outcome.
            screen = Screen::Overview;
        }
        break;
    }
}

// The old failure is cleared first, so a later save that works removes it. A set result from the
// tutor means failure, and its notice is copied; the changed setting stays in force in memory
// either way.
void TuiApp::save_config() {
    config_notice.reset();
    if (tutor.save_config()) {
        config_notice = tutor.notice;
    }
}

void TuiApp::advance() {
    std::optional<UnitIndex> noted;
    if (tutor.drill) {
        // Noted before tutor.advance, which may replace the drill that holds these numbers.
        noted = UnitIndex{tutor.drill->stage, tutor.drill->unit};
    }
    if (std::optional<UnitIndex> next = tutor.advance()) {
        selection = *next;
        // From unit {2, 0} a next step in {2, 0} goes straight to Typing, while {2, 1} shows its
        // intro first. With no drill to compare, the intro is shown too.
        screen = noted && *noted == *next ? Screen::Typing : Screen::Intro;
        return;
    }
    tutor.notice = std::string(app::FINISHED_NOTICE);
    // When there is no frontier either, the selection stays where it was.
    if (std::optional<UnitIndex> f = tutor.frontier()) {
        selection = *f;
    }
    screen = Screen::Overview;
}

} // namespace tessary
