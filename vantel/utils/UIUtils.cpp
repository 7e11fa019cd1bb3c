/*
 * Measures interface rectangles, moves scroll rects and answers questions about interaction.
 * Scrolling to a target follows one path: the view's rectangle and the target's box are both taken
 * in the view's local space, the distance between a point of each is turned into a share of the
 * scrollable length by NormalizeScrollDistance, and that share is subtracted from the current
 * normalized position and clamped to 0 to 1. The GetScrollAmountWithOffset forms stop at that
 * result, while ScrollToCenter and ScrollToContent also apply it.
 */
#include "vantel/utils/UIUtils.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Rect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace QX::Vantel::Utils {

using engine::Bounds;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

template <class T> T& RequireObject(T* object)
{
    if (object == nullptr) {
        throw base::NullReferenceException();
    }
    return *object;
}

int32_t AxisIndex(int32_t axis)
{
    // Any axis other than 0 counts as vertical.
    return axis == 0 ? 0 : 1;
}

ui::RectTransform& ViewOf(ui::ScrollRect& scrollRect)
{
    return RequireObject(scrollRect.viewRect());
}

Bounds RectBounds(const ui::RectTransform& rect)
{
    // The rectangle is in the element's own local space, so these bounds can be compared directly
    // with boxes that TransformBoundsTo converts to the same element.
    const engine::Rect area = rect.rect();
    return Bounds(Vector3(area.center().x, area.center().y, 0.0f), Vector3(area.width(), area.height(), 0.0f));
}

float Component(Vector3 v, int32_t axis)
{
    return AxisIndex(axis) == 0 ? v.x : v.y;
}

} // namespace

std::array<Vector3, 4> UIUtils::GetCorners(const ui::RectTransform* rectTransform)
{
    return RequireObject(rectTransform).GetWorldCorners();
}

float UIUtils::MinX(const ui::RectTransform* rectTransform)
{
    // Corners run bottom-left, top-left, top-right, bottom-right. Index 0 therefore has the
    // smallest x and y, and index 2 the largest x, as long as the rectangle is neither rotated nor
    // mirrored.
    return GetCorners(rectTransform)[0].x;
}

float UIUtils::MaxX(const ui::RectTransform* rectTransform)
{
    return GetCorners(rectTransform)[2].x;
}

float UIUtils::MinY(const ui::RectTransform* rectTransform)
{
    return GetCorners(rectTransform)[0].y;
}

float UIUtils::MaxY(const ui::RectTransform* rectTransform)
{
    return GetCorners(rectTransform)[1].y;
}

Bounds UIUtils::TransformBoundsTo(const ui::RectTransform* source, const engine::Transform* target)
{
    // A null source gives a default box before target is checked, so a scroll rect without content
    // passes through here without throwing.
    if (source == nullptr) {
        return Bounds();
    }
    return source->BoundsIn(RequireObject(target));
}

float UIUtils::NormalizeScrollDistance(ui::ScrollRect* scrollRect, int32_t axis, float distance)
{
    ui::RectTransform& view = ViewOf(RequireObject(scrollRect));
    const Bounds viewBounds = RectBounds(view);
    const Bounds contentBounds = TransformBoundsTo(scrollRect->content(), &view);
    // The divisor is the length by which the content exceeds the view. With content 1000 and view
    // 400, a distance of 300 gives 0.5. The sign of distance is kept, and the result means
    // something only where the content is longer than the view.
    return distance / (Component(contentBounds.size(), axis) - Component(viewBounds.size(), axis));
}

void UIUtils::ScrollToTop(ui::ScrollRect* scrollRect, int32_t axis)
{
    ui::ScrollRect& scroll = RequireObject(scrollRect);
    // Normalized positions run from bottom to top and from left to right, so 1 is the top end for
    // axis 1 and the right end otherwise.
    if (axis == 1) {
        scroll.SetVerticalNormalizedPosition(1.0f);
    } else {
        scroll.SetHorizontalNormalizedPosition(1.0f);
    }
}

void UIUtils::ScrollToCenter(ui::ScrollRect* scrollRect, const ui::RectTransform* target, int32_t axis)
{
    ui::RectTransform& view = ViewOf(RequireObject(scrollRect));
    const Bounds viewBounds = RectBounds(view);
    const Bounds targetBounds = TransformBoundsTo(&RequireObject(target), &view);
    // This is how far the content must move to bring the target to the middle. With the view's
    // centre at 0, the target's at -150 and 600 of scrollable length, the distance is 150 and the
    // share 0.25, so a vertical position of 1 becomes 0.75.
    const float distance = Component(viewBounds.center(), axis) - Component(targetBounds.center(), axis);
    const float share = NormalizeScrollDistance(scrollRect, axis, distance);
    // Clamping means a target close to an end of the content stops short of the middle instead of
    // pulling the content past its edge.
    if (AxisIndex(axis) == 0) {
        scrollRect->SetHorizontalNormalizedPosition(Mathf::Clamp01(scrollRect->horizontalNormalizedPosition() - share));
    } else {
        scrollRect->SetVerticalNormalizedPosition(Mathf::Clamp01(scrollRect->verticalNormalizedPosition() - share));
    }
}

