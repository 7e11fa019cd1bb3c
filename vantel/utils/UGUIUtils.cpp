/*
 * Changes controls and computes rectangles for the canvas, working on the objects handed in and
 * keeping no state between calls. Control helpers clear or swap a control's event object around
 * the change they make. Geometry helpers start from world positions or corners and bring them into
 * the canvas's local space, either by matrix or by way of screen points, before boxes are built or
 * compared there. The shorter position and rectangle overloads only prepare arguments for the
 * fuller ones.
 */
#include "vantel/utils/UGUIUtils.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <vector>

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

ui::RectTransform& CanvasRect(ui::Canvas& canvas)
{
    // The cast yields null both for a missing transform and for one that is no RectTransform, so
    // the one test below covers both.
    auto* rect = dynamic_cast<ui::RectTransform*>(canvas.transform());
    if (rect == nullptr) {
        throw base::NullReferenceException();
    }
    return *rect;
}

// The box, in the local space of target, of the world corners of source and of every active rectangle below it.
Bounds RelativeBounds(const engine::Transform& target, const ui::RectTransform& source)
{
    const engine::Matrix4x4 toLocal = target.worldToLocalMatrix();
    // source is entered by hand, which makes it count whatever the child search returns; the test
    // in the loop keeps it from being listed twice.
    std::vector<const ui::RectTransform*> rects{&source};
    for (const ui::RectTransform* child : source.GetComponentsInChildren<ui::RectTransform>()) {
        if (child != &source) {
            rects.push_back(child);
        }
    }
    // The first corner seeds both min and max. Starting from default vectors instead could stretch
    // the box to a point that no rectangle touches. The flag is cleared after both lines have read
    // it.
    bool first = true;
    Vector3 min;
    Vector3 max;
    for (const ui::RectTransform* rect : rects) {
        for (const Vector3& corner : rect->GetWorldCorners()) {
            const Vector3 local = toLocal.MultiplyPoint3x4(corner);
            min = first ? local : Vector3::Min(min, local);
            max = first ? local : Vector3::Max(max, local);
            first = false;
        }
    }
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

// How far to move the span [low, high] so that it starts at or after start, or else ends at or before end.
float ShiftInto(float low, float high, float start, float end)
{
    // The start edge wins: when low lies before start, the end is not looked at. A span of -20 to
    // 150 in 0 to 100 gives 20 and still overhangs the end, at 170.
    if (start > low) {
        return start - low;
    }
    if (end < high) {
        return -(high - end);
    }
    return 0.0f;
}

} // namespace

void UGUIUtils::SetVisible(ui::CanvasGroup* canvasGroup, bool visible)
{
    ui::CanvasGroup& group = RequireObject(canvasGroup);
    // Alpha alone would leave an unseen group that still takes clicks, so all three settings
    // change together. The game object's active state is not touched.
    group.SetAlpha(visible ? 1.0f : 0.0f);
    group.SetBlocksRaycasts(visible);
    group.SetInteractable(visible);
}

ui::Button* UGUIUtils::SetButtonEvent(ui::Button* button, base::Action<> action)
{
    ui::ButtonClickedEvent& onClick = RequireObject(button).onClick();
    // Clearing first keeps repeated calls from piling up: after two calls, a click runs only the
    // second action.
    onClick.RemoveAllListeners();
    // An empty action (nil from a script) leaves no run-time listener rather than one that fails each click.
    if (action) {
        onClick.AddListener(std::move(action));
    }
    return button;
}

void UGUIUtils::SetValueNoCallback(ui::Slider* slider, float value)
{
    ui::Slider& control = RequireObject(slider);
    // The listeners are moved aside and a fresh, empty event takes their place, so whatever
    // SetValue raises on it reaches nobody. The original event must go back last; restoring it
    // before SetValue would let the listeners hear this change.
    ui::SliderEvent own = std::move(control.onValueChanged());
    control.SetOnValueChanged(ui::SliderEvent());
    control.SetValue(value);
    control.SetOnValueChanged(std::move(own));
}

void UGUIUtils::SetValueNoCallback(ui::Toggle* toggle, bool value)
{
    ui::Toggle& control = RequireObject(toggle);
    // Same swap as for the slider: SetIsOn has to run while the empty event is in place.
    ui::ToggleEvent own = std::move(control.onValueChanged());
    control.SetOnValueChanged(ui::ToggleEvent());
    control.SetIsOn(value);
    control.SetOnValueChanged(std::move(own));
}

void UGUIUtils::SetValueNoCallback(ui::InputField* inputField, std::string value)
{
    ui::InputField& control = RequireObject(inputField);
    // Only the value-changed event is swapped out; other events of the field stay connected while
    // the text is set.
    ui::InputFieldEvent own = std::move(control.onValueChanged());
    control.SetOnValueChanged(ui::InputFieldEvent());
    control.SetText(std::move(value));
    control.SetOnValueChanged(std::move(own));
}

void UGUIUtils::FixedPositionInCanvas(ui::RectTransform* source, ui::Canvas* canvas)
{
    const Rect area = CanvasRect(RequireObject(canvas)).rect();
    // Only the size of the canvas rectangle is used. With x and y at 0, width and height are also
    // the right and top edges, as the other overload reads them.
    FixedPositionInCanvas(source, canvas, Rect(0.0f, 0.0f, area.width(), area.height()));
}

