/*
 * Changed settings, enabling, a new parent and a size change all lead to UpdateRect, which works
 * out the size from the rectangle's own other side or from the parent and writes it back. Driven
 * properties are claimed with the tracker before they are written, and released at the next pass
 * or on disable.
 */
#include "platform/ui/AspectRatioFitter.h"

#include "platform/engine/math/Mathf.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace ui {

void AspectRatioFitter::SetAspectMode(AspectMode value)
{
    if (m_aspectMode != value) {
        m_aspectMode = value;
        UpdateRect();
    }
}

void AspectRatioFitter::SetAspectRatio(float value)
{
    // Keeps the ratio above zero, since UpdateRect divides by it. The comparison below uses the
    // clamped value, so asking for 5000 when the ratio is already 1000 changes nothing.
    value = engine::Mathf::Clamp(value, 0.001f, 1000.0f);
    if (m_aspectRatio != value) {
        m_aspectRatio = value;
        UpdateRect();
    }
}

void AspectRatioFitter::UpdateRect()
{
    RectTransform* rect = rectTransform();
    // Setting the size below raises a size change of its own.
    if (!IsActive() || rect == nullptr || m_updating) {
        return;
    }
    m_updating = true;
    // Claims made for the previous mode are dropped first, so switching to None leaves nothing
    // driven.
    m_tracker.Clear();
    switch (m_aspectMode) {
    case AspectMode::None:
        break;
    case AspectMode::HeightControlsWidth:
        m_tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height() * m_aspectRatio);
        break;
    case AspectMode::WidthControlsHeight:
        m_tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width() / m_aspectRatio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        if (rect->parentRect() == nullptr) {
            break;
        }
        m_tracker.Add(this, rect,
                      DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                          DrivenTransformProperties::SizeDelta);
        const engine::Vector2 parent = rect->parentRectangle().size();
        // With the anchors on the parent's opposite corners, sizeDelta is the difference from the
        // parent's size, so an axis left at zero matches the parent.
        rect->SetAnchorMin(engine::Vector2::zero());
        rect->SetAnchorMax(engine::Vector2::one());
        rect->SetAnchoredPosition(engine::Vector2::zero());
        engine::Vector2 sizeDelta = engine::Vector2::zero();
        // Whether the parent is wider than the ratio: then the height bounds a fit, the width an envelope.
        const bool parentWider = parent.y * m_aspectRatio < parent.x;
        // A 200 by 100 parent with ratio 1 is wider: a fit takes x = 100 - 200 = -100 and ends at
        // 100 by 100, while an envelope takes y = 200 - 100 = 100 and ends at 200 by 200.
        if (parentWider == (m_aspectMode == AspectMode::FitInParent)) {
            sizeDelta.x = parent.y * m_aspectRatio - parent.x;
        } else {
            sizeDelta.y = parent.x / m_aspectRatio - parent.y;
        }
        rect->SetSizeDelta(sizeDelta);
        break;
    }
    }
    m_updating = false;
}

void AspectRatioFitter::OnEnable()
{
    UIBehaviour::OnEnable();
    UpdateRect();
}

void AspectRatioFitter::OnDisable()
{
    m_tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

void AspectRatioFitter::OnRectTransformDimensionsChange()
{
    UpdateRect();
}

void AspectRatioFitter::OnTransformParentChanged()
{
    UpdateRect();
}

} // namespace ui
