/*
 * Drives the windowed program as a set of screens, with GuiApp as the state they share. logic()
 * hands each input event to the handler of the current screen, and ui() draws the current screen
 * and then acts on what was clicked. Keys and clicks meet in the same helpers, such as abandon,
 * retry and continue_outcome, so both routes change the state alike. A drill goes from
 * start_selected through the intro and typing to its outcome, and advance() then picks the next
 * screen.
 */
#include "app.h"

#include <algorithm>
#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

#include "curriculum.h"
#include "kit/fonts.h"
#include "kit/paint.h"
#include "standing.h"
#include "utf8.h"
#include "views/celebrate.h"
#include "views/overlays.h"
#include "views/overview.h"
#include "views/palette.h"
#include "views/panels.h"
#include "views/settings.h"
#include "views/stats.h"
#include "views/typing.h"

namespace tessary {

namespace {

using kit::InputEvent;
using kit::Key;

constexpr std::string_view LOCKED_NOTICE =
    "Locked. Finish the unit before it, or allow skipping in Settings.";
constexpr std::string_view FINISHED_NOTICE =
    "You have finished every unit. Keep practising the Fluency stage.";

// Keys held at the end of a drill must not close its outcome at once.
constexpr double OUTCOME_PAUSE = 0.6;
// Counted from finished_at, like the pause, but used only to keep frames coming while the card
// fades in.
constexpr double OUTCOME_FADE = 0.9;

bool pressed(const InputEvent& e, Key key) {
    return e.kind == InputEvent::Kind::Key && e.pressed && e.key == key;
}

bool any_press(const InputEvent& e) {
    return e.kind == InputEvent::Kind::Key && e.pressed;
}

bool is_text(const InputEvent& e) {
    return e.kind == InputEvent::Kind::Text;
}

// The unit `d` places before or after `from` in curriculum order, stopping
// at either end; an unknown unit counts as the first.
UnitIndex step_selection(UnitIndex from, int d) {
    // Flattening the stages lets a step cross from the last unit of one stage to the first of the
    // next. The course must hold at least one unit, or there is nothing to return.
    std::vector<UnitIndex> order;
    for (std::size_t s = 0; s < curriculum::STAGES.size(); ++s) {
        for (std::size_t u = 0; u < curriculum::STAGES[s].units.size(); ++u) {
            order.push_back(UnitIndex{s, u});
        }
    }
    const auto found = std::find(order.begin(), order.end(), from);
    const long p = found == order.end() ? 0 : found - order.begin();
    const long last = static_cast<long>(order.size()) - 1;
    // The sum is signed, so a step up from the first unit gives -1 and is clamped back to 0.
    return order[static_cast<std::size_t>(std::clamp(p + d, 0L, last))];
}

// Leaves the selection alone, so the overview comes back with the same unit selected.
void abandon(GuiApp& app) {
    app.tutor.abandon();
    app.screen = Screen::Overview;
}

// Enter or the card's continue: the celebration first when a badge is new.
void continue_outcome(GuiApp& app, double now) {
    // With a new badge, advance() is not called here but put off until the celebration is left.
    if (app.tutor.outcome && app.tutor.outcome->new_badge) {
        app.screen = Screen::celebrate(*app.tutor.outcome->new_badge);
        app.celebration_started = now;
        // Particles of an earlier celebration must not show up in this one.
        app.confetti.clear();
    } else {
        app.advance();
    }
}

void retry(GuiApp& app) {
    // The next step has to be replaced before advance() runs. A new badge is not looked at on this
    // path, so no celebration is shown.
    if (app.tutor.outcome) {
        app.tutor.outcome->next = app.tutor.outcome->step;
    }
    app.advance();
}

// Text typed into the drill, one character at a time; the character that
// completes the drill drops the rest.
void type_text(GuiApp& app, std::string_view text, double now) {
    for (const char32_t c : utf8::decode(text)) {
        std::optional<ActiveDrill>& drill = app.tutor.drill;
        std::optional<char32_t> expected;
        // Read before type_char, which may change how much has been typed. Past the end of the
        // target, or with no drill, expected stays empty and the flash below counts as wrong. With
        // target "the" and "t" typed, expected is h, so an x flashes as incorrect.
        if (drill && drill->session.typed.size() < drill->session.target.size()) {
            expected = drill->session.target[drill->session.typed.size()];
        }
        if (drill) {
            drill->session.type_char(c);
        }
        app.flash = KeyFlash{c, expected == c, now};
        if (drill && drill->session.finished) {
            // If "ab" arrives with one character left to type, a ends the drill and b is dropped.
            // finished_at starts both the pause and the fade of the outcome.
            app.tutor.finish();
            app.finished_at = now;
            app.screen = Screen::Outcome;
            return;
        }
    }
}

void backspace(GuiApp& app, const kit::Mods& mods) {
    // With any of these modifiers held, a whole word goes instead of one character.
    if (mods.alt || mods.ctrl || mods.command) {
        app.tutor.backspace_word();
        return;
    }
    std::optional<ActiveDrill>& drill = app.tutor.drill;
    // A finished drill is no longer edited, and pop_back must not be called with nothing typed.
    if (drill && !drill->session.finished && !drill->session.typed.empty()) {
        drill->session.typed.pop_back();
    }
}

void on_overview(GuiApp& app, const InputEvent& e) {
    if (pressed(e, Key::Escape)) {
        app.settings_open = false;
    } else if (pressed(e, Key::Enter)) {
        app.start_selected();
    } else if (pressed(e, Key::ArrowDown)) {
        app.selection = step_selection(app.selection, +1);
    } else if (pressed(e, Key::ArrowUp)) {
        app.selection = step_selection(app.selection, -1);
    }
}

// The first key press or text leaves the intro; the press's own text then
// arrives on the typing screen and is typed.
void on_intro(GuiApp& app, const InputEvent& e) {
    // Escape is tested first because any_press would match it too and begin the drill.
    if (pressed(e, Key::Escape)) {
        abandon(app);
    } else if (any_press(e) || is_text(e)) {
        app.screen = Screen::Typing;
        app.flash.reset();
    }
}

void on_typing(GuiApp& app, const InputEvent& e, double now) {
    if (is_text(e)) {
        // Under X11 a shortcut's letter arrives as text too: it is no keystroke.
        if (!(e.mods.command || e.mods.ctrl || e.mods.alt)) {
            type_text(app, e.text, now);
        }
    } else if (pressed(e, Key::Backspace)) {
        backspace(app, e.mods);
    } else if (pressed(e, Key::Tab)) {
        app.tutor.regenerate();
    } else if (pressed(e, Key::Escape)) {
        abandon(app);
    }
}

void on_outcome(GuiApp& app, const InputEvent& e, double now) {
    // Events within the pause are dropped, not kept for later: with finished_at at 10.0, Enter at
    // 10.5 does nothing and has to be pressed again, while at 10.7 it continues.
    if (now - app.finished_at < OUTCOME_PAUSE) {
        return;
    }
    if (pressed(e, Key::Escape)) {
        abandon(app);
    } else if (pressed(e, Key::Enter)) {
        continue_outcome(app, now);
    } else if (is_text(e) && e.text == "r") {
        // Matches the text and not the key, so a capital R does nothing.
        retry(app);
    }
}

void on_celebrate(GuiApp& app, const InputEvent& e) {
    // Moves on with the advance() that continue_outcome put off.
    if (pressed(e, Key::Escape) || pressed(e, Key::Enter) || pressed(e, Key::Space)) {
        app.advance();
    }
}

// The frames of the screens.

void overview_frame(kit::Ui& ui, GuiApp& app) {
    const float width = gui::side_panel_width(ImGui::GetMainViewport()->WorkSize.x);
    gui::LessonsReport lessons;
    gui::begin_side_panel(ui, "lessons", width, gui::CARD_FILL, 18.0f);
    // Worked out once per frame, so the lessons panel and the unit page show the same standing.
    const CourseStanding course = standing::course(app.tutor);
    gui::lessons_panel(ui, app, course, lessons);
    gui::end_side_panel();
    bool start = false;
    gui::begin_central_panel(ui, gui::PANEL_FILL, 28.0f, 28.0f, width);
    gui::unit_page(ui, app, course, start);
    gui::end_central_panel();
    // Clicks are carried out after both panels are drawn, so one frame never mixes two selections.
    // The selection is set before the start below, so a report with both starts the clicked unit.
    if (lessons.clicked) {
        app.selection = *lessons.clicked;
        app.tutor.notice.reset();
    }
    if (lessons.start || start) {
        app.start_selected();
    }
    ui.repaint->request(1.0 / 30.0);
}

void intro_frame(kit::Ui& ui, GuiApp& app) {
    gui::typing_view(ui, app);
    // Without a drill there is nothing to introduce, and the frame ends with the typing view
    // alone.
    if (!app.tutor.drill) {
        return;
    }
    gui::IntroReport report;
    gui::draw_backdrop(ui, gui::CARD_BACKDROP);
    gui::show_card(ui, "intro", gui::INTRO_OFFSET, 1.0f, gui::INTRO_WIDTH,
                   [&] { gui::intro_card(ui, app, report); });
    if (report.begin) {
        app.screen = Screen::Typing;
    }
    // Tested after begin, so going back wins if both are reported.
    if (report.back) {
        abandon(app);
    }
    ui.repaint->request(1.0 / 30.0);
}

void outcome_frame(kit::Ui& ui, GuiApp& app) {
    gui::typing_view(ui, app);
    if (!app.tutor.outcome || !app.tutor.drill) {
        return;
    }
    // At 0.45 after the finish the ratio is 0.5 and another frame is asked for at once; from 0.9
    // on this stops.
    if ((ui.now - app.finished_at) / OUTCOME_FADE < 1.0) {
        ui.repaint->now();
    }
    const float e = gui::outcome_fade(ui.now, app.finished_at);
    // The card only notes the action. It is carried out after the card is drawn, since retry and
    // continue may change the outcome being shown.
    gui::OutcomeAction action = gui::OutcomeAction::None;
    gui::draw_backdrop(ui, gui::CARD_BACKDROP);
    gui::show_card(ui, "outcome", ImVec2(0.0f, 0.0f), gui::outcome_opacity(e), gui::OUTCOME_WIDTH,
                   [&] { gui::outcome_card(ui, app, e, action); });
    switch (action) {
    case gui::OutcomeAction::Retry:
        retry(app);
        break;
    case gui::OutcomeAction::Continue:
        continue_outcome(app, ui.now);
        break;
    case gui::OutcomeAction::Overview:
        abandon(app);
        break;
    case gui::OutcomeAction::None:
        break;
    }
}

void stats_frame(kit::Ui& ui, GuiApp& app) {
    bool back = false;
    gui::begin_central_panel(ui, gui::PANEL_FILL, 28.0f, 28.0f);
    gui::stats_screen(ui, app.tutor, back);
    gui::end_central_panel();
    if (back) {
        app.screen = Screen::Overview;
    }
}

// Over any screen while open; pinned to the middle of the window.
void settings_window(kit::Ui& ui, GuiApp& app) {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    // Set on every frame with the window's own centre as pivot, so it stays centred when its
    // contents resize it.
    ImGui::SetNextWindowPos(vp->GetWorkCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // Begin clears this copy when the close button is clicked; the result is stored at the end.
    bool open = app.settings_open;
    bool changed = false;
    // The title bar is drawn in the heading style: the baked face nearest
    // the heading size, scaled to it while the window begins.
    constexpr float heading = 28.0f * kit::PIXELS_PER_POINT;
    ImFont* title = kit::font_of(ui, kit::sized(28.0f));
    const float scale = title->Scale;
    // A heading of 42 pixels and a face baked at 40 would multiply the scale by 1.05.
    title->Scale = scale * heading / title->FontSize;
    ImGui::PushFont(title);
    const bool shown = ImGui::Begin(
        "Settings", &open,
        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
            ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    // The contents get the body font, not the enlarged title face. It is popped before End,
    // because it was pushed inside the window.
    ImGui::PushFont(kit::font_of(ui, kit::body()));
    if (shown) {
        gui::settings_contents(ui, app.tutor.config, changed);
    }
    ImGui::PopFont();
    // ImGui needs End after every Begin, even when Begin returns false.
    ImGui::End();
    ImGui::PopFont();
    // The face is shared with other text, which would otherwise be drawn at the title's scale.
    title->Scale = scale;
    if (changed) {
        app.tutor.save_config();
    }
    app.settings_open = open;
}

} // namespace

GuiApp GuiApp::create() {
    return create(Tutor::create());
}

GuiApp GuiApp::create(Tutor t) {
    GuiApp app;
    app.tutor = std::move(t);
    // Asks the tutor already moved into app, since t has been moved from.
    app.selection = app.tutor.frontier().value_or(UnitIndex{0, 0});
    app.rng = Rng::from_clock();
    return app;
}

void GuiApp::logic(const kit::FrameInput& input) {
    const double now = input.now;
    for (const InputEvent& e : input.events) {
        // The screen is looked up again for each event, so one event can redirect the next. On the
        // intro, pressing a switches to Typing, and the text "a" after it in the same frame is
        // typed into the drill.
        switch (screen.kind) {
        case ScreenKind::Overview:
            on_overview(*this, e);
            break;
        case ScreenKind::Intro:
            on_intro(*this, e);
            break;
        case ScreenKind::Typing:
            on_typing(*this, e, now);
            break;
        case ScreenKind::Outcome:
            on_outcome(*this, e, now);
            break;
        case ScreenKind::Celebrate:
            on_celebrate(*this, e);
            break;
        case ScreenKind::Stats:
            if (pressed(e, Key::Escape)) {
                screen = Screen::Overview;
            }
            break;
        }
    }
}

void GuiApp::ui(kit::Ui& ui) {
    // The kind is read once, so a click that changes the screen shows its effect in the next
    // frame.
    switch (screen.kind) {
    case ScreenKind::Overview:
        overview_frame(ui, *this);
        break;
    case ScreenKind::Intro:
        intro_frame(ui, *this);
        break;
    case ScreenKind::Typing:
        gui::typing_view(ui, *this);
        break;
    case ScreenKind::Outcome:
        outcome_frame(ui, *this);
        break;
    case ScreenKind::Celebrate:
        gui::celebrate_frame(ui, *this, screen.stage);
        break;
    case ScreenKind::Stats:
        stats_frame(ui, *this);
        break;
    }
    // Read after the screen is drawn, so settings opened while drawing appear in the same frame.
    if (settings_open) {
        settings_window(ui, *this);
    }
}

void GuiApp::start_selected() {
    if (tutor.unit_state(selection.stage, selection.unit) == UnitState::Locked) {
        tutor.notice = std::string(LOCKED_NOTICE);
        return;
    }
    tutor.notice.reset();
    // If the tutor does not start the unit, the current screen stays.
    if (tutor.start(selection.stage, selection.unit)) {
        screen = Screen::Intro;
    }
}

void GuiApp::advance() {
    std::optional<UnitIndex> noted;
    // The unit is noted before tutor.advance(), which may replace the drill.
    if (tutor.drill) {
        noted = UnitIndex{tutor.drill->stage, tutor.drill->unit};
    }
    const std::optional<UnitIndex> next = tutor.advance();
    flash.reset();
    if (next) {
        selection = *next;
        // Another step of the same unit goes straight to typing, a different unit gets its intro:
        // from {0, 1}, next {0, 1} means Typing and {0, 2} means Intro. With no drill noted, the
        // two differ and the intro is shown.
        screen = noted == next ? Screen::Typing : Screen::Intro;
        return;
    }
    tutor.notice = std::string(FINISHED_NOTICE);
    // Without a frontier the selection stays where it was.
    selection = tutor.frontier().value_or(selection);
    screen = Screen::Overview;
}

} // namespace tessary