void UGUIUtils::FixedPositionInCanvas(ui::RectTransform* source, ui::Canvas* canvas, Rect rect)
{
    ui::RectTransform& moved = RequireObject(source);
    ui::RectTransform& canvasRect = CanvasRect(RequireObject(canvas));
    const Rect area = canvasRect.rect();
    Bounds bounds = RelativeBounds(canvasRect, moved);
    // Moves the box from the canvas's local space, whose origin is taken to be its centre, to one
    // that starts at the bottom-left corner. On a canvas 1920 wide, a box from 900 to 1000 becomes
    // 1860 to 1960, and ShiftInto then gives dx = -40.
    bounds.SetCenter(bounds.center() + Vector3(area.width() * 0.5f, area.height() * 0.5f, 0.0f));
    const float dx = ShiftInto(bounds.min().x, bounds.max().x, rect.x(), rect.width());
    const float dy = ShiftInto(bounds.min().y, bounds.max().y, rect.y(), rect.height());
    // The shift is in canvas units and is added unconverted, which fits a source whose parent has
    // the canvas's scale and orientation. A box already inside gets (0, 0) and stays put.
    moved.SetAnchoredPosition(moved.anchoredPosition() + Vector2(dx, dy));
}

Vector2 UGUIUtils::WorldToLocalPointInRectangle(engine::GameObject* worldGo, engine::Camera* worldCamera,
                                                ui::Canvas* uiCanvas, engine::Camera* uiCamera)
{
    return WorldToLocalPointInRectangle(RequireObject(worldGo).transform()->position(), worldCamera, uiCanvas,
                                        uiCamera);
}

Vector2 UGUIUtils::WorldToLocalPointInRectangle(Vector3 worldPosition, engine::Camera* worldCamera,
                                                ui::Canvas* uiCanvas, engine::Camera* uiCamera)
{
    (void)uiCamera;
    // The screen point links the two spaces: the world camera projects into it and the canvas
    // rectangle is read from it. Only x and y go on; the depth in z is dropped.
    const Vector3 screen = RequireObject(worldCamera).WorldToScreenPoint(worldPosition);
    Vector2 local;
    ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(CanvasRect(RequireObject(uiCanvas)),
                                                                 Vector2(screen.x, screen.y), local);
    return local;
}

void UGUIUtils::GraphicLocalCornersForVertexHelper(ui::Graphic* graphic, std::array<Vector3, 4>& corners)
{
    ui::Graphic& drawn = RequireObject(graphic);
    ui::RectTransform& canvasRect = CanvasRect(RequireObject(drawn.canvas()));
    const std::array<Vector3, 4> world = RequireObject(drawn.rectTransform()).GetWorldCorners();
    for (std::size_t i = 0; i < world.size(); ++i) {
        // No camera is passed here: the world corners of a canvas laid out in screen pixels are
        // converted directly. The index is kept, so corners come out in the order GetWorldCorners
        // gives them.
        const Vector2 screen = ui::RectTransformUtility::WorldToScreenPoint(world[i]);
        Vector2 local;
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen, local);
        corners[i] = Vector3(local.x, local.y, 0.0f);
    }
}

Rect UGUIUtils::GraphicLocalRectForVertexHelper(ui::Graphic* graphic)
{
    std::array<Vector3, 4> corners;
    return GraphicLocalRectForVertexHelper(graphic, corners);
}

Rect UGUIUtils::GraphicLocalRectForVertexHelper(ui::Graphic* graphic, std::array<Vector3, 4>& corners)
{
    GraphicLocalCornersForVertexHelper(graphic, corners);
    // All four corners are compared because a rotated graphic may have its extremes at any of
    // them. A square of side 2 turned by 45 degrees gives a rectangle about 2.83 wide and high.
    Vector3 min = corners[0];
    Vector3 max = corners[0];
    for (const Vector3& corner : corners) {
        min = Vector3::Min(min, corner);
        max = Vector3::Max(max, corner);
    }
    return Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

Bounds UGUIUtils::TransRectToBounds(Rect rect)
{
    Bounds bounds;
    // Rect(10, 20, 30, 40) gives the corners (10, 20, 0) and (40, 60, 0), so the box has its
    // centre at (25, 40, 0) and no depth.
    bounds.SetMinMax(Vector3(rect.xMin(), rect.yMin(), 0.0f), Vector3(rect.xMax(), rect.yMax(), 0.0f));
    return bounds;
}

void UGUIUtils::IdentityStreech(ui::RectTransform* trans)
{
    ui::RectTransform& rect = RequireObject(trans);
    rect.SetAnchorMin(Vector2(0.0f, 0.0f));
    rect.SetAnchorMax(Vector2(1.0f, 1.0f));
    rect.SetPivot(Vector2(0.5f, 0.5f));
    rect.SetLocalRotation(engine::Quaternion::identity());
    rect.SetLocalScale(Vector3::one());
    // The three-dimensional setter is needed to clear z as well; the two-dimensional one below
    // covers x and y only.
    rect.SetAnchoredPosition3D(Vector3::zero());
    rect.SetAnchoredPosition(Vector2::zero());
    // With the anchors at the parent's corners, the size delta is added to the parent's size: zero
    // gives exactly 800 by 600 in a parent of that size, while (-20, -20) would give 780 by 580.
    rect.SetSizeDelta(Vector2::zero());
}
