#pragma once
// Edges and boxes of layout rectangles, scrolling a scroll view to a child, and pointer tests. Axes are
// numbered 0 (horizontal) and 1 (vertical). Every operation takes live objects unless it says otherwise: a
// null one throws base::NullReferenceException.

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <array>
#include <cstdint>

namespace engine {
class Transform;
} // namespace engine

namespace ui {
class RectTransform;
class ScrollRect;
} // namespace ui

namespace QX::Vantel::Utils {

class UIUtils
{
public:
    UIUtils() = delete;

    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    static std::array<engine::Vector3, 4> GetCorners(const ui::RectTransform* rectTransform);
    // World x of the left and right edges, world y of the bottom and top edges (from the corners above).
    static float MinX(const ui::RectTransform* rectTransform);
    static float MaxX(const ui::RectTransform* rectTransform);
    static float MinY(const ui::RectTransform* rectTransform);
    static float MaxY(const ui::RectTransform* rectTransform);

    // The smallest box, in target's local space, holding source's four world corners; an empty box at the
    // origin when source is null.
    static engine::Bounds TransformBoundsTo(const ui::RectTransform* source, const engine::Transform* target);

    // distance as a share of the scrollable length along axis: content size minus view size. Equal sizes
    // give an infinite or NaN share, which the scroll view's setters ignore or clamp.
    static float NormalizeScrollDistance(ui::ScrollRect* scrollRect, int32_t axis, float distance);
    // Shows the top (axis 1) or the right end (any other axis) of the content.
    static void ScrollToTop(ui::ScrollRect* scrollRect, int32_t axis);
    // Scrolls along axis, within the content's ends, until target's centre sits at the view's centre.
    static void ScrollToCenter(ui::ScrollRect* scrollRect, const ui::RectTransform* target, int32_t axis);
    // The normalised position, on both axes and each clamped to [0, 1], that brings the point of target at
    // normalizedContentOffset (0 its minimum, 1 its maximum) onto the point of the view at normalizedViewOffset.
    static engine::Vector2 GetScrollAmountWithOffset(ui::ScrollRect* scrollRect, const ui::RectTransform* target,
                                                     engine::Vector2 normalizedViewOffset,
                                                     engine::Vector2 normalizedContentOffset);
    // One component of the above (0 horizontal, otherwise vertical), with each offset used on both axes.
    static float GetScrollAmountWithOffset(ui::ScrollRect* scrollRect, const ui::RectTransform* target, int32_t axis,
                                           float normalizedViewOffset, float normalizedContentOffset);
    // Scrolls the vertical position (any non-zero axis) or the horizontal one (axis 0) to that component.
    static void ScrollToContent(ui::ScrollRect* scrollRect, const ui::RectTransform* target, int32_t axis,
                                float normalizedViewOffset, float normalizedContentOffset);

    // Whether the canvas groups on transform and above it let it take input: any group that is not
    // interactable says no; the walk up stops after a level with such a group or with one that ignores its
    // parent groups. Groups count here whether enabled or not.
    static bool GetIsObjectInteractable(const engine::Transform* transform);
    // Whether the current event system's raycast under the pointer (the first touch, else the mouse) hits
    // any interface graphic; false without an event system.
    static bool IsPointerOverUIObject();
};

} // namespace QX::Vantel::Utils
