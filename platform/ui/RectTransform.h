#pragma once
// The Transform of a user-interface object: a layout rectangle with anchors in the parent's rectangle, a
// pivot, a size beyond the anchors and an anchored position. The parent's rectangle is that of the parent
// when it is a RectTransform, or an empty one at the origin otherwise.
//
// The anchored position is stored (and serialized); the local x and y are derived from it and the parent's
// rectangle, and setting the local or world position directly derives the anchored position back.
// Whenever a setter here changes the rectangle, each child RectTransform moves with its anchors (its
// anchored position and size delta are kept) and objects whose size changed are told so through
// OnRectTransformDimensionsChange. A new parent lays the rectangle out in the new parent's rectangle, with
// the anchored position kept (SetParent without worldPositionStays) or derived from the kept world place.

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"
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

class RectTransform : public engine::Transform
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

    // go's transform as a RectTransform, swapping its plain Transform for one first when needed (see
    // GameObject::AddComponent); null when go has another kind of Transform or is being destroyed.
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
    engine::Vector2 anchoredPosition() const noexcept { return m_anchoredPosition; }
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
    // The box around the world corners as seen in another transform's local space.
    engine::Bounds BoundsIn(const engine::Transform& target) const;

    // The parent as a RectTransform; null when it is a plain Transform (or for a root).
    RectTransform* parentRect() const;
    // The rectangle this one is laid out in: the parent's rect, or an empty one at the parent's origin.
    engine::Rect parentRectangle() const;
    // This rectangle when laid out in parentRectangle (used to lay out a whole tree top-down).
    engine::Rect RectIn(const engine::Rect& parentRectangle) const;
    // The local position of the pivot when laid out in parentRectangle with the given anchored position.
    engine::Vector2 LocalPivotIn(const engine::Rect& parentRectangle, engine::Vector2 anchored) const;

    // The enabled graphics on this object, in the order they were enabled, and its enabled canvas.
    const std::vector<engine::Ref<Graphic>>& enabledGraphics() const noexcept { return m_graphics; }
    Canvas* enabledCanvas() const noexcept { return m_canvas.get(); }

    // The type's entry in the registry (see RegisterTypes).
    static void RegisterType(engine::TypeRegistry& registry);

protected:
    void OnLocalPositionChanged() override;
    void OnParentChanged(engine::Transform* previous) override;

private:
    friend class Graphic;
    friend class Canvas;

    // Applies a change made since `before` (the rectangle at that time): moves the children with their
    // anchors, then tells the object when its size changed.
    void Relayout(const engine::Rect& before);
    void NotifyDimensionsChanged();
    // Puts the local x and y where the anchored position says, without deriving it back.
    void Place();

    engine::Vector2 m_anchorMin{0.5f, 0.5f};
    engine::Vector2 m_anchorMax{0.5f, 0.5f};
    engine::Vector2 m_pivot{0.5f, 0.5f};
    engine::Vector2 m_sizeDelta{100.0f, 100.0f};
    engine::Vector2 m_anchoredPosition;
    std::vector<engine::Ref<Graphic>> m_graphics;
    engine::Ref<Canvas> m_canvas;
};

} // namespace ui
