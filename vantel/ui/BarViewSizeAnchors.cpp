/*
 * Turns a bar's value into anchor positions on one axis of a rectangle. UpdateView decides between
 * hiding and showing and passes the value on as a span from 0; SetSizeAnchors snaps that span,
 * claims the driven axis and writes the anchors. isDisplaySizeZero links UpdateView back to
 * CanUpdateView, so a hidden bar keeps accepting updates.
 */
#include "vantel/ui/BarViewSizeAnchors.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Mathf.h"

namespace QX::Vantel::UI {

bool BarViewSizeAnchors::CanUpdateView(float currentValue, float targetValue)
{
    return ProgressBarView::CanUpdateView(currentValue, targetValue) || isDisplaySizeZero;
}

void BarViewSizeAnchors::UpdateView(float currentValue, float)
{
    ui::RectTransform* rect = rectTrans.get();
    if (rect == nullptr) {
        return;
    }
    // This tests the raw value, before any snapping: with 10 steps, 0.04 snaps to an empty span
    // but the rectangle stays active.
    if (currentValue <= 0.0f && hideOnEmpty) {
        rect->gameObject()->SetActive(false);
        isDisplaySizeZero = true;
        return;
    }
    isDisplaySizeZero = false;
    rect->gameObject()->SetActive(true);
    SetSizeAnchors(0.0f, currentValue);
}

// rectTrans must be set; UpdateView checks it before calling.
void BarViewSizeAnchors::SetSizeAnchors(float start, float end)
{
    if (useDiscreteSteps) {
        // With 10 steps, 0.37 becomes 3.7, rounds to 4 and gives 0.4.
        const float steps = static_cast<float>(numSteps);
        start = engine::Mathf::Round(start * steps) / steps;
        end = engine::Mathf::Round(end * steps) / steps;
    }
    ui::RectTransform* rect = rectTrans.get();
    const bool horizontal = fillType == FillType::LeftToRight || fillType == FillType::RightToLeft;
    // The old claim is dropped first, so a changed fillType does not leave the former axis marked
    // as driven.
    m_Tracker.Clear();
    m_Tracker.Add(this, rect,
                  horizontal ? ui::DrivenTransformProperties::AnchorMinX | ui::DrivenTransformProperties::AnchorMaxX
                             : ui::DrivenTransformProperties::AnchorMinY | ui::DrivenTransformProperties::AnchorMaxY);
    // Both anchors are read whole and written back, which keeps the other axis as it was.
    engine::Vector2 min = rect->anchorMin();
    engine::Vector2 max = rect->anchorMax();
    switch (fillType) {
    case FillType::LeftToRight:
        min.x = start;
        max.x = end;
        break;
    case FillType::RightToLeft:
        // The span is mirrored: 0 to 0.4 becomes 0.6 to 1, so the bar grows from the right edge.
        // TopToBottom does the same on y, where 1 is the top.
        min.x = 1.0f - end;
        max.x = 1.0f - start;
        break;
    case FillType::TopToBottom:
        min.y = 1.0f - end;
        max.y = 1.0f - start;
        break;
    case FillType::BottomToTop:
        min.y = start;
        max.y = end;
        break;
    }
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

void BarViewSizeAnchors::OnDisable()
{
    // Gives up the claim on the anchors while disabled; the next SetSizeAnchors makes it again.
    m_Tracker.Clear();
}

} // namespace QX::Vantel::UI
