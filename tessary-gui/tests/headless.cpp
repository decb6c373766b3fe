/*
 * Builds an ImGui context without window or renderer, then runs frames in it one at a time. The
 * constructor applies the theme, loads the fonts and wires `ui` to the fonts, animations and
 * recorder it owns. Drawing code gets that same `ui` in each frame, and the recorder keeps what a
 * frame painted until the next one begins.
 */
#include "headless.h"

#include "theme.h"

namespace tessary::test {

Headless::Headless(float width, float height) {
    IMGUI_CHECKVERSION();
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.DisplaySize = ImVec2(width, height);
    io.DeltaTime = 1.0f / 60.0f;
    // The program's look, so that layouts measure as in the window.
    gui::apply_theme(ImGui::GetStyle());
    gui::apply_style(ImGui::GetStyle());
    fonts = kit::load_fonts(*io.Fonts);
    io.FontDefault = fonts.pick(kit::Face::Proportional, 16.0f);
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    // NewFrame needs a built atlas, and this call builds it. Nothing uploads the pixels, so a
    // dummy texture id is set and the pixel data dropped; the glyph metrics stay.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
    io.Fonts->ClearTexData();
    ui.fonts = &fonts;
    ui.anim = &anim;
    ui.recorder = &recorder;
}

Headless::~Headless() {
    ImGui::DestroyContext(context);
}

void Headless::resize(float width, float height) {
    ImGui::SetCurrentContext(context);
    ImGui::GetIO().DisplaySize = ImVec2(width, height);
}

void Headless::pointer(ImVec2 pos, bool down) {
    ImGui::SetCurrentContext(context);
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = pos;
    io.MouseDown[0] = down;
}

kit::Repaint Headless::frame(double now, const std::function<void(kit::Ui&)>& draw, bool bare) {
    ImGui::SetCurrentContext(context);
    recorder.clear();
    kit::Repaint repaint;
    // The request is a local of this call, so the pointer holds only while drawing and is cleared
    // before the return.
    ui.repaint = &repaint;
    ui.now = now;
    anim.begin_frame();
    ImGui::NewFrame();
    if (bare) {
        draw(ui);
    } else {
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        ImGui::SetNextWindowPos(vp->WorkPos);
        ImGui::SetNextWindowSize(vp->WorkSize);
        ImGui::Begin("root", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
        draw(ui);
        ImGui::End();
    }
    ImGui::Render();
    if (anim.moving()) {
        repaint.now();
    }
    ui.repaint = nullptr;
    return repaint;
}

} // namespace tessary::test
