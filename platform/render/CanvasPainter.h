#pragma once
// Draws what the canvases and the immediate-mode overlay show into a rasterizer. Graphics draw in the
// drawing order of ui::DrawOrder, each as its canvas renderer's mesh tinted by the renderer's colour and
// the alpha of the canvas groups above it (a graphic under a group of alpha 0 is culled: nothing of it is
// drawn), with the stencil state of its material; a mask's undo material draws once its children are
// done. Texts are set with TextRenderer instead of their layout mesh. An image whose sprite has lost its
// picture (no texture, or an empty one) shows a placeholder: a rounded rectangle tinted by a colour taken
// from the sprite's name, with the name written on it.
//
// Overlay canvases and camera canvases without a camera draw on the screen; canvases of a camera draw
// into its target texture when it has one, else on the screen through its projection.

#include "platform/render/GuiPainter.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureCache.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Material;
} // namespace engine

namespace ui {
class Graphic;
struct DrawItem;
} // namespace ui

namespace render {

class CanvasPainter
{
public:
    CanvasPainter() = default;

    // Clears raster (to the main camera's background when it clears to a colour, else opaque black) and
    // draws the canvases of the screen, then the overlay's recorded draws on top. raster must have the
    // screen's size.
    void PaintScreen(Rasterizer& raster);
    // Draws every camera that has a target texture into it: cleared as the camera says, then the canvases
    // of that camera.
    void PaintCameraTargets();
    // The overlay's recorded draws and controls (see GuiPainter), on top of what raster holds; flushes raster.
    void PaintGui(Rasterizer& raster);
    // Where the last PaintGui placed the overlay's controls.
    const GuiLayout& guiLayout() const noexcept { return m_gui.layout(); }

    // Graphics drawn by the last Paint (culled ones not counted).
    int drawnGraphics() const noexcept { return m_drawn; }

    // Drops the cached textures and texts nothing drew since the last Trim.
    void Trim();

private:
    struct Pending;
    using Project = std::function<void(float& x, float& y, float z)>;

    void PaintCanvases(Rasterizer& raster, const engine::Camera* target);
    void PaintItem(Rasterizer& raster, const ui::DrawItem& item, const Project& project, engine::Material* material,
                   bool pop);
    void PaintPlaceholder(Rasterizer& raster, const ui::DrawItem& item, const Project& project, const std::string& name,
                          engine::Color tint, const StencilState& stencil);
    const SampledImage* RoundedRectangle(int width, int height);

    TextureCache m_textures;
    TextRenderer m_text;
    GuiPainter m_gui;
    struct Shape
    {
        std::vector<uint8_t> rgba;
        SampledImage image;
        bool used = false;
    };
    std::unordered_map<uint64_t, Shape> m_shapes;
    int m_drawn = 0;
};

} // namespace render
