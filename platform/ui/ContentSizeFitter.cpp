/*
 * Resizes its own rectangle to a measured minimum or preferred size, one axis per layout call.
 * Changing a mode, enabling, or a change of the rectangle's dimensions marks the layout for
 * rebuild. SetLayoutHorizontal must come before SetLayoutVertical, since it starts the tracker's
 * list afresh for both axes.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (m_horizontalFit != value) {
        m_horizontalFit = value;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (m_verticalFit != value) {
        m_verticalFit = value;
        SetDirty();
    }
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    // Clearing here alone drops the previous pass's records; clearing in the vertical call too
    // would lose the width just recorded.
    m_tracker.Clear();
    HandleSelfFittingAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical()
{
    HandleSelfFittingAlongAxis(1);
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis)
{
    const FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    RectTransform* rect = rectTransform();
    // An unconstrained axis is neither recorded nor resized, so its size stays under the control
    // of others.
    if (fit == FitMode::Unconstrained || rect == nullptr) {
        return;
    }
    m_tracker.Add(this, rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty()
{
    if (IsActive()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void ContentSizeFitter::OnEnable()
{
    UIBehaviour::OnEnable();
    SetDirty();
}

void ContentSizeFitter::OnDisable()
{
    m_tracker.Clear();
    // Marks directly instead of through SetDirty, so the request does not depend on IsActive while
    // the component is being disabled.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void ContentSizeFitter::OnRectTransformDimensionsChange()
{
    SetDirty();
}

} // namespace ui
