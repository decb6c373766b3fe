#include "run.h"

#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <malloc.h>

#include <cstdio>
#include <optional>
#include <string>

#include "app.h"
#include "input.h"
#include "kit/anim.h"
#include "kit/fonts.h"
#include "kit/repaint.h"
#include "kit/ui.h"
#include "pacing.h"
#include "theme.h"
#include "window.h"
#include "x11_errors.h"

namespace tessary::shell {

namespace {

int fail(const std::string& description) {
    std::fprintf(stderr, "Error: %s\n", description.c_str());
    return 1;
}

void clear_to_background() {
    const ImVec4 c = kit::to_vec4(gui::PANEL_BACKGROUND);
    glClearColor(c.x, c.y, c.z, c.w);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Once the atlas is on the GPU, its pixels and the font files it was baked
// from are not needed again (the faces are never rebuilt). Dropping the
// input data marks the atlas unbuilt, though it stays whole for drawing.
void free_font_sources(ImFontAtlas& atlas) {
    atlas.ClearTexData();
    atlas.ClearInputData();
    atlas.TexReady = true;
}

// The toolkit over the window: no settings file, no keyboard navigation,
// the theme, the faces baked once and their pixels freed after upload.
kit::Fonts set_up_toolkit(GLFWwindow* window, InputCollector& input) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // The program's own rules are the keyboard.
    io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableKeyboard;
    gui::apply_theme(ImGui::GetStyle());
    gui::apply_style(ImGui::GetStyle());
    kit::Fonts fonts = kit::load_fonts(*io.Fonts);
    io.FontDefault = fonts.pick(kit::Face::Proportional, 16.0f);
    // Ours first: the backend chains to the callbacks it finds.
    install_input_callbacks(window, &input);
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    ImGui_ImplOpenGL3_Init("#version 150");
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    free_font_sources(*io.Fonts);
    return fonts;
}

void tear_down_toolkit() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
}

struct Shell {
    GLFWwindow* window = nullptr;
    InputCollector input;
    kit::Fonts fonts;
    kit::Animations anim;
    kit::Ui ui; // kept from frame to frame: it pools the frames' splitters
    Pacing pacing;
    // What the last frame showed: none before the first.
    std::optional<Screen> shown;
    bool settings_shown = false;
};

// One frame: the input, the application's logic and drawing, the swap.
kit::Repaint draw_frame(Shell& s, GuiApp& app) {
    const double now = glfwGetTime();
    begin_frame(s.pacing, now);
    s.input.frame.now = now;
    s.input.pending = false;

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    kit::Repaint repaint;
    kit::Ui& ui = s.ui;
    ui.fonts = &s.fonts;
    ui.anim = &s.anim;
    ui.repaint = &repaint;
    ui.now = now;
    ui.stable_dt = static_cast<float>(s.pacing.stable_dt);
    s.anim.begin_frame();
    app.logic(s.input.frame);
    s.input.frame.events.clear();
    // The toolkit sizes tables and auto-fitting windows by what the frame
    // before held: a screen or the settings window shown for the first time
    // is drawn once more, even where it asks for no repaint.
    const bool first_showing = s.shown != app.screen || s.settings_shown != app.settings_open;
    s.shown = app.screen;
    s.settings_shown = app.settings_open;
    app.ui(ui);
    if (first_showing) {
        repaint.now();
    }
    ui.repaint = nullptr;
    if (s.anim.moving()) {
        repaint.now();
    }
    ImGui::Render();

    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(s.window, &width, &height);
    glViewport(0, 0, width, height);
    clear_to_background();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(s.window);
    return repaint;
}

// Sleeps until `at` (none: without end) or until input arrives, but never
// past the earliest time of the next frame once input is there.
void wait_until(Shell& s, std::optional<double> at) {
    for (;;) {
        const double now = glfwGetTime();
        if (glfwWindowShouldClose(s.window) || x11_failure()) {
            return;
        }
        if (s.input.pending) {
            const double earliest = earliest_frame(s.pacing);
            if (now >= earliest) {
                return;
            }
            at = at ? std::min(*at, earliest) : earliest;
        }
        if (!at) {
            glfwWaitEvents();
        } else if (now < *at) {
            glfwWaitEventsTimeout(*at - now);
        } else {
            return;
        }
    }
}

int loop(Shell& s, const std::function<GuiApp()>& make_app) {
    GuiApp app = make_app();
    // Start-up freed more than it keeps (font files, fontconfig's lists):
    // hand the pages back.
    malloc_trim(0);
    while (!glfwWindowShouldClose(s.window)) {
        const bool had_input = !s.input.frame.events.empty() || s.input.pending;
        const kit::Repaint repaint = draw_frame(s, app);
        install_x11_handlers();
        if (const auto failure = x11_failure()) {
            return fail(*failure);
        }
        // A minimised window draws again when it is restored, not before.
        const bool minimised = glfwGetWindowAttrib(s.window, GLFW_ICONIFIED) != 0;
        wait_until(s, minimised ? std::nullopt : next_frame_at(s.pacing, repaint, had_input));
        if (const auto failure = x11_failure()) {
            return fail(*failure);
        }
    }
    return 0;
}

} // namespace

int run() {
    return run([] { return GuiApp::create(); });
}

int run(const std::function<GuiApp()>& make_app) {
    install_x11_handlers();
    Window window = open_window();
    if (!window.handle) {
        return fail(window.error);
    }
    install_x11_handlers();
    // The window shows the theme's background while the rest starts.
    clear_to_background();
    glfwSwapBuffers(window.handle);

    Shell s;
    s.window = window.handle;
    if (const GLFWvidmode* mode = glfwGetVideoMode(glfwGetPrimaryMonitor())) {
        s.pacing.frame_interval = frame_interval_of(mode->refreshRate);
    }
    s.fonts = set_up_toolkit(window.handle, s.input);
    const int status = loop(s, make_app);
    tear_down_toolkit();
    close_window(window);
    return status;
}

} // namespace tessary::shell
