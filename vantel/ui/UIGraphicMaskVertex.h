#pragma once
// The graphic mask that builds its own mesh. With targets it draws, by graphicClassify, its whole rect
// (Scene), the targets alone (Mask) or its rect with the targets cut out (ExceptMask): the corners of the
// rect and of the targets, and the places where the corners of each project onto the sides of another,
// are clamped into the rect and triangulated with the rect as boundary, and the triangles that lie inside
// one target are dropped. Positions are the canvas-space points themselves, so the drawing lines up only
// when the mask's own local space is the canvas's (stretched over the canvas at its origin, unturned and
// unscaled). Each rebuild writes kRebuildTrace to the log.

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "vantel/ui/AbsUIGraphicMask.h"
#include "vantel/ui/PolygonDelaunayResult2D.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace QX::Vantel::UI {

class UIGraphicMaskVertex : public AbsUIGraphicMask
{
public:
    // A graphic's rectangle in canvas space.
    struct GraphicRect2D
    {
        // index -1 stands for the mask itself, otherwise the target's place in the list.
        GraphicRect2D(int32_t rectIndex, ui::Graphic& graphic);

        // A's corners in order, each followed by the places where B's corners project onto the side that
        // starts there (ahead of the corner and no farther from it than the side is long). Empty for two
        // rectangles of the same index.
        static std::vector<engine::Vector3> IntersectionFill(const GraphicRect2D& a, const GraphicRect2D& b);

        int32_t index;
        // Bottom-left, top-left, top-right, bottom-right.
        std::array<engine::Vector3, 4> corners;
        engine::Rect rect;
        engine::Bounds bounds;
    };

    static constexpr std::string_view kRebuildTrace = "UIGraphicMaskVertex rebuilds its mesh.";

    UIGraphicMaskVertex() = default;

    // The triangulation of the last ExceptMask rebuild.
    const PolygonDelaunayResult2D& delaunayResult() const noexcept { return mDelaunayResult; }

    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnPopulateMesh(ui::VertexHelper& vh) override;

    virtual void OnFillScene(ui::VertexHelper& vh, const std::vector<ui::Graphic*>& targets);
    virtual void OnFillMask(ui::VertexHelper& vh, const std::vector<ui::Graphic*>& targets);
    // Throws (through the triangulation) when fewer than three distinct points remain.
    virtual void OnFillExceptMask(ui::VertexHelper& vh, const std::vector<ui::Graphic*>& targets);

private:
    // The sprite's rectangle in its texture (u min, v min, u max, v max); zero without a sprite.
    engine::Vector4 OuterUv() const;

    PolygonDelaunayResult2D mDelaunayResult;
};

} // namespace QX::Vantel::UI
