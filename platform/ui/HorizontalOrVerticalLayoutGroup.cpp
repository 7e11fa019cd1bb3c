/*
 * Measures and places children in a row or a column with one pair of methods, told apart by an
 * axis and the direction of the stack. CalcAlongAxis sums the child sizes along the stack, or
 * takes the largest across it, and stores the totals. SetChildrenAlongAxis compares those totals
 * with the group's real size to share out the room, so an axis has to be calculated before it is
 * set. Both use GetChildSizes and ChildAt, which keeps measuring and placing in step.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace ui {

RectTransform* HorizontalOrVerticalLayoutGroup::ChildAt(std::size_t i) const
{
    // With 4 children reversed, i = 0 gives index 3. i must be below the child count, or the
    // unsigned subtraction wraps around.
    return m_reverseArrangement ? m_rectChildren[m_rectChildren.size() - 1 - i] : m_rectChildren[i];
}

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand) const
{
    ChildSizes sizes;
    if (!controlSize) {
        // A size the group doesn't control is the child's own, used as both minimum and preferred,
        // so interpolating between them changes nothing.
        sizes.min = child->sizeDelta()[axis];
        sizes.preferred = sizes.min;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) {
        // Raises the share to at least 1; a child that already asks for 3 keeps its 3.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
    const bool useScale = axis == 0 ? m_childScaleWidth : m_childScaleHeight;
    const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the stack: a row (isVertical false) gives true for axis 1 and
    // false for axis 0.
    const bool acrossStack = isVertical != (axis == 1);
    for (std::size_t i = 0; i < m_rectChildren.size(); ++i) {
        RectTransform* child = ChildAt(i);
        ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
        if (useScale) {
            const float scale = child->localScale()[axis];
            sizes.min *= scale;
            sizes.preferred *= scale;
            sizes.flexible *= scale;
        }
        if (acrossStack) {
            // The totals start at the padding, so a group without children asks for its padding
            // alone.
            totalMin = std::max(sizes.min + combinedPadding, totalMin);
            totalPreferred = std::max(sizes.preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        } else {
            totalMin += sizes.min + m_spacing;
            totalPreferred += sizes.preferred + m_spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // Each child brought a spacing, and the last one is taken off: 50 and 70 with spacing 10 make
    // 140 - 10 = 130. An empty group added none, so it is left out.
    if (!acrossStack && !m_rectChildren.empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    // Keeps the preferred total from falling below the minimum, which SetChildrenAlongAxis
    // interpolates from.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const RectTransform* own = rectTransform();
    if (own == nullptr) {
        return;
    }
    const float size = own->rect().size()[axis];
    const bool controlSize = axis == 0 ? m_childControlWidth : m_childControlHeight;
    const bool useScale = axis == 0 ? m_childScaleWidth : m_childScaleHeight;
    const bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool acrossStack = isVertical != (axis == 1);

    if (acrossStack) {
        const float innerSize = size - combinedPadding;
        for (std::size_t i = 0; i < m_rectChildren.size(); ++i) {
            RectTransform* child = ChildAt(i);
            const ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // The child takes the inner size within its limits. For a size of 200, padding 20,
            // minimum 50 and preferred 100, the inner 180 is cut to 100; with a flexible share the
            // limit is 200 and it gets 180.
            const float required =
                engine::Mathf::Clamp(innerSize, sizes.min, sizes.flexible > 0.0f ? size : sizes.preferred);
            const float start = GetStartOffset(axis, required * scale);
            if (controlSize) {
                SetChildAlongAxisWithSize(child, axis, start, required, scale);
            } else {
                // The child keeps its size and is aligned within the room reserved for it: 100
                // reserved, a child of 60 and alignment 0.5 give an offset of 20.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    // Room beyond the preferred total either moves the whole block by its alignment, when no child
    // is flexible, or is split by share: 60 spare over a total of 3 gives 20 per unit, so a child
    // with 2 gets 40 more.
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.0f) {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // All children grow from minimum to preferred by the same fraction: totals of 100 and 200 in a
    // size of 150 give 0.5, so a child between 20 and 60 gets 40. Below the minimum total the
    // fraction stays 0 and the children keep their minimum. Equal totals would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minToPreferred = engine::Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                                (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (std::size_t i = 0; i < m_rectChildren.size(); ++i) {
        RectTransform* child = ChildAt(i);
        const ChildSizes sizes = GetChildSizes(child, axis, controlSize, forceExpand);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = engine::Mathf::Lerp(sizes.min, sizes.preferred, minToPreferred);
        // The multiplier is above 0 only when the size exceeds the preferred total, so shares
        // never come out of room the preferred sizes still need.
        childSize += sizes.flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxisWithSize(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // Moves on by the scaled size, as the totals were scaled under the same flag: a child of
        // 100 at scale 0.5 advances by 50 plus the spacing.
        pos += childSize * scale + m_spacing;
    }
}

} // namespace ui
