/*
 * Supplies what concrete layout groups share: gathering children, turning alignment into offsets
 * and writing positions into child rectangles. The horizontal input pass must come first, because
 * it rebuilds the child list and releases the tracker that the placing methods fill again. Changes
 * end in a rebuild request to LayoutRebuilder.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui {

namespace {

// One active ignorer that says yes is enough. A disabled Behaviour has no say, while an ignorer
// that is not a Behaviour always counts.
bool IgnoresLayout(const engine::GameObject& go)
{
    for (engine::Component* component : go.components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component);
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
        if (ignorer != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled()) &&
            ignorer->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

} // namespace

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Cleared before the early return, so a group without a rectangle keeps no stale children.
    m_rectChildren.clear();
    RectTransform* own = rectTransform();
    if (own == nullptr) {
        return;
    }
    for (int i = 0; i < own->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(own->GetChild(i));
        if (child == nullptr || !child->gameObject()->activeInHierarchy() || IgnoresLayout(*child->gameObject())) {
            continue;
        }
        m_rectChildren.push_back(child);
    }
    m_tracker.Clear();
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding)
{
    // For example, with 200 available, 100 of content, 20 of total padding (10 on the left) and
    // alignment 0.5, the surplus is 80 and the start is 10 + 40 = 50. Content that is too large
    // makes the surplus negative and moves the start back.
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? m_padding.horizontal() : m_padding.vertical());
    const RectTransform* own = rectTransform();
    const float availableSpace = own ? own->rect().size()[axis] : 0.0f;
    const float surplus = availableSpace - requiredSpace;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // Relies on TextAnchor counting row by row in threes: value 5 gives 2 * 0.5 = 1 across and 1 *
    // 0.5 = 0.5 down.
    const int anchor = static_cast<int>(m_childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_totalMinSize[axis] = totalMin;
    m_totalPreferredSize[axis] = totalPreferred;
    m_totalFlexibleSize[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor)
{
    if (rect == nullptr) {
        return;
    }
    m_tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                                  : DrivenTransformProperties::AnchoredPositionY));
    engine::Vector2 anchorMin = rect->anchorMin();
    engine::Vector2 anchorMax = rect->anchorMax();
    // Both anchors go to the left or top edge, so that sizeDelta can be taken as the child's size
    // below.
    anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    anchorMax[axis] = anchorMin[axis];
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    const float size = rect->sizeDelta()[axis];
    engine::Vector2 anchored = rect->anchoredPosition();
    // The vertical axis points up, so distances from the top turn negative. With pos 10, size 40,
    // pivot 0.25 and scale 1, x is 10 + 10 = 20 and y is -10 - 30 = -40.
    anchored[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                               : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxisWithSize(RectTransform* rect, int axis, float pos, float size, float scaleFactor)
{
    if (rect == nullptr) {
        return;
    }
    m_tracker.Add(this, rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    engine::Vector2 sizeDelta = rect->sizeDelta();
    sizeDelta[axis] = size;
    rect->SetSizeDelta(sizeDelta);
    // Comes after the size is stored, because placing reads sizeDelta back.
    SetChildAlongAxis(rect, axis, pos, scaleFactor);
}

bool LayoutGroup::isRootLayoutGroup() const
{
    const engine::Transform* t = transform();
    const engine::Transform* parent = t ? t->parent() : nullptr;
    if (parent == nullptr) {
        return true;
    }
    // Looks at the direct parent only; a group further up does not count.
    for (engine::Component* component : parent->gameObject()->components()) {
        const auto* group = dynamic_cast<const ILayoutGroup*>(component);
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component);
        if (group != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled())) {
            return false;
        }
    }
    return true;
}

void LayoutGroup::SetDirty()
{
    if (IsActive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void LayoutGroup::OnEnable()
{
    UIBehaviour::OnEnable();
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // Lets go of the children first, then marks directly, so the request does not depend on
    // IsActive.
    m_tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void LayoutGroup::OnRectTransformDimensionsChange()
{
    // A nested group leaves its resizing to the parent group, whose own layout may be what changed
    // it.
    if (isRootLayoutGroup()) {
        SetDirty();
    }
}

void LayoutGroup::OnTransformChildrenChanged()
{
    SetDirty();
}

} // namespace ui
