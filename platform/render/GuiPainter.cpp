/*
 * Turns what one GUI pass recorded, controls and texture draws, into triangles queued on a
 * Rasterizer. Paint builds the layout first, then merges the two lists by each draw's
 * controlsBefore, and flushes last. Shapes, pictures and texts all end in Fill, which cuts a
 * rectangle given from the top left, flips it to bottom-up rows and queues two triangles. Write
 * gets a text's picture from m_text and passes it on to Fill. The queue holds pictures by pointer,
 * so they must stay in place until the flush.
 */
#include "platform/render/GuiPainter.h"

#include "platform/graphics/Texture.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/GUI.h"
#include "platform/ui/imgui/ImmediateGui.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

using ui::GuiControlKind;

const engine::Color kWindowFill{0.12f, 0.12f, 0.14f, 0.9f};
const engine::Color kTitleFill{0.22f, 0.22f, 0.27f, 0.95f};
const engine::Color kButtonFill{0.3f, 0.3f, 0.35f, 0.95f};
const engine::Color kToggleEdge{0.6f, 0.6f, 0.65f, 1.0f};
const engine::Color kFieldFill{0.04f, 0.04f, 0.05f, 0.95f};
const engine::Color kFieldEdge{0.4f, 0.4f, 0.45f, 1.0f};
const engine::Color kFocusEdge{0.3f, 0.55f, 1.0f, 1.0f};
const engine::Color kScrollFill{0.0f, 0.0f, 0.0f, 0.25f};
const engine::Color kScrollThumb{0.6f, 0.6f, 0.65f, 0.8f};
constexpr float kEdge = 1.0f;
constexpr float kCaretWidth = 2.0f;

// The size stops at 0 instead of turning negative: inset by 3, a 10 by 10 rectangle becomes 4 by 4
// and a 4 by 4 one becomes empty, which Fill then skips.
engine::Rect Inset(const engine::Rect& r, float by)
{
    return engine::Rect(r.x() + by, r.y() + by, std::max(0.0f, r.width() - 2.0f * by),
                        std::max(0.0f, r.height() - 2.0f * by));
}

} // namespace

void GuiPainter::Paint(Rasterizer& raster, TextureCache& textures)
{
    // Must run before the loop, since PaintControl reads controls and boxes from m_layout by
    // index. Texts are measured with the same m_text that later renders them.
    m_layout.Build(ui::ImmediateGui::controls(),
                   [this](const std::string& text, int pixelSize) { return m_text.MeasureBlock(text, pixelSize); });
    const std::vector<ui::GuiDrawCommand>& draws = ui::GUI::drawList();
    std::size_t next = 0;
    const auto count = static_cast<int>(m_layout.controls().size());
    for (int i = 0; i < count; ++i) {
        // A draw with controlsBefore 2 is painted after controls 0 and 1 and before control 2. The
        // index next only moves forward, so the draw list has to be in rising order of
        // controlsBefore.
        for (; next < draws.size() && draws[next].controlsBefore <= i; ++next) {
            PaintTexture(raster, textures, draws[next]);
        }
        PaintControl(raster, i);
    }
    // What is left was drawn after the last control; with no controls at all, this loop paints the
    // whole list.
    for (; next < draws.size(); ++next) {
        PaintTexture(raster, textures, draws[next]);
    }
    // Flushing before returning means a later Trim can drop texts without a queued triangle still
    // pointing at their pictures.
    raster.Flush();
}

void GuiPainter::PaintTexture(Rasterizer& raster, TextureCache& textures, const ui::GuiDrawCommand& command)
{
    // A null texture, or one that is not an engine::Texture, gives null here and the draw is
    // skipped.
    auto* texture = dynamic_cast<engine::Texture*>(command.texture.get());
    if (texture == nullptr) {
        return;
    }
    // The position serves as its own clip, so the picture is cut only by the frame's edges.
    Fill(raster, command.position, command.position, command.color, textures.Get(texture));
}

