/*
 * Paints canvases into a Rasterizer's pixel buffer, once for the screen and once for each camera
 * with a usable target texture. PaintCanvases picks the draw items that belong to the current
 * target and gives them to PaintItem, which projects their corners and draws text, a placeholder
 * for a sprite without a picture, or the renderer's own triangles. Order matters: a graphic's pop
 * material is painted after the items below it in the hierarchy. Rounded shapes are cached here
 * and pruned by Trim, along with the caches of the text, texture and GUI helpers.
 */
#include "platform/render/CanvasPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color32.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/render/DropUnused.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace render {

namespace {

// The camera whose view a canvas draws through; null for the screen's own pixels.
const engine::Camera* CameraOf(const ui::DrawItem& item)
{
    // The root canvas decides for the canvases nested in it.
    const ui::Canvas* root = item.canvas != nullptr ? item.canvas->rootCanvas() : nullptr;
    if (root == nullptr || root->renderMode() == ui::RenderMode::ScreenSpaceOverlay) {
        return nullptr;
    }
    if (root->worldCamera() != nullptr) {
        return root->worldCamera();
    }
    // Only a world space canvas falls back to the main camera. A camera canvas without a camera
    // gives null and is painted like an overlay.
    return root->renderMode() == ui::RenderMode::WorldSpace ? engine::Camera::main() : nullptr;
}

// A null material, or one without the _StencilComp property, gives the default state.
StencilState StencilOf(const engine::Material* material)
{
    StencilState state;
    if (material == nullptr || !material->HasProperty("_StencilComp")) {
        return state;
    }
    state.compare = static_cast<engine::CompareFunction>(material->GetInt("_StencilComp"));
    state.pass = static_cast<engine::StencilOp>(material->GetInt("_StencilOp"));
    state.reference = static_cast<uint8_t>(material->GetInt("_Stencil"));
    state.readMask = static_cast<uint8_t>(material->GetInt("_StencilReadMask"));
    state.writeMask = static_cast<uint8_t>(material->GetInt("_StencilWriteMask"));
    // Only the low four bits count; without the property all four are set.
    state.colorMask =
        material->HasProperty("_ColorMask") ? static_cast<uint8_t>(material->GetInt("_ColorMask") & 15) : uint8_t{15};
    return state;
}

// A bright colour of its own for every name, so placeholders tell apart at a glance.
engine::Color NameColor(const std::string& name)
{
    // An FNV-1a hash, so a name gets the same colour in every run.
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    // The hash picks one of 360 hues, scaled to the range from 0 up to but not including 6. A
    // remainder of 90 gives hue 1.5, x = 0.5 and mid = 0.575, so case 1 returns (0.575, 0.8,
    // 0.35).
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    const float lo = 0.35f;
    const float hi = 0.8f;
    const float mid = lo + (hi - lo) * x;
    switch (static_cast<int>(hue)) {
    case 0:
        return {hi, mid, lo, 1.0f};
    case 1:
        return {mid, hi, lo, 1.0f};
    case 2:
        return {lo, hi, mid, 1.0f};
    case 3:
        return {lo, mid, hi, 1.0f};
    case 4:
        return {mid, lo, hi, 1.0f};
    default:
        return {hi, lo, mid, 1.0f};
    }
}

// A transform counts as under itself. Null is under no real transform, which the last popUntil in
// PaintCanvases relies on.
bool IsUnder(const engine::Transform* t, const engine::Transform* ancestor)
{
    return t == ancestor || (t != nullptr && t->IsChildOf(ancestor));
}

// Two triangles over a quad of corners given bottom left, top left, top right, bottom right.
void DrawQuad(Rasterizer& raster, const RasterVertex (&corners)[4], const SampledImage* image,
              const StencilState& stencil)
{
    // The triangles share the diagonal from corner 0 to corner 2 and run the same way round.
    raster.DrawTriangle(corners[0], corners[1], corners[2], image, stencil);
    raster.DrawTriangle(corners[2], corners[3], corners[0], image, stencil);
}

} // namespace

void CanvasPainter::PaintScreen(Rasterizer& raster)
{
    engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};
    const engine::Camera* main = engine::Camera::main();
    // The main camera's colour is used only if it draws to the screen and clears to a colour;
    // otherwise the background stays black.
    if (main != nullptr && main->targetTexture() == nullptr &&
        (main->clearFlags() == engine::CameraClearFlags::SolidColor ||
         main->clearFlags() == engine::CameraClearFlags::Skybox)) {
        background = main->backgroundColor();
        // The screen starts out opaque whatever alpha the camera's colour has.
        background.a = 1.0f;
    }
    raster.Clear(background);
    // A null target selects the items that no camera draws into a texture. The GUI follows, and so
    // lies on top of them.
    PaintCanvases(raster, nullptr);
    PaintGui(raster);
}

