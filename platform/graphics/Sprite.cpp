/*
 * Builds sprites over a texture rectangle and derives their quad. Create validates its arguments,
 * so the geometry methods can divide by pixelsPerUnit unchecked. The pivot is stored in pixels and
 * is the origin of bounds and vertices, while vertices, uv and triangles agree on one corner order
 * and must change together.
 */
#include "platform/graphics/Sprite.h"

#include "platform/engine/Debug.h"
#include "platform/engine/ObjectTable.h"

namespace engine {

// The normalised pivot becomes pixels: (0.5, 0.5) on a 64 by 32 rect is stored as (32, 16).
Sprite::Sprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
               SpriteMeshType meshType, Vector4 border)
    : Object(texture.name()), m_texture(&texture), m_rect(rect),
      m_pivot(pivot.x * rect.width(), pivot.y * rect.height()), m_border(border), m_pixelsPerUnit(pixelsPerUnit),
      m_extrude(extrude), m_meshType(meshType), m_textureWidth(texture.width()), m_textureHeight(texture.height())
{
}

Sprite* Sprite::Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude,
                       SpriteMeshType meshType, Vector4 border)
{
    if (texture == nullptr || !texture->IsAlive()) {
        Debug::LogError("Sprite.Create: the texture is missing.");
        return nullptr;
    }
    const bool inside = rect.x() >= 0.0f && rect.y() >= 0.0f && rect.width() >= 0.0f && rect.height() >= 0.0f &&
                        rect.xMax() <= static_cast<float>(texture->width()) &&
                        rect.yMax() <= static_cast<float>(texture->height());
    if (!inside) {
        Debug::LogError("Could not create a sprite " + rect.ToString() + " from a " + std::to_string(texture->width()) +
                        "x" + std::to_string(texture->height()) + " texture.");
        return nullptr;
    }
    // Written as a negated comparison so that NaN is refused too.
    if (!(pixelsPerUnit > 0.0f)) {
        Debug::LogError("Sprite.Create: pixelsPerUnit must be above 0.");
        return nullptr;
    }
    auto* sprite = new Sprite(*texture, rect, pivot, pixelsPerUnit, extrude, meshType, border);
    ObjectTable::Instance().Adopt(*sprite);
    return sprite;
}

Bounds Sprite::bounds() const noexcept
{
    const Vector2 size = m_rect.size() / m_pixelsPerUnit;
    // For a 64 by 32 rect at 100 pixels per unit, a pivot of (0, 0) puts the centre at (0.32,
    // 0.16) and a central pivot puts it at (0, 0).
    const Vector2 center = (m_rect.size() * 0.5f - m_pivot) / m_pixelsPerUnit;
    return Bounds({center.x, center.y, 0.0f}, {size.x, size.y, 0.0f});
}

std::vector<Vector2> Sprite::vertices() const
{
    const Vector2 lo = -m_pivot / m_pixelsPerUnit;
    const Vector2 hi = (m_rect.size() - m_pivot) / m_pixelsPerUnit;
    return {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
}

std::vector<Vector2> Sprite::uv() const
{
    const Vector4 outer = outerUV();
    return {{outer.x, outer.y}, {outer.x, outer.w}, {outer.z, outer.w}, {outer.z, outer.y}};
}

std::vector<uint16_t> Sprite::triangles() const
{
    return {0, 1, 2, 2, 3, 0};
}

Vector4 Sprite::UVOf(Rect area) const noexcept
{
    // The live texture's size; the one it had at creation once it is gone.
    const Texture2D* texture = m_texture.get();
    const int textureWidth = texture != nullptr ? texture->width() : m_textureWidth;
    const int textureHeight = texture != nullptr ? texture->height() : m_textureHeight;
    // A size of 0 is replaced by 1 to avoid dividing by zero.
    const float w = textureWidth > 0 ? static_cast<float>(textureWidth) : 1.0f;
    const float h = textureHeight > 0 ? static_cast<float>(textureHeight) : 1.0f;
    return {area.xMin() / w, area.yMin() / h, area.xMax() / w, area.yMax() / h};
}

Vector4 Sprite::outerUV() const noexcept
{
    return UVOf(m_rect);
}

Vector4 Sprite::innerUV() const noexcept
{
    // Each border moves its own edge inwards: in a 128 wide texture, a rect from x 0 to 64 with
    // side borders of 8 gives u from 0.0625 to 0.4375, against 0 to 0.5 for outerUV.
    return UVOf(Rect::MinMaxRect(m_rect.xMin() + m_border.x, m_rect.yMin() + m_border.y, m_rect.xMax() - m_border.z,
                                 m_rect.yMax() - m_border.w));
}

} // namespace engine