Vector2 UIUtils::GetScrollAmountWithOffset(ui::ScrollRect* scrollRect, const ui::RectTransform* target,
                                           Vector2 normalizedViewOffset, Vector2 normalizedContentOffset)
{
    ui::RectTransform& view = ViewOf(RequireObject(scrollRect));
    const engine::Rect viewArea = view.rect();
    const Bounds targetBounds = TransformBoundsTo(&RequireObject(target), &view);
    // Offsets run from 0 at the left or bottom to 1 at the right or top. The chosen point of the
    // target is to land on the chosen point of the view; 0.5 for both gives the same position as
    // ScrollToCenter.
    const Vector2 viewPoint(Mathf::Lerp(viewArea.xMin(), viewArea.xMax(), normalizedViewOffset.x),
                            Mathf::Lerp(viewArea.yMin(), viewArea.yMax(), normalizedViewOffset.y));
    const Vector2 contentPoint(Mathf::Lerp(targetBounds.min().x, targetBounds.max().x, normalizedContentOffset.x),
                               Mathf::Lerp(targetBounds.min().y, targetBounds.max().y, normalizedContentOffset.y));
    const Vector2 distance = viewPoint - contentPoint;
    // The result is the position to scroll to, not a difference from the current one, and the
    // scroll rect is left unmoved.
    return Vector2(
        Mathf::Clamp01(scrollRect->horizontalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 0, distance.x)),
        Mathf::Clamp01(scrollRect->verticalNormalizedPosition() - NormalizeScrollDistance(scrollRect, 1, distance.y)));
}

float UIUtils::GetScrollAmountWithOffset(ui::ScrollRect* scrollRect, const ui::RectTransform* target, int32_t axis,
                                         float normalizedViewOffset, float normalizedContentOffset)
{
    // The same offsets go to both axes because just one component of the result is read.
    const Vector2 amount =
        GetScrollAmountWithOffset(scrollRect, target, Vector2(normalizedViewOffset, normalizedViewOffset),
                                  Vector2(normalizedContentOffset, normalizedContentOffset));
    return AxisIndex(axis) == 0 ? amount.x : amount.y;
}

void UIUtils::ScrollToContent(ui::ScrollRect* scrollRect, const ui::RectTransform* target, int32_t axis,
                              float normalizedViewOffset, float normalizedContentOffset)
{
    // A null scroll rect or target already throws in this call, so scrollRect can be used directly
    // afterwards.
    const float amount =
        GetScrollAmountWithOffset(scrollRect, target, axis, normalizedViewOffset, normalizedContentOffset);
    if (axis != 0) {
        scrollRect->SetVerticalNormalizedPosition(amount);
    } else {
        scrollRect->SetHorizontalNormalizedPosition(amount);
    }
}

bool UIUtils::GetIsObjectInteractable(const engine::Transform* transform)
{
    bool allowed = true;
    // Climbs from the object itself towards the root. Without any canvas group on the way, the
    // answer stays true.
    for (const engine::Transform* level = &RequireObject(transform); level != nullptr; level = level->parent()) {
        bool stop = false;
        // All groups of a level are examined even after one asks to stop, so a blocking group is
        // found whatever its place in the list.
        for (const ui::CanvasGroup* group : level->GetComponents<ui::CanvasGroup>()) {
            if (!group->interactable()) {
                allowed = false;
                stop = true;
            }
            // A group that ignores its parents ends the climb after this level: an interactable
            // one under a disabled root panel still gives true.
            if (group->ignoreParentGroups()) {
                stop = true;
            }
        }
        if (stop) {
            break;
        }
    }
    return allowed;
}

bool UIUtils::IsPointerOverUIObject()
{
    ui::EventSystem* eventSystem = ui::EventSystem::current();
    if (eventSystem == nullptr) {
        return false;
    }
    ui::PointerEventData data;
    // The first touch takes precedence over the mouse position, and further touches are not
    // considered.
    if (ui::Input::touchCount() > 0) {
        data.position = ui::Input::GetTouch(0).position;
    } else {
        const Vector3 mouse = ui::Input::mousePosition();
        data.position = Vector2(mouse.x, mouse.y);
    }
    std::vector<ui::RaycastResult> hits;
    eventSystem->RaycastAll(data, hits);
    return !hits.empty();
}

} // namespace QX::Vantel::Utils