// Control and box share the index i. Within a case the fills go from back to front, because each
// one blends over those before it.
void GuiPainter::PaintControl(Rasterizer& raster, int i)
{
    const ui::GuiControl& control = m_layout.controls()[static_cast<std::size_t>(i)];
    const GuiBox& box = m_layout.boxes()[static_cast<std::size_t>(i)];
    const engine::Rect& r = box.rect;
    const engine::Rect& clip = box.clip;
    // A control's text shows only within the control.
    const engine::Rect inside = GuiLayout::Intersect(clip, r);
    const int size = GuiLayout::kFontSize;
    switch (control.kind) {
    case GuiControlKind::Window: {
        Fill(raster, r, clip, kWindowFill);
        const engine::Rect title(r.x(), r.y(), r.width(), std::min(GuiLayout::kTitleHeight, r.height()));
        Fill(raster, title, clip, kTitleFill);
        Write(raster, control.text, size, r.x(), r.width(), title.y(), title.height(), inside, control.color);
        break;
    }
    case GuiControlKind::Button:
        Fill(raster, r, clip, kButtonFill);
        Write(raster, control.text, size, r.x(), r.width(), r.y(), r.height(), inside, control.color);
        break;
    case GuiControlKind::Toggle: {
        const float boxX = r.x() + GuiLayout::kTextPaddingX;
        const float boxY = r.y() + (r.height() - GuiLayout::kToggleBox) * 0.5f;
        const engine::Rect square(boxX, boxY, GuiLayout::kToggleBox, GuiLayout::kToggleBox);
        Fill(raster, square, clip, kToggleEdge);
        // Covers all but a one-pixel rim of the square drawn before, which leaves that rim as the
        // edge.
        Fill(raster, Inset(square, kEdge), clip, kFieldFill);
        // The mark is inset by 3 and the dark fill by 1, so two dark pixels stay between the edge
        // and the mark.
        if (control.value) {
            Fill(raster, Inset(square, 3.0f * kEdge), clip, control.color);
        }
        Write(raster, control.text, size, square.xMax() + GuiLayout::kTextPaddingX, 0.0f, r.y(), r.height(), inside,
              control.color);
        break;
    }
    case GuiControlKind::Label:
        Write(raster, control.text, size, r.x() + GuiLayout::kTextPaddingX, 0.0f, r.y(), r.height(), inside,
              control.color);
        break;
    case GuiControlKind::TextField: {
        // A font size of zero or less means the layout's default.
        const int fieldSize = control.fontSize > 0 ? control.fontSize : size;
        Fill(raster, r, clip, control.value ? kFocusEdge : kFieldEdge);
        Fill(raster, Inset(r, kEdge), clip, kFieldFill);
        const float textX = r.x() + GuiLayout::kTextPaddingX;
        Write(raster, control.text, fieldSize, textX, 0.0f, r.y(), r.height(), inside, control.color);
        if (control.value) {
            const float width = control.text.empty() ? 0.0f : m_text.MeasureBlock(control.text, fieldSize).x;
            // A 20-pixel font in a field 40 high gives min(36, 24) = 24, starting 8 below the
            // field's top. In a field under 4 pixels high the result is negative and Fill draws
            // nothing.
            const float caretHeight = std::min(r.height() - 4.0f * kEdge, static_cast<float>(fieldSize) * 1.2f);
            const engine::Rect caret(textX + width + kEdge, r.y() + (r.height() - caretHeight) * 0.5f, kCaretWidth,
                                     caretHeight);
            Fill(raster, caret, clip, control.color);
        }
        break;
    }
    case GuiControlKind::ScrollView: {
        Fill(raster, r, clip, kScrollFill);
        const float content = box.content.y;
        // The bar appears only when the content is taller than the view, which also keeps the
        // divisor content - r.height() above zero.
        if (content > r.height() && content > 0.0f) {
            // The thumb takes the share of the bar that the view takes of the content. A view of
            // 200 over content of 800 gives 50 and a travel of 150; scrolled by 300 of 600, the
            // thumb starts 75 down.
            const float thumb = std::max(GuiLayout::kScrollBarWidth, r.height() * r.height() / content);
            const float travel = r.height() - thumb;
            const float at = std::clamp(control.scroll.y / (content - r.height()), 0.0f, 1.0f);
            const engine::Rect bar(r.xMax() - GuiLayout::kScrollBarWidth, r.y() + travel * at,
                                   GuiLayout::kScrollBarWidth, thumb);
            Fill(raster, bar, clip, kScrollThumb);
        }
        break;
    }
    case GuiControlKind::Horizontal:
    case GuiControlKind::Area:
        break;
    }
}

void GuiPainter::Fill(Rasterizer& raster, const engine::Rect& rect, const engine::Rect& clip, engine::Color color,
                      const SampledImage* image)
{
    const float x0 = std::max(rect.xMin(), clip.xMin());
    const float x1 = std::min(rect.xMax(), clip.xMax());
    const float y0 = std::max(rect.yMin(), clip.yMin());
    const float y1 = std::min(rect.yMax(), clip.yMax());
    // The size tests also keep the divisions below from dividing by zero.
    if (x0 >= x1 || y0 >= y1 || rect.width() <= 0.0f || rect.height() <= 0.0f) {
        return;
    }
    // Texture coordinates of the part left, counting v from the bottom as textures do.
    const float u0 = (x0 - rect.xMin()) / rect.width();
    const float u1 = (x1 - rect.xMin()) / rect.width();
    // For a rectangle from y 0 to 40 cut at y 10, v runs from 0.75 to 1, the top quarter of the
    // picture.
    const float v0 = (rect.yMax() - y1) / rect.height();
    const float v1 = (rect.yMax() - y0) / rect.height();
    const auto screenHeight = static_cast<float>(raster.height());
    const RasterVertex bottomLeft{x0, screenHeight - y1, u0, v0, color};
    const RasterVertex topLeft{x0, screenHeight - y0, u0, v1, color};
    const RasterVertex topRight{x1, screenHeight - y0, u1, v1, color};
    const RasterVertex bottomRight{x1, screenHeight - y1, u1, v0, color};
    // The default state passes everywhere and changes no stencil value, so masks left in the
    // buffer do not cut the overlay.
    const StencilState none;
    raster.DrawTriangle(bottomLeft, topLeft, topRight, image, none);
    raster.DrawTriangle(topRight, bottomRight, bottomLeft, image, none);
}

void GuiPainter::Write(Rasterizer& raster, const std::string& text, int pixelSize, float x, float width, float y,
                       float height, const engine::Rect& clip, engine::Color color)
{
    const TextRenderer::Rendered* rendered = m_text.RenderBlock(text, pixelSize);
    if (rendered == nullptr) {
        return;
    }
    // With a width of 100 and a text 40 wide, the text starts 30 to the right of x.
    const float left = width > 0.0f ? x + (width - rendered->width) * 0.5f : x + rendered->x;
    const float top = y + (height - rendered->height) * 0.5f;
    // Rounding puts the picture's corner on a whole pixel; a fractional corner could smear texels
    // over neighbouring pixels when sampled bilinearly.
    Fill(raster, engine::Rect(std::round(left), std::round(top), rendered->width, rendered->height), clip, color,
         &rendered->image);
}

} // namespace render