void CanvasPainter::PaintCameraTargets()
{
    // One rasterizer serves all the cameras, resized for each target.
    Rasterizer raster;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        engine::RenderTexture* target = camera->targetTexture();
        if (target == nullptr || target->width() <= 0 || target->height() <= 0) {
            continue;
        }
        target->Create();
        raster.Resize(target->width(), target->height());
        const bool clears = camera->clearFlags() == engine::CameraClearFlags::SolidColor ||
                            camera->clearFlags() == engine::CameraClearFlags::Skybox;
        // A camera with other clear flags is not rendered here, so its canvases are painted over
        // what the texture already held.
        if (clears) {
            camera->Render();
        }
        // Start from what the texture holds (the camera's clear included), so drawing adds to it.
        uint8_t* pixels = raster.data();
        std::size_t o = 0;
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x, o += 4) {
                const engine::Color32 c(target->GetDevicePixel(x, y));
                pixels[o] = c.r;
                pixels[o + 1] = c.g;
                pixels[o + 2] = c.b;
                pixels[o + 3] = c.a;
            }
        }
        PaintCanvases(raster, camera);
        // Keep this between the last drawing and the first PixelAt.
        raster.Flush();
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) {
                target->WritePixel(x, y, raster.PixelAt(x, y));
            }
        }
    }
}

struct CanvasPainter::Pending
{
    // Points into the item list of the running PaintCanvases call, so an entry must not outlive
    // that call.
    const ui::DrawItem* item;
    engine::Material* material;
    Project project;
};

// Paints the items whose camera draws into target, or those for the screen when target is null.
void CanvasPainter::PaintCanvases(Rasterizer& raster, const engine::Camera* target)
{
    m_drawn = 0;
    const std::vector<ui::DrawItem> items = ui::DrawOrder::CollectAll();
    std::vector<Pending> pops;
    // Closes open graphics that the next item is not under, innermost first. If A has a pop
    // material and children B and C, and D lies outside, the order is A, B, C, A's pop, D. This
    // relies on CollectAll listing a graphic's descendants before anything outside it; an outsider
    // in between would close it too early.
    const auto popUntil = [&](const engine::Transform* next) {
        while (!pops.empty() && !IsUnder(next, pops.back().item->graphic->transform())) {
            PaintItem(raster, *pops.back().item, pops.back().project, pops.back().material, true);
            pops.pop_back();
        }
    };
    for (const ui::DrawItem& item : items) {
        const engine::Camera* camera = CameraOf(item);
        // A camera without a target texture draws to the screen, so its items belong to the null
        // target.
        const engine::Camera* drawsInto = camera != nullptr && camera->targetTexture() != nullptr ? camera : nullptr;
        if (drawsInto != target) {
            continue;
        }
        // Overlay canvases (and camera ones without a camera) are laid out in screen pixels already.
        Project project = [](float&, float&, float) {};
        if (camera != nullptr && item.canvas->rootCanvas()->renderMode() != ui::RenderMode::ScreenSpaceOverlay) {
            // The camera pointer is captured by copy because the pop list keeps this function
            // after the loop variable is gone.
            project = [camera](float& x, float& y, float z) {
                const engine::Vector3 screen = camera->WorldToScreenPoint({x, y, z});
                x = screen.x;
                y = screen.y;
            };
        }
        // Has to come before the item is painted, or it would still be drawn under the stencil of
        // a graphic it does not belong to.
        popUntil(item.graphic->transform());
        PaintItem(raster, item, project, item.graphic->canvasRenderer().GetMaterial(), false);
        // Pushed after the graphic's own painting, so that its pop waits for the items beneath it.
        if (engine::Material* undo = item.graphic->canvasRenderer().GetPopMaterial()) {
            pops.push_back({&item, undo, project});
        }
    }
    // Null is under nothing, so this closes whatever is still open.
    popUntil(nullptr);
}

