#pragma once
// A rectangle of a texture placed in the world: its pivot is the point that sits at the owner's position,
// and pixelsPerUnit turns pixels into world units. Borders (left, bottom, right, top, in pixels) mark the
// parts that a sliced image keeps unscaled.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/graphics/Texture2D.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

enum class SpriteMeshType
{
    FullRect = 0,
    Tight = 1
};

class Sprite final : public Object
{
public:
    // A new sprite over `rect` (pixels) of texture, owned by the engine until Object::Destroy. pivot is
    // normalised to the rect ((0.5, 0.5) is its centre). Logs an error and gives null for a missing
    // texture, a rect that does not lie inside the texture, or pixelsPerUnit not above 0.
    static Sprite* Create(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f,
                          uint32_t extrude = 0, SpriteMeshType meshType = SpriteMeshType::Tight,
                          Vector4 border = Vector4::zero());

    // Empty once the texture is destroyed.
    Texture2D* texture() const noexcept { return m_texture.get(); }
    // The sprite's rectangle in its texture, in pixels.
    Rect rect() const noexcept { return m_rect; }
    // The same rectangle: sprites are never packed into an atlas here.
    Rect textureRect() const noexcept { return m_rect; }
    Vector2 textureRectOffset() const noexcept { return Vector2::zero(); }
    bool packed() const noexcept { return false; }
    // The pivot in pixels from the rect's bottom left corner.
    Vector2 pivot() const noexcept { return m_pivot; }
    // Left, bottom, right, top, in pixels.
    Vector4 border() const noexcept { return m_border; }
    float pixelsPerUnit() const noexcept { return m_pixelsPerUnit; }
    uint32_t extrude() const noexcept { return m_extrude; }
    SpriteMeshType meshType() const noexcept { return m_meshType; }
    // The rect in world units around the pivot (z size 0).
    Bounds bounds() const noexcept;

    // The corners of the rect: vertices in world units relative to the pivot and texture coordinates, in
    // the order bottom left, top left, top right, bottom right, with triangles (0, 1, 2) and (2, 3, 0).
    std::vector<Vector2> vertices() const;
    std::vector<Vector2> uv() const;
    std::vector<uint16_t> triangles() const;

    // Texture coordinates (x min, y min, x max, y max) of the rect, and of the rect less its borders.
    Vector4 outerUV() const noexcept;
    Vector4 innerUV() const noexcept;
    // Transparent margins cut from the rect (left, bottom, right, top): none, since rects are kept whole.
    Vector4 padding() const noexcept { return Vector4::zero(); }
    // The smallest size a sliced drawing can take: the borders side by side.
    Vector2 minSize() const noexcept { return {m_border.x + m_border.z, m_border.y + m_border.w}; }

    // The type's entry in the registry (see RegisterGraphicsTypes).
    static void RegisterType(TypeRegistry& registry);

private:
    Sprite(Texture2D& texture, Rect rect, Vector2 pivot, float pixelsPerUnit, uint32_t extrude, SpriteMeshType meshType,
           Vector4 border);

    Vector4 UVOf(Rect area) const noexcept;

    Ref<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    Vector4 m_border;
    float m_pixelsPerUnit;
    uint32_t m_extrude;
    SpriteMeshType m_meshType;
    int m_textureWidth;
    int m_textureHeight;
};

} // namespace engine
