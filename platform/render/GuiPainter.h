#pragma once
// Draws the immediate-mode overlay: the textures the last pass drew (GUI::drawList) and the controls it
// recorded (ImmediateGui::controls), laid out by GuiLayout, in the one order the pass made them. Windows
// are dark panels with their title in a strip along the top; buttons lighter panels with their text
// centred; toggles a box, checked when on, before their text; text fields a dark box with their text, a
// blue edge and a caret while they have the focus; scroll views a faint panel with a bar showing where
// the view is in its content. Texts take the content colour the control was made with; every control
// shows only within its window, area or scroll view.

#include "platform/render/GuiLayout.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/TextRenderer.h"

namespace ui {
struct GuiDrawCommand;
} // namespace ui

namespace render {

class TextureCache;

class GuiPainter
{
public:
    // Lays out the last pass and draws it over what raster holds; flushes raster.
    void Paint(Rasterizer& raster, TextureCache& textures);
    // Where the last Paint placed the controls.
    const GuiLayout& layout() const noexcept { return m_layout; }
    // Drops the texts nothing drew since the last Trim.
    void Trim() { m_text.Trim(); }

private:
    void PaintTexture(Rasterizer& raster, TextureCache& textures, const ui::GuiDrawCommand& command);
    void PaintControl(Rasterizer& raster, int i);
    // A rectangle (pixels from the top left) of one colour, or of image tinted, cut to clip.
    void Fill(Rasterizer& raster, const engine::Rect& rect, const engine::Rect& clip, engine::Color color,
              const SampledImage* image = nullptr);
    // A text at a pixel size: left-aligned from x, or centred in [x, x + width) when width is positive;
    // centred vertically in [y, y + height).
    void Write(Rasterizer& raster, const std::string& text, int pixelSize, float x, float width, float y, float height,
               const engine::Rect& clip, engine::Color color);

    TextRenderer m_text;
    GuiLayout m_layout;
};

} // namespace render