void CanvasPainter::PaintItem(Rasterizer& raster, const ui::DrawItem& item, const Project& project,
                              engine::Material* material, bool pop)
{
    ui::Graphic& graphic = *item.graphic;
    const float groupAlpha = ui::CanvasGroup::CombinedAlpha(graphic.transform());
    // A fully faded graphic is skipped before its stencil is applied, and its pop meets the same
    // test, so neither half of the pair is painted.
    if (groupAlpha <= 0.0f) {
        return;
    }
    const ui::CanvasRenderer& renderer = graphic.canvasRenderer();
    engine::Color tint = renderer.GetColor();
    tint.a *= groupAlpha;
    const StencilState stencil = StencilOf(material);
    const engine::Matrix4x4& m = item.localToWorld;
    // Takes a point from the graphic's own space to the world, then lets project turn x and y into
    // screen pixels in place; z serves only as its input.
    const auto corner = [&](float lx, float ly, float u, float v, engine::Color color) {
        const engine::Vector3 world = m.MultiplyPoint3x4({lx, ly, 0.0f});
        RasterVertex vertex{world.x, world.y, u, v, color};
        project(vertex.x, vertex.y, world.z);
        return vertex;
    };
    // The pop paints the same graphic a second time, so it is left out of the count.
    if (!pop) {
        ++m_drawn;
    }

    if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
        const RasterVertex origin = corner(0.0f, 0.0f, 0.0f, 0.0f, tint);
        const RasterVertex unit = corner(1.0f, 0.0f, 0.0f, 0.0f, tint);
        // Measures how many pixels one local unit covers, so the text is rendered at the size it
        // is shown. If (0, 0) lands on (100, 50) and (1, 0) on (102, 50), the scale is 2. Only the
        // horizontal axis is measured.
        const float scale = std::hypot(unit.x - origin.x, unit.y - origin.y);
        const TextRenderer::Rendered* rendered = m_text.Render(*text, scale);
        if (rendered == nullptr) {
            return;
        }
        // The rendered box is in the text's local units, since its corners go through the same
        // mapping as other points.
        const float x0 = rendered->x;
        const float y0 = rendered->y;
        const float x1 = x0 + rendered->width;
        const float y1 = y0 + rendered->height;
        const RasterVertex quad[4] = {corner(x0, y0, 0.0f, 0.0f, tint), corner(x0, y1, 0.0f, 1.0f, tint),
                                      corner(x1, y1, 1.0f, 1.0f, tint), corner(x1, y0, 1.0f, 0.0f, tint)};
        DrawQuad(raster, quad, &rendered->image, stencil);
        return;
    }

    if (const auto* image = dynamic_cast<const ui::Image*>(&graphic)) {
        const engine::Sprite* sprite = image->activeSprite();
        // Only a sprite with no texture, or one without width, gets a placeholder; an image with
        // no sprite at all goes on to the triangles below.
        if (sprite != nullptr && (sprite->texture() == nullptr || sprite->texture()->width() <= 0)) {
            // The placeholder does not use the vertices, which carry the colour in the path below,
            // so the graphic's colour is multiplied in here.
            PaintPlaceholder(raster, item, project, sprite->name(), tint * graphic.color(), stencil);
            return;
        }
    }

    const SampledImage* picture = m_textures.Get(renderer.GetTexture());
    const std::vector<ui::UIVertex>& vertices = renderer.vertices();
    const std::vector<int32_t>& indices = renderer.indices();
    std::vector<RasterVertex> mapped;
    mapped.reserve(vertices.size());
    for (const ui::UIVertex& v : vertices) {
        // Each vertex is projected once, however many triangles share it.
        mapped.push_back(corner(v.position.x, v.position.y, v.uv0.x, v.uv0.y, engine::Color(v.color) * tint));
    }
    const auto count = static_cast<int32_t>(mapped.size());
    // One or two indices left over at the end form no triangle and are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int32_t a = indices[i];
        const int32_t b = indices[i + 1];
        const int32_t c = indices[i + 2];
        // A bad index drops just its own triangle.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        raster.DrawTriangle(mapped[static_cast<std::size_t>(a)], mapped[static_cast<std::size_t>(b)],
                            mapped[static_cast<std::size_t>(c)], picture, stencil);
    }
}

