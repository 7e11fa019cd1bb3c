#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/BaseMeshEffect.h"

#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

struct UIVertex;

// Draws a copy of the graphic's mesh under it, moved by effectDistance and tinted effectColor (its alpha
// times each vertex's own when useGraphicAlpha).
class Shadow : public BaseMeshEffect
{
public:
    Shadow() = default;

    engine::Color effectColor() const noexcept { return m_effectColor; }
    void SetEffectColor(engine::Color value);
    // Each component at most 600 either way.
    engine::Vector2 effectDistance() const noexcept { return m_effectDistance; }
    void SetEffectDistance(engine::Vector2 value);
    bool useGraphicAlpha() const noexcept { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& vh) override;

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    // Copies of `original`, moved by (x, y) and tinted, appended to `out`.
    void AppendShadow(const std::vector<UIVertex>& original, std::vector<UIVertex>& out, float x, float y) const;

private:
    engine::Color m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Vector2 m_effectDistance{1.0f, -1.0f};
    bool m_useGraphicAlpha = true;
};

} // namespace ui
