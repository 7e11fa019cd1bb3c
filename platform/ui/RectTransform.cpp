/*
 * Derives a rectangle and a local position from anchors, pivot, sizeDelta and anchoredPosition
 * relative to the parent's rectangle. Setters that can change the rectangle record the old one,
 * write the new values, place the pivot if needed and then call Relayout, which carries the change
 * down to the children and reports new sizes. The old rectangle must be taken before any write,
 * since rect() is computed on demand and not stored.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/UIBehaviour.h"

#include <exception>
#include <vector>

namespace ui {

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Sent by name to components that are not a UIBehaviour, so it must match the name their handlers
// use.
constexpr const char* kDimensionsMessage = "OnRectTransformDimensionsChange";

// Exact, unlike Vector2's approximate ==: a setter given the value it has changes nothing.
bool Same(Vector2 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}

// The rectangle a child of t is laid out in.
Rect RectangleOf(const engine::Transform* t)
{
    const auto* rect = dynamic_cast<const RectTransform*>(t);
    return rect ? rect->rect() : Rect();
}

} // namespace

RectTransform* RectTransform::GetOrAdd(engine::GameObject& go)
{
    return go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const
{
    return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::parentRectangle() const
{
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect();
}

Rect RectTransform::RectIn(const Rect& parentRectangle) const
{
    // The size is the anchors' share of the parent plus sizeDelta. In a 200x100 parent, anchors
    // (0, 0) to (1, 1) with sizeDelta (-20, -10) give 180x90. The origin is the pivot, so a pivot
    // of (0.5, 0.5) puts the minimum at (-90, -45).
    const Vector2 size = Vector2::Scale(parentRectangle.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return Rect(-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::LocalPivotIn(const Rect& parentRectangle, Vector2 anchored) const
{
    // The anchor reference point: the anchor rectangle's point at the pivot.
    const Vector2 parentSize = parentRectangle.size();
    const Vector2 anchorLow = parentRectangle.min() + Vector2::Scale(parentSize, m_anchorMin);
    const Vector2 anchorSize = Vector2::Scale(parentSize, m_anchorMax - m_anchorMin);
    // For a parent spanning (-100, -50) to (100, 50) with both anchors at (1, 1), the reference is
    // (100, 50); an anchored offset of (-10, -10) gives (90, 40).
    return anchorLow + Vector2::Scale(anchorSize, m_pivot) + anchored;
}

Rect RectTransform::rect() const
{
    // Each call climbs through the RectTransform ancestors, so callers needing the value twice
    // should keep it.
    return RectIn(parentRectangle());
}

void RectTransform::Place()
{
    const Vector2 local = LocalPivotIn(parentRectangle(), m_anchoredPosition);
    // Layout only decides x and y; z is carried over.
    StoreLocalPosition(Vector3(local.x, local.y, localPosition().z));
}

void RectTransform::OnLocalPositionChanged()
{
    const Vector3 local = localPosition();
    // The inverse of Place: the anchored position becomes whatever offset explains the new local
    // position, so a later Place leaves the object where it was put.
    m_anchoredPosition = Vector2(local.x, local.y) - LocalPivotIn(parentRectangle(), Vector2::zero());
}

void RectTransform::OnParentChanged(engine::Transform* previous)
{
    // Measured against the old parent, since rect() already uses the new one. anchoredPosition is
    // kept, so the object moves to the same offset from its new anchors.
    const Rect before = RectIn(RectangleOf(previous));
    Place();
    Relayout(before);
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    m_anchoredPosition = value;
    Place();
}

Vector3 RectTransform::anchoredPosition3D() const
{
    return Vector3(m_anchoredPosition.x, m_anchoredPosition.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(Vector3 value)
{
    m_anchoredPosition = Vector2(value.x, value.y);
    const Vector2 local = LocalPivotIn(parentRectangle(), m_anchoredPosition);
    StoreLocalPosition(Vector3(local.x, local.y, value.z));
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    if (Same(value, m_anchorMin)) {
        return;
    }
    const Rect before = rect();
    m_anchorMin = value;
    MarkChanged();
    Place();
    Relayout(before);
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    if (Same(value, m_anchorMax)) {
        return;
    }
    const Rect before = rect();
    m_anchorMax = value;
    MarkChanged();
    Place();
    Relayout(before);
}

void RectTransform::SetPivot(Vector2 value)
{
    if (Same(value, m_pivot)) {
        return;
    }
    const Rect before = rect();
    m_pivot = value;
    MarkChanged();
    Place();
    Relayout(before);
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    if (Same(value, m_sizeDelta)) {
        return;
    }
    const Rect before = rect();
    m_sizeDelta = value;
    MarkChanged();
    // No Place is needed: the pivot's position does not depend on sizeDelta, so the rectangle
    // grows around it.
    Relayout(before);
}

Vector2 RectTransform::offsetMin() const
{
    // With anchoredPosition (0, 0), sizeDelta (-20, -10) and a centred pivot this is (10, 5), and
    // offsetMax is (-10, -5).
    return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::offsetMax() const
{
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 value)
{
    // Moving only the lower-left corner: the size shrinks by the move and the pivot shifts by its share.
    const Rect before = rect();
    // Continuing from offsets (10, 5) and (-10, -5), a value of (30, 5) moves by (20, 0):
    // sizeDelta becomes (-40, -10), the anchored position (10, 0), and offsetMax stays (-10, -5).
    const Vector2 move = value - offsetMin();
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(move, Vector2::one() - m_pivot);
    m_sizeDelta -= move;
    MarkChanged();
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    const Rect before = rect();
    const Vector2 move = value - offsetMax();
    // Here the pivot shifts by its own fraction of the move, which leaves offsetMin unchanged.
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(move, m_pivot);
    m_sizeDelta += move;
    MarkChanged();
    SetAnchoredPosition(anchored);
    Relayout(before);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = m_sizeDelta;
    // Solves the size formula of RectIn for sizeDelta: a width of 150 with anchors 0 to 1 in a 200
    // wide parent needs -50. The size still follows the parent if that is resized later.
    delta[i] = size - parentRectangle().size()[i] * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    const bool farEdge = edge == Edge::Right || edge == Edge::Top;
    const Rect before = rect();
    const float anchor = farEdge ? 1.0f : 0.0f;
    Vector2 anchored = anchoredPosition();
    // Both anchors collapse onto the edge on this axis only, so sizeDelta equals the size there
    // and the other axis keeps its layout.
    m_anchorMin[i] = anchor;
    m_anchorMax[i] = anchor;
    m_sizeDelta[i] = size;
    MarkChanged();
    // For the right edge with inset 10, size 50 and pivot 0.5 this is -10 - 25 = -35, which puts
    // the right side 10 inside the parent. For the left edge it is 10 + 25 = 35.
    anchored[i] = farEdge ? -inset - size * (1.0f - m_pivot[i]) : inset + size * m_pivot[i];
    SetAnchoredPosition(anchored);
    Relayout(before);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMax(), 0.0f),
            Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    std::array<Vector3, 4> corners = GetLocalCorners();
    const engine::Matrix4x4 toWorld = localToWorldMatrix();
    for (Vector3& corner : corners) {
        corner = toWorld.MultiplyPoint3x4(corner);
    }
    return corners;
}

engine::Bounds RectTransform::BoundsIn(const engine::Transform& target) const
{
    const engine::Matrix4x4 toLocal = target.worldToLocalMatrix();
    const std::array<Vector3, 4> corners = GetWorldCorners();
    // Starting from a real corner keeps the target's origin out of the bounds when the rectangle
    // does not cover it.
    Vector3 min = toLocal.MultiplyPoint3x4(corners[0]);
    Vector3 max = min;
    for (const Vector3& corner : corners) {
        const Vector3 local = toLocal.MultiplyPoint3x4(corner);
        min = Vector3::Min(min, local);
        max = Vector3::Max(max, local);
    }
    engine::Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

// Expects this object to be placed already, with before being its rectangle prior to the change.
// Descendants are handled first, so their size hooks run ahead of this object's own.
void RectTransform::Relayout(const Rect& before)
{
    const Rect after = rect();
    if (after == before) {
        return;
    }
    // A snapshot: a size hook below may reparent children.
    std::vector<engine::Ref<RectTransform>> children;
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) {
            children.emplace_back(child);
        }
    }
    for (const auto& ref : children) {
        RectTransform* child = ref.get();
        // A child destroyed or moved away by a hook is skipped, as before is not the rectangle of
        // its new parent.
        if (child == nullptr || child->parent() != this) {
            continue;
        }
        // The child's old rectangle is rebuilt from the parent's old one. If the parent widens
        // from 200 to 300, a child stretched over it with sizeDelta -20 goes from 180 to 280 and
        // recurses; one with both anchors together is moved but keeps its size.
        const Rect childBefore = child->RectIn(before);
        child->Place();
        child->Relayout(childBefore);
    }
    // A pivot change shifts the rectangle's origin and so moves the children, but the size stays
    // and no hook runs.
    if (after.width() != before.width() || after.height() != before.height()) {
        NotifyDimensionsChanged();
    }
}

void RectTransform::NotifyDimensionsChanged()
{
    engine::GameObject* go = gameObject();
    if (go == nullptr || !go->activeInHierarchy()) {
        return;
    }
    // Copied as handles because a hook may add, remove or destroy components during the loop.
    std::vector<engine::Ref<engine::Component>> components(go->components().begin(), go->components().end());
    for (const auto& ref : components) {
        engine::Component* component = ref.get();
        if (component == nullptr || component->gameObject() != go) {
            continue;
        }
        try {
            if (auto* behaviour = dynamic_cast<UIBehaviour*>(component)) {
                if (behaviour->isActiveAndEnabled()) {
                    behaviour->OnRectTransformDimensionsChange();
                }
            } else if (component != this && component != go->transform()) {
                component->ReceiveMessage(kDimensionsMessage, {});
            }
        } catch (const std::exception& failure) {
            // Logged so that one failing hook stops neither the other components nor the Relayout
            // calls still in progress above.
            engine::Debug::LogException(failure);
        }
    }
}

} // namespace ui
