/*
 * Paints shapes and text into a draw list, and does the layout for labels, gaps, frames and
 * buttons. The primitives convert their colour with to_u32, which applies the current style alpha,
 * and hand the unfaded colour to note, which stores it with that alpha when a recorder is set.
 * Measuring and drawing share font_of and text_size, so rectangles match the text. begin_frame and
 * end_frame work as a stack held in Ui and must pair up in the same window with the same style,
 * innermost closed first.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "item.h"
#include "recorder.h"

namespace tessary::kit {

namespace {

float opacity() {
    return ImGui::GetCurrentContext() ? ImGui::GetStyle().Alpha : 1.0f;
}

// Overwrites the opacity the caller filled in with the alpha in force now, so it must run before
// that alpha is popped.
void note(Ui& ui, Painted p) {
    if (ui.recorder) {
        p.opacity = opacity();
        ui.recorder->items.push_back(std::move(p));
    }
}

const char* end_of(std::string_view t) {
    return t.data() + t.size();
}

} // namespace

ImFont* font_of(const Ui& ui, const TextStyle& style) {
    return ui.fonts ? ui.fonts->pick(style.face, style.size) : ImGui::GetFont();
}

Rgba text_colour(const TextStyle& style) {
    if (style.colour) {
        return *style.colour;
    }
    return style.face == Face::Strong ? STRONG_COLOUR : TEXT_COLOUR;
}

ImVec2 text_size(const Ui& ui, std::string_view text, const TextStyle& style, float wrap) {
    ImFont* font = font_of(ui, style);
    const float px = style.size * PIXELS_PER_POINT;
    if (text.empty()) {
        return ImVec2(0.0f, px);
    }
    ImVec2 size =
        font->CalcTextSizeA(px, FLT_MAX, wrap > 0.0f ? wrap : 0.0f, text.data(), end_of(text));
    // Rounds a fractional width up to whole pixels: 41.2 becomes 42, while 41.0 stays 41.
    size.x = std::floor(size.x + 0.99999f);
    return size;
}

void label(Ui& ui, std::string_view text, const TextStyle& style, bool wrap) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) {
        return;
    }
    // At least 1, because text_size takes a wrap of 0 to mean no wrapping.
    const float wrap_width = wrap ? std::max(1.0f, ImGui::GetContentRegionAvail().x) : 0.0f;
    const ImVec2 size = text_size(ui, text, style, wrap_width);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + size.x, pos.y + size.y));
    ImGui::ItemSize(size, 0.0f);
    if (!ImGui::ItemAdd(bb, 0)) {
        return;
    }
    paint_text(ui, window->DrawList, pos, Align::TopLeft, text, style, wrap_width);
}

void gap(float points) {
    // The dummy item is followed by the toolkit's own spacing, which is taken off first: with a
    // spacing of 4, gap(10) adds an item 6 high plus 4. A request below the spacing still adds the
    // whole spacing.
    ImGui::Dummy(ImVec2(0.0f, std::max(0.0f, points - ImGui::GetStyle().ItemSpacing.y)));
}

void hgap(float points) {
    ImGui::SameLine(0.0f, 0.0f);
    ImGui::Dummy(ImVec2(points, 0.0f));
    ImGui::SameLine(0.0f, 0.0f);
}

void paint_text(Ui& ui, ImDrawList* dl, ImVec2 at, Align align, std::string_view text,
                const TextStyle& style, float wrap) {
    if (text.empty()) {
        return;
    }
    const ImVec2 size = text_size(ui, text, style, wrap);
    ImVec2 pos = at;
    switch (align) {
    case Align::TopLeft:
        break;
    case Align::Center:
        pos = ImVec2(at.x - size.x * 0.5f, at.y - size.y * 0.5f);
        break;
    case Align::LeftCenter:
        pos = ImVec2(at.x, at.y - size.y * 0.5f);
        break;
    case Align::RightCenter:
        pos = ImVec2(at.x - size.x, at.y - size.y * 0.5f);
        break;
    }
    const Rgba colour = text_colour(style);
    dl->AddText(font_of(ui, style), style.size * PIXELS_PER_POINT, pos, to_u32(colour), text.data(),
                end_of(text), wrap);
    note(ui, Painted{Shape::Text, std::string(text), colour, 1.0f, style.face, style.size,
                     ImRect(pos, ImVec2(pos.x + size.x, pos.y + size.y))});
}

void fill_rect(Ui& ui, ImDrawList* dl, const ImRect& r, Rgba c, float rounding) {
    dl->AddRectFilled(r.Min, r.Max, to_u32(c), rounding);
    note(ui, Painted{Shape::Rect, {}, c, 1.0f, Face::Proportional, 0.0f, r, rounding});
}

void stroke_rect_inside(Ui& ui, ImDrawList* dl, const ImRect& r, Rgba c, float rounding,
                        float width) {
    const float h = width * 0.5f;
    // The toolkit centres a stroke on its path, so the path moves in by half the width to keep the
    // stroke within r: width 2 and rounding 8 give an inset of 1 and a radius of 7.
    ImRect in(ImVec2(r.Min.x + h, r.Min.y + h), ImVec2(r.Max.x - h, r.Max.y - h));
    stroke_rect(ui, dl, in, c, std::max(0.0f, rounding - h), width);
}

void stroke_rect(Ui& ui, ImDrawList* dl, const ImRect& r, Rgba c, float rounding, float width) {
    dl->AddRect(r.Min, r.Max, to_u32(c), rounding, 0, width);
    note(ui, Painted{Shape::RectStroke, {}, c, 1.0f, Face::Proportional, 0.0f, r, rounding, width});
}

void fill_circle(Ui& ui, ImDrawList* dl, ImVec2 centre, float radius, Rgba c) {
    dl->AddCircleFilled(centre, radius, to_u32(c), 0);
    note(ui, Painted{Shape::Circle,
                     {},
                     c,
                     1.0f,
                     Face::Proportional,
                     0.0f,
                     ImRect(ImVec2(centre.x - radius, centre.y - radius),
                            ImVec2(centre.x + radius, centre.y + radius))});
}

void stroke_circle(Ui& ui, ImDrawList* dl, ImVec2 centre, float radius, Rgba c, float width) {
    dl->AddCircle(centre, radius, to_u32(c), 0, width);
    note(ui, Painted{Shape::CircleStroke,
                     {},
                     c,
                     1.0f,
                     Face::Proportional,
                     0.0f,
                     ImRect(ImVec2(centre.x - radius, centre.y - radius),
                            ImVec2(centre.x + radius, centre.y + radius)),
                     0.0f,
                     width});
}

void line(Ui& ui, ImDrawList* dl, ImVec2 a, ImVec2 b, Rgba c, float width) {
    dl->AddLine(a, b, to_u32(c), width);
    note(ui, Painted{Shape::Line,
                     {},
                     c,
                     1.0f,
                     Face::Proportional,
                     0.0f,
                     ImRect(ImMin(a, b), ImMax(a, b)),
                     0.0f,
                     width});
}

void polyline(Ui& ui, ImDrawList* dl, const ImVec2* points, int n, Rgba c, float width) {
    if (n < 2) {
        return;
    }
    dl->AddPolyline(points, n, to_u32(c), 0, width);
    ImRect bounds(points[0], points[0]);
    for (int i = 1; i < n; ++i) {
        bounds.Add(points[i]);
    }
    note(ui, Painted{Shape::Line, {}, c, 1.0f, Face::Proportional, 0.0f, bounds, 0.0f, width});
}

void fill_convex(Ui& ui, ImDrawList* dl, const ImVec2* points, int n, Rgba c) {
    if (n < 3) {
        return;
    }
    dl->AddConvexPolyFilled(points, n, to_u32(c));
    ImRect bounds(points[0], points[0]);
    for (int i = 1; i < n; ++i) {
        bounds.Add(points[i]);
    }
    note(ui, Painted{Shape::Path, {}, c, 1.0f, Face::Proportional, 0.0f, bounds});
}

// The result of ItemAdd is not used, so the caller gets the rectangle even when it is clipped.
ImRect allocate(float w, float h) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, ImVec2(pos.x + w, pos.y + h));
    ImGui::ItemSize(bb.GetSize(), 0.0f);
    ImGui::ItemAdd(bb, 0);
    return bb;
}

void begin_frame(Ui& ui, const FrameStyle& style) {
    // Splitters are kept and reused: splitters_used is the nesting depth, and a new one is made
    // only when frames nest deeper than before.
    if (ui.splitters_used == ui.splitters.size()) {
        ui.splitters.push_back(std::make_unique<ImDrawListSplitter>());
    }
    ImDrawListSplitter& sp = *ui.splitters[ui.splitters_used++];
    ImDrawList* dl = ImGui::GetWindowDrawList();
    sp.Split(dl, 2);
    // Content goes to channel 1 because the frame's size is known only at the end; end_frame then
    // paints the background into channel 0, which Merge puts underneath.
    sp.SetCurrentChannel(dl, 1);
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float full = style.width < 0.0f ? ImGui::GetContentRegionAvail().x : style.width;
    // The outer group covers the margins as well, the inner one only the content, so that
    // end_frame can measure it.
    ImGui::BeginGroup();
    window->DC.CursorPos.x += style.margin.x;
    window->DC.CursorPos.y += style.margin.y;
    ImGui::BeginGroup();
    ui.open_frames.push_back(
        Ui::OpenFrame{window->WorkRect.Max.x, window->ContentRegionRect.Max.x, full > 0.0f});
    if (full > 0.0f) {
        // A frame 200 wide with side margins of 10 leaves items 180. The work edge follows: with
        // the frame at x 100 the cursor is at 110, and 110 + 200 - 10 - 10 is 290, the frame's
        // right edge at 300 less its margin.
        ImGui::PushItemWidth(full - style.margin.x - style.margin.z);
        // Content lays out within the frame's inner width.
        window->WorkRect.Max.x =
            std::min(window->WorkRect.Max.x,
                     window->DC.CursorPos.x + full - style.margin.x - style.margin.z);
        window->ContentRegionRect.Max.x = window->WorkRect.Max.x;
    }
}

ImRect end_frame(Ui& ui, const FrameStyle& style) {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const Ui::OpenFrame open = ui.open_frames.back();
    ui.open_frames.pop_back();
    if (open.narrowed) {
        ImGui::PopItemWidth();
    }
    ImGui::EndGroup();
    ImRect inner(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    ImRect outer(ImVec2(inner.Min.x - style.margin.x, inner.Min.y - style.margin.y),
                 ImVec2(inner.Max.x + style.margin.z, inner.Max.y + style.margin.w));
    if (open.narrowed) {
        // Content narrower than the frame does not shrink it: the narrowed edge plus the right
        // margin is the frame's intended right edge. This must be read before WorkRect is
        // restored.
        outer.Max.x = std::max(outer.Max.x, window->WorkRect.Max.x + style.margin.z);
    }
    // What follows the frame lays out in the width it had before.
    window->WorkRect.Max.x = open.work_right;
    window->ContentRegionRect.Max.x = open.content_right;
    // Room for the bottom margin in the layout.
    ImGui::SetCursorScreenPos(ImVec2(outer.Min.x, outer.Max.y - style.margin.w));
    // Stretches the outer group to the whole frame, so the toolkit's last item is the frame with
    // its margins, which is what wrap_next measures from.
    ImGui::Dummy(ImVec2(outer.GetWidth(), style.margin.w));
    ImGui::EndGroup();
    ImDrawListSplitter& sp = *ui.splitters[--ui.splitters_used];
    ImDrawList* dl = ImGui::GetWindowDrawList();
    sp.SetCurrentChannel(dl, 0);
    // Painted beneath the content but recorded after it, since the recorder keeps call order.
    fill_rect(ui, dl, outer, style.fill, style.rounding);
    if (style.stroke_width > 0.0f) {
        stroke_rect_inside(ui, dl, outer, style.stroke, style.rounding, style.stroke_width);
    }
    sp.Merge(dl);
    return outer;
}

void wrap_next(float w, bool first) {
    if (first) {
        return;
    }
    // Decided before moving: a SameLine undone by a NewLine would still count
    // its position in the content's width, and widen the window past its edge.
    const float right = ImGui::GetCurrentWindow()->WorkRect.Max.x;
    // With the edge at 300, the last item ending at 200 and a spacing of 8, a width of 90 ends at
    // 298 and stays on the row; 95 would reach 303 and keeps the new line the cursor is already
    // on.
    if (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + w <= right) {
        ImGui::SameLine();
    }
}

ImVec2 button_size(const Ui& ui, std::string_view text, const TextStyle& style, ImVec2 min_size) {
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    const ImVec2 ts = text_size(ui, text, style);
    return ImVec2(std::max(min_size.x, ts.x + padding.x * 2.0f),
                  std::max(min_size.y, ts.y + padding.y * 2.0f));
}

bool button(Ui& ui, const char* id, std::string_view text, const TextStyle& style,
            const ButtonLook& look, bool enabled) {
    const ImGuiStyle& s = ImGui::GetStyle();
    const std::optional<ClickableItem> item =
        clickable_item(id, button_size(ui, text, style, look.min_size), enabled);
    if (!item) {
        return false;
    }
    if (!enabled) {
        // The painting below takes its opacity from the style, so fill and text fade together, and
        // the recorder notes the same alpha.
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, s.Alpha * s.DisabledAlpha);
    }
    const bool hovered = item->hovered;
    const bool held = item->held;
    const ImRect& bb = item->rect;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    Rgba fill;
    if (look.fill) {
        fill = *look.fill;
        if (enabled && (held || hovered)) {
            // A lighter fill on hover, lighter still when pressed.
            fill = at_opacity(fill, held ? 0.8f : 0.9f);
            // Alpha is set back so that only the channels change: 200 becomes 180 on hover and 160
            // while held.
            fill.a = 255;
        }
    } else {
        const ImVec4 v = s.Colors[held && hovered ? ImGuiCol_ButtonActive
                                  : hovered       ? ImGuiCol_ButtonHovered
                                                  : ImGuiCol_Button];
        // The theme's alpha is dropped and the fill made opaque, so the channels need no
        // premultiplying.
        fill = rgb(static_cast<std::uint8_t>(v.x * 255.0f + 0.5f),
                   static_cast<std::uint8_t>(v.y * 255.0f + 0.5f),
                   static_cast<std::uint8_t>(v.z * 255.0f + 0.5f));
    }
    fill_rect(ui, dl, bb, fill, look.rounding);
    paint_text(ui, dl, bb.GetCenter(), Align::Center, text, style);
    if (!enabled) {
        ImGui::PopStyleVar();
    }
    return item->pressed;
}

} // namespace tessary::kit
