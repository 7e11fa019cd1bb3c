#pragma once
// The layout rectangle of a user-interface object. The object's Transform keeps the truth of where it is
// (its local position); this component adds anchors in the parent's rectangle, a pivot and a size beyond
// the anchors, and reads the anchored position back from the local position. The parent's rectangle is
// that of the parent's RectTransform, or an empty one at the origin when the parent has none.
//
// Whenever a setter here changes the rectangle, each child RectTransform moves with its anchors (its
// anchored position and size delta are kept) and objects whose size changed are told so through
// OnRectTransformDimensionsChange. Changing the Transform directly moves the object and keeps the
// anchors; the anchored position follows.

#include "platform/engine/Component.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {
class TypeRegistry;
} // namespace engine

namespace ui {

class Canvas;
class Graphic;

class RectTransform : public engine::Component
{
public:
    enum class Axis
    {
        Horizontal,
        Vertical
    };
    enum class Edge
    {
        Left,
        Right,
        Top,
        Bottom
    };

    RectTransform() = default;

    // The RectTransform of go, added first when it has none.
    static RectTransform* GetOrAdd(engine::GameObject& go);

    // Normalised positions in the parent's rectangle of the lower-left and upper-right anchor corners.
    // Setting one keeps the anchored position and the size delta, so the rectangle follows the anchors.
    engine::Vector2 anchorMin() const noexcept { return m_anchorMin; }
    void SetAnchorMin(engine::Vector2 value);
    engine::Vector2 anchorMax() const noexcept { return m_anchorMax; }
    void SetAnchorMax(engine::Vector2 value);
    // The normalised point of the own rectangle that the object turns and scales around, and that the
    // anchored position places. Setting it keeps the anchored position, so the rectangle moves.
    engine::Vector2 pivot() const noexcept { return m_pivot; }
    void SetPivot(engine::Vector2 value);

    // Position of the pivot relative to the anchor reference point (the anchor rectangle's point at the
    // pivot), in the parent's units.
    engine::Vector2 anchoredPosition() const;
    void SetAnchoredPosition(engine::Vector2 value);
    // The same with the local z.
    engine::Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(engine::Vector3 value);
    // The size of the rectangle minus the size of the anchor rectangle.
    engine::Vector2 sizeDelta() const noexcept { return m_sizeDelta; }
    void SetSizeDelta(engine::Vector2 value);
    // Lower-left corner relative to the lower-left anchor, upper-right corner relative to the upper-right
    // anchor. Setting one moves that corner only.
    engine::Vector2 offsetMin() const;
    void SetOffsetMin(engine::Vector2 value);
    engine::Vector2 offsetMax() const;
    void SetOffsetMax(engine::Vector2 value);

    // The rectangle in this object's local space: its origin is the pivot.
    engine::Rect rect() const;
    // Makes the size along axis exactly size, keeping the anchors (through the size delta).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, inset from it and of the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in local and in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<engine::Vector3, 4> GetLocalCorners() const;
    std::array<engine::Vector3, 4> GetWorldCorners() const;

    // The parent's RectTransform; null when the parent has none (or for a root).
    RectTransform* parentRect() const;
    // The rectangle this one is laid out in: the parent's rect, or an empty one at the parent's origin.
    engine::Rect parentRectangle() const;
    // This rectangle when laid out in parentRectangle (used to lay out a whole tree top-down).
    engine::Rect RectIn(const engine::Rect& parentRectangle) const;
    // The local position of the pivot when laid out in parentRectangle with the given anchored position.
    engine::Vector2 LocalPivotIn(const engine::Rect& parentRectangle, engine::Vector2 anchored) const;

    // The RectTransform of an object that has been active, found without searching its components (the
    // drawing walk asks this of every object); null when it has none.
    static RectTransform* Of(const engine::GameObject& go);
    // The enabled graphics on this object, in the order they were enabled, and its enabled canvas.
    const std::vector<engine::Ref<Graphic>>& enabledGraphics() const noexcept { return m_graphics; }
    Canvas* enabledCanvas() const noexcept { return m_canvas.get(); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnActivationChanged() override;
    void OnDestroyNotify() override;

private:
    friend class Graphic;
    friend class Canvas;

    // Applies a change made since `before` (the rectangle at that time): moves the children with their
    // anchors, then tells the object when its size changed.
    void Relayout(const engine::Rect& before);
    void NotifyDimensionsChanged();
    void SetLocalXY(engine::Vector2 value);

    engine::Vector2 m_anchorMin{0.5f, 0.5f};
    engine::Vector2 m_anchorMax{0.5f, 0.5f};
    engine::Vector2 m_pivot{0.5f, 0.5f};
    engine::Vector2 m_sizeDelta{100.0f, 100.0f};
    std::vector<engine::Ref<Graphic>> m_graphics;
    engine::Ref<Canvas> m_canvas;
};

} // namespace ui
