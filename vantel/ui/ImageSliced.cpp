/*
 * Builds the mesh of a sliced image as a 3 by 3 grid of quads, from four positions and four
 * texture coordinates per axis. OnPopulateMesh fits the borders to the rectangle, derives from the
 * fit how much of each border's texture to use, and then emits the quads. The scratch arrays are
 * static and rewritten by each build, so two builds must not overlap.
 */
#include "vantel/ui/ImageSliced.h"

#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/VertexHelper.h"

namespace QX::Vantel::UI {

std::array<engine::Vector2, 4> ImageSliced::s_VertScratch;
std::array<engine::Vector2, 4> ImageSliced::s_UVScratch;
std::array<engine::Vector2, 4> ImageSliced::s_UVMultiplier;

namespace {

// Corners go in as bottom left, top left, top right, bottom right, and the two triangles share the
// first and third. Indices count from the vertices already in the helper: with 4 present, the
// triangles are 4, 5, 6 and 6, 7, 4.
void AddQuad(ui::VertexHelper& vh, engine::Vector2 posMin, engine::Vector2 posMax, engine::Color32 color,
             engine::Vector2 uvMin, engine::Vector2 uvMax)
{
    const int start = vh.currentVertCount();
    vh.AddVert(engine::Vector3(posMin.x, posMin.y, 0.0f), color, engine::Vector2(uvMin.x, uvMin.y));
    vh.AddVert(engine::Vector3(posMin.x, posMax.y, 0.0f), color, engine::Vector2(uvMin.x, uvMax.y));
    vh.AddVert(engine::Vector3(posMax.x, posMax.y, 0.0f), color, engine::Vector2(uvMax.x, uvMax.y));
    vh.AddVert(engine::Vector3(posMax.x, posMin.y, 0.0f), color, engine::Vector2(uvMax.x, uvMin.y));
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Shrinks both borders of an axis in proportion when together they exceed size.
void FitAxis(float& low, float& high, float size)
{
    const float sum = low + high;
    // Borders of 30 and 10 on a size of 20 get scale 0.5 and become 15 and 5, so they just meet.
    // The zero test prevents a division by 0 when size is negative.
    if (sum != 0.0f && sum > size) {
        const float scale = size / sum;
        low *= scale;
        high *= scale;
    }
}

// The fraction of a border left after fitting. A border of 0 counts as uncropped, which avoids
// dividing by 0.
float Share(float fitted, float whole)
{
    return whole != 0.0f ? fitted / whole : 1.0f;
}

} // namespace

void ImageSliced::OnPopulateMesh(ui::VertexHelper& vh)
{
    const engine::Sprite* sprite = activeSprite();
    if (sprite == nullptr || type() != Type::Sliced || !hasBorder()) {
        Image::OnPopulateMesh(vh);
        return;
    }
    const engine::Vector4 outer = sprite->outerUV();
    const engine::Vector4 inner = sprite->innerUV();
    const float ppu = pixelsPerUnit();
    const engine::Vector4 padding = sprite->padding() / ppu;
    const engine::Vector4 border = sprite->border() / ppu;
    const engine::Rect rect = GetPixelAdjustedRect();

    engine::Vector4 fitted = border;
    FitAxis(fitted.x, fitted.z, rect.width());
    FitAxis(fitted.y, fitted.w, rect.height());

    // Entries 0 and 3 are the outer edges moved in by the sprite's padding, 1 and 2 the inner
    // border lines. They are relative to the rectangle's corner until the loop below adds its
    // origin.
    s_VertScratch[0] = engine::Vector2(padding.x, padding.y);
    s_VertScratch[1] = engine::Vector2(fitted.x, fitted.y);
    s_VertScratch[2] = engine::Vector2(rect.width() - fitted.z, rect.height() - fitted.w);
    s_VertScratch[3] = engine::Vector2(rect.width() - padding.z, rect.height() - padding.w);
    for (engine::Vector2& vertex : s_VertScratch) {
        vertex.x += rect.x();
        vertex.y += rect.y();
    }

    // [0] the left and bottom multipliers, [1] the right and top ones; 1 where nothing is cropped.
    s_UVMultiplier[0] = engine::Vector2(1.0f, 1.0f);
    s_UVMultiplier[1] = engine::Vector2(1.0f, 1.0f);
    if (fitted.x < border.x || fitted.z < border.z) {
        s_UVMultiplier[0].x = Share(fitted.x, border.x);
        s_UVMultiplier[1].x = Share(fitted.z, border.z);
    }
    if (fitted.y < border.y || fitted.w < border.w) {
        s_UVMultiplier[0].y = Share(fitted.y, border.y);
        s_UVMultiplier[1].y = Share(fitted.w, border.w);
    }
    s_UVScratch[0] = engine::Vector2(outer.x, outer.y);
    // With border.x 30 fitted to 15 the multiplier is 0.5, so for outer.x 0 and inner.x 0.2 the
    // cut lies at 0.1 and only the outer half of the border's texture is used.
    s_UVScratch[1] = engine::Vector2(outer.x + (inner.x - outer.x) * s_UVMultiplier[0].x,
                                     outer.y + (inner.y - outer.y) * s_UVMultiplier[0].y);
    s_UVScratch[2] = engine::Vector2(outer.z - (outer.z - inner.z) * s_UVMultiplier[1].x,
                                     outer.w - (outer.w - inner.w) * s_UVMultiplier[1].y);
    s_UVScratch[3] = engine::Vector2(outer.z, outer.w);

    vh.Clear();
    const engine::Color32 tint(color());
    for (int x = 0; x < 3; ++x) {
        const int x2 = x + 1;
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter() && x == 1 && y == 1) {
                continue;
            }
            const int y2 = y + 1;
            AddQuad(vh, engine::Vector2(s_VertScratch[x].x, s_VertScratch[y].y),
                    engine::Vector2(s_VertScratch[x2].x, s_VertScratch[y2].y), tint,
                    engine::Vector2(s_UVScratch[x].x, s_UVScratch[y].y),
                    engine::Vector2(s_UVScratch[x2].x, s_UVScratch[y2].y));
        }
    }
}

} // namespace QX::Vantel::UI
