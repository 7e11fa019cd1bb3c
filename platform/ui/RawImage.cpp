/*
 * Draws a texture as one quad. The setters mark dirty only what their change affects, and
 * OnPopulateMesh rebuilds the quad from the current rectangle, color and uvRect.
 */
#include "platform/ui/RawImage.h"

#include "platform/graphics/Texture2D.h"
#include "platform/ui/VertexHelper.h"

namespace ui {

void RawImage::SetTexture(engine::Texture* texture)
{
    if (m_texture.get() != texture) {
        m_texture = texture;
        SetVerticesDirty();
        SetMaterialDirty();
    }
}

void RawImage::SetUvRect(const engine::Rect& value)
{
    const engine::Vector4 packed(value.x(), value.y(), value.width(), value.height());
    if (!(m_uvRect == packed)) {
        m_uvRect = packed;
        // The material stays as it is, because uvRect only reaches the vertices' texture
        // coordinates.
        SetVerticesDirty();
    }
}

engine::Texture* RawImage::mainTexture() const
{
    engine::Texture* own = m_texture.get();
    return own != nullptr ? own : engine::Texture2D::whiteTexture();
}

void RawImage::OnPopulateMesh(VertexHelper& vh)
{
    const engine::Rect r = GetPixelAdjustedRect();
    const engine::Rect uv = uvRect();
    const engine::Color32 c(color());
    vh.Clear();
    // Corners run bottom left, top left, top right, bottom right, and the two triangles share the
    // diagonal 0-2. A uvRect of (0, 0, 0.5, 1) stretches the texture's left half over the quad.
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, engine::Vector2(uv.xMin(), uv.yMin()));
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, engine::Vector2(uv.xMin(), uv.yMax()));
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, engine::Vector2(uv.xMax(), uv.yMax()));
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, engine::Vector2(uv.xMax(), uv.yMin()));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

} // namespace ui
