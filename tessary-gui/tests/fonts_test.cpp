// The faces: found by family and style or not at all, baked small, and a
// missing face drawn by another rather than by nothing.
#include <gtest/gtest.h>

#include <string>

#include "headless.h"
#include "kit/font_files.h"
#include "kit/fonts.h"

namespace tessary {
namespace {

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(FontFiles, EachFaceByFamilyWeightAndSlant) {
    struct Case {
        kit::FontQuery query;
        const char* file;
    };
    const Case cases[] = {
        {{"DejaVu Sans", false, false}, "/DejaVuSans.ttf"},
        {{"DejaVu Sans", true, false}, "/DejaVuSans-Bold.ttf"},
        {{"DejaVu Sans", false, true}, "/DejaVuSans-Oblique.ttf"},
        {{"DejaVu Sans Mono", false, false}, "/DejaVuSansMono.ttf"},
    };
    const kit::FontFinder finder;
    for (const Case& c : cases) {
        const auto file = finder.find(c.query);
        ASSERT_TRUE(file) << c.file;
        EXPECT_TRUE(ends_with(*file, c.file)) << *file;
    }
    // fontconfig would substitute another family: that is no match.
    EXPECT_EQ(finder.find({"No Such Family Anywhere", false, false}), std::nullopt);
}

TEST(Fonts, AtlasIsSmallAndEveryFaceHasItsGlyphs) {
    test::Headless h;
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    EXPECT_LE(atlas.TexWidth * atlas.TexHeight, 1024 * 1024);
    for (kit::Face face :
         {kit::Face::Proportional, kit::Face::Strong, kit::Face::Italic, kit::Face::Mono}) {
        EXPECT_FALSE(h.fonts.faces[static_cast<std::size_t>(face)].empty());
        ImFont* font = h.fonts.pick(face, 16.0f);
        ASSERT_NE(font, nullptr);
        for (ImWchar c : {ImWchar('a'), ImWchar('%'), ImWchar(0x2014), ImWchar(0x2605)}) {
            EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << int(face) << " " << c;
        }
    }
    // Sizes between baked ones take the next one up; past the largest, the largest.
    const auto& strong = h.fonts.faces[static_cast<std::size_t>(kit::Face::Strong)];
    EXPECT_EQ(h.fonts.pick(kit::Face::Strong, 19.0f), strong[1].font);
    EXPECT_EQ(h.fonts.pick(kit::Face::Strong, 100.0f), strong.back().font);
    EXPECT_EQ(ImGui::GetIO().FontDefault, h.fonts.pick(kit::Face::Proportional, 16.0f));
    EXPECT_FLOAT_EQ(ImGui::GetIO().FontDefault->FontSize, 16.0f);
}

TEST(Fonts, MissingFacesFallBack) {
    ImFontAtlas atlas;
    ImFontConfig cfg;
    ImFont* builtin = atlas.AddFontDefault(&cfg);
    kit::Fonts fonts; // as when fontconfig found nothing
    ImGuiContext* ctx = ImGui::CreateContext(&atlas);
    EXPECT_EQ(fonts.pick(kit::Face::Strong, 28.0f), builtin);
    // Without a strong face, strong text takes the proportional one.
    fonts.faces[static_cast<std::size_t>(kit::Face::Proportional)].push_back({16.0f, builtin});
    EXPECT_EQ(fonts.pick(kit::Face::Strong, 28.0f), builtin);
    ImGui::DestroyContext(ctx);
}

} // namespace
} // namespace tessary
