/*
 * Adds a shifted, tinted copy of a graphic's triangles to its mesh. ModifyMesh reads the vertex
 * stream, has AppendShadow write the copy, then replaces the mesh with both. The setters mark the
 * graphic dirty after storing a value.
 */
#include "platform/ui/Shadow.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/VertexHelper.h"

namespace ui {

namespace {

constexpr float kMaxDistance = 600.0f;

} // namespace

void Shadow::SetEffectColor(engine::Color value)
{
    m_effectColor = value;
    SetGraphicDirty();
}

void Shadow::SetEffectDistance(engine::Vector2 value)
{
    m_effectDistance = {engine::Mathf::Clamp(value.x, -kMaxDistance, kMaxDistance),
                        engine::Mathf::Clamp(value.y, -kMaxDistance, kMaxDistance)};
    SetGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool value)
{
    m_useGraphicAlpha = value;
    SetGraphicDirty();
}

void Shadow::AppendShadow(const std::vector<UIVertex>& original, std::vector<UIVertex>& out, float x, float y) const
{
    const engine::Color32 tint(m_effectColor);
    for (UIVertex vertex : original) {
        vertex.position.x += x;
        vertex.position.y += y;
        engine::Color32 color = tint;
        if (m_useGraphicAlpha) {
            // Multiplies the alphas on the 0 to 255 scale, rounding down: 128 and 128 give 16384 /
            // 255 = 64.
            color.a = static_cast<uint8_t>(color.a * vertex.color.a / 255);
        }
        vertex.color = color;
        out.push_back(vertex);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh)
{
    if (!IsActive() || vh.currentVertCount() == 0) {
        return;
    }
    const std::vector<UIVertex> original = vh.GetUIVertexStream();
    std::vector<UIVertex> stream;
    stream.reserve(original.size() * 2);
    AppendShadow(original, stream, m_effectDistance.x, m_effectDistance.y);
    // The originals go after the shadow so that they draw over it.
    stream.insert(stream.end(), original.begin(), original.end());
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
}

} // namespace ui