void CanvasPainter::PaintPlaceholder(Rasterizer& raster, const ui::DrawItem& item, const Project& project,
                                     const std::string& name, engine::Color tint, const StencilState& stencil)
{
    const engine::Rect r = item.graphic->GetPixelAdjustedRect();
    const auto corner = [&](float lx, float ly, float u, float v, engine::Color color) {
        const engine::Vector3 world = item.localToWorld.MultiplyPoint3x4({lx, ly, 0.0f});
        RasterVertex vertex{world.x, world.y, u, v, color};
        project(vertex.x, vertex.y, world.z);
        return vertex;
    };
    // Two opposite corners are projected to find the size in pixels, which sets the resolution of
    // the rounded shape and the label.
    const RasterVertex bottomLeft = corner(r.xMin(), r.yMin(), 0.0f, 0.0f, tint);
    const RasterVertex topRight = corner(r.xMax(), r.yMax(), 0.0f, 0.0f, tint);
    const int width = static_cast<int>(std::lround(std::fabs(topRight.x - bottomLeft.x)));
    const int height = static_cast<int>(std::lround(std::fabs(topRight.y - bottomLeft.y)));
    // Less than half a pixel rounds to 0. Stopping here also protects the divisions by width and
    // height below.
    if (width <= 0 || height <= 0) {
        return;
    }
    const engine::Color fill = NameColor(name) * tint;
    const RasterVertex quad[4] = {
        corner(r.xMin(), r.yMin(), 0.0f, 0.0f, fill), corner(r.xMin(), r.yMax(), 0.0f, 1.0f, fill),
        corner(r.xMax(), r.yMax(), 1.0f, 1.0f, fill), corner(r.xMax(), r.yMin(), 1.0f, 0.0f, fill)};
    DrawQuad(raster, quad, RoundedRectangle(width, height), stencil);

    // A quarter of the height, within limits: 60 pixels give 15, 20 give 8 and 200 give 28.
    const int pixelSize = std::clamp(height / 4, 8, 28);
    const TextRenderer::Rendered* label = m_text.RenderLabel(name, pixelSize, width, height);
    if (label == nullptr) {
        return;
    }
    // The label's box is in pixels from the placeholder's top left.
    const float sx = r.width() / static_cast<float>(width);
    // Converts pixels back to local units, as corner expects those. A rect 100 units high shown
    // over 200 pixels has sy = 0.5, so a label 10 pixels down starts 5 units below the top.
    const float sy = r.height() / static_cast<float>(height);
    const float x0 = r.xMin() + label->x * sx;
    const float x1 = x0 + label->width * sx;
    // The label counts downwards from the top while local y grows upwards, hence the subtraction.
    const float y1 = r.yMax() - label->y * sy;
    const float y0 = y1 - label->height * sy;
    // The ink takes only the alpha of the tint, so the label stays dark on any fill but fades with
    // it.
    const engine::Color ink{0.1f, 0.1f, 0.1f, tint.a};
    const RasterVertex text[4] = {corner(x0, y0, 0.0f, 0.0f, ink), corner(x0, y1, 0.0f, 1.0f, ink),
                                  corner(x1, y1, 1.0f, 1.0f, ink), corner(x1, y0, 1.0f, 0.0f, ink)};
    DrawQuad(raster, text, &label->image, stencil);
}

const SampledImage* CanvasPainter::RoundedRectangle(int width, int height)
{
    // Width fills the upper 32 bits and height the lower, so 20 x 30 and 30 x 20 get separate
    // entries. Both must be above 0.
    const uint64_t key = (static_cast<uint64_t>(width) << 32) | static_cast<uint32_t>(height);
    Shape& shape = m_shapes[key];
    // Set on a cache hit as well, so a shape drawn again is marked as in use.
    shape.used = true;
    // The lookup above creates missing entries, so empty pixels mean the shape has yet to be
    // drawn.
    if (!shape.rgba.empty()) {
        return &shape.image;
    }
    // A quarter of the shorter side, at most 12: 100 x 40 gives 10, 200 x 100 gives 12.
    const float radius = std::min(12.0f, static_cast<float>(std::min(width, height)) * 0.25f);
    // The shape is white throughout and only alpha is changed below, which leaves the colour to
    // the vertices.
    shape.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance outside the rounded corner's arc, for a one-pixel soft edge.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // Clamping finds the nearest point of the inner rectangle, which is the arc's centre
            // near a corner. With 100 x 40 and radius 10, pixel (0, 20) is 9.5 away, so outside is
            // 0 and it stays opaque; pixel (0, 0) is about 13.4 away, so outside is about 3.9 and
            // it turns clear.
            const float cx = std::clamp(px, radius, static_cast<float>(width) - radius);
            const float cy = std::clamp(py, radius, static_cast<float>(height) - radius);
            const float outside = std::hypot(px - cx, py - cy) - radius + 0.5f;
            const float alpha = std::clamp(1.0f - outside, 0.0f, 1.0f);
            shape.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                           4 +
                       3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    // The image points into shape.rgba, so those bytes must not be reallocated while it is in use.
    shape.image = SampledImage{width, height, shape.rgba.data(), false, false};
    return &shape.image;
}

void CanvasPainter::PaintGui(Rasterizer& raster)
{
    m_gui.Paint(raster, m_textures);
}

// Call this between paints. Pointers from RoundedRectangle lead into the shape cache and must not
// be used after an entry is dropped.
void CanvasPainter::Trim()
{
    m_textures.Trim();
    m_text.Trim();
    m_gui.Trim();
    DropUnused(m_shapes);
}

} // namespace render
