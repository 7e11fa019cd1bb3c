/*
 * Keeps a strip of pages lined up with the view. Drag and wheel events move the strip through
 * SetContentAnchoredPosition; LateUpdate then springs or coasts it, measures the drag speed and
 * announces page changes. CalculateOffset serves both sides: OnDrag passes the whole strip's box
 * to limit the drag, LateUpdate the current page's box to line that page up. The JudgementIndex
 * overloads change m_ContentIndex, while m_PrevContentIndex stays at the last announced page until
 * LateUpdate raises the event.
 */
#include "vantel/ui/PagingView.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QX::Vantel::UI {

using engine::Bounds;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// How quickly the drag speed follows the measured speed (per second).
constexpr float kVelocityFollow = 10.0f;
// Below this speed free movement stops.
constexpr float kStopSpeed = 1.0f;

bool IsLeft(const ui::PointerEventData& eventData)
{
    return eventData.button == ui::PointerEventData::InputButton::Left;
}

} // namespace

void PagingView::SetViewport(ui::RectTransform* value)
{
    m_Viewport = value;
    SetDirtyCaching();
}

ui::RectTransform* PagingView::ViewRect()
{
    if (ui::RectTransform* view = m_Viewport.get()) {
        return view;
    }
    return rectTransform();
}

bool PagingView::IsActive() const
{
    return UIBehaviour::IsActive() && m_Content;
}

bool PagingView::HasCurrentPage() const noexcept
{
    return m_ContentIndex >= 0 && static_cast<std::size_t>(m_ContentIndex) < m_Contents.size();
}

Bounds PagingView::GetBounds(ui::RectTransform* rect)
{
    ui::RectTransform* view = ViewRect();
    if (!m_Content || rect == nullptr || view == nullptr) {
        return Bounds();
    }
    return rect->BoundsIn(*view->transform());
}

void PagingView::UpdateBoxes()
{
    ui::RectTransform* view = ViewRect();
    if (view == nullptr) {
        return;
    }
    const engine::Rect viewArea = view->rect();
    m_ViewBounds = Bounds(Vector3(viewArea.center()), Vector3(viewArea.size()));
    m_ContentBounds = GetBounds(m_Content.get());
    m_CurrentContentBounds = HasCurrentPage() ? GetBounds(m_Contents[m_ContentIndex].get()) : Bounds();
}

void PagingView::UpdateBounds()
{
    UpdateBoxes();
    ui::RectTransform* content = m_Content.get();
    if (content == nullptr || ViewRect() == nullptr) {
        return;
    }
    // A strip smaller than the view counts as the view's size, its pivot kept in place.
    m_ContentBounds = ui::WidenToView(m_ContentBounds, m_ViewBounds, content->pivot());
}

// Gives the shift that brings the box, once moved by delta, back over the view; zero on an axis
// that is disabled or already covered. With a view from -50 to 50 in x, a box from -30 to 70 gives
// -20 and one from -80 to 20 gives 30. A box that falls short on both sides is lined up at the
// left in x and at the top in y.
Vector2 PagingView::CalculateOffset(const Bounds& bounds, Vector2 delta) const
{
    Vector2 offset;
    const Vector3 viewMin = m_ViewBounds.min();
    const Vector3 viewMax = m_ViewBounds.max();
    const Vector3 boxMin = bounds.min() + Vector3(delta);
    const Vector3 boxMax = bounds.max() + Vector3(delta);
    if (m_Horizontal) {
        if (viewMin.x < boxMin.x) {
            offset.x = viewMin.x - boxMin.x;
        } else if (viewMax.x > boxMax.x) {
            offset.x = viewMax.x - boxMax.x;
        }
    }
    if (m_Vertical) {
        if (viewMax.y > boxMax.y) {
            offset.y = viewMax.y - boxMax.y;
        } else if (viewMin.y < boxMin.y) {
            offset.y = viewMin.y - boxMin.y;
        }
    }
    return offset;
}

void PagingView::SetContentAnchoredPosition(Vector2 position)
{
    ui::RectTransform* content = m_Content.get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->anchoredPosition();
    if (!m_Horizontal) {
        position.x = current.x;
    }
    if (!m_Vertical) {
        position.y = current.y;
    }
    if (position == current) {
        return;
    }
    content->SetAnchoredPosition(position);
    // The boxes are relative to the view, so moving the strip makes them stale.
    UpdateBounds();
}

void PagingView::ClampIndex(int32_t index)
{
    const int32_t last = static_cast<int32_t>(m_Contents.size()) - 1;
    // std::clamp needs an upper bound no less than the lower one; for an empty list last is -1,
    // and the index becomes 0.
    m_ContentIndex = std::clamp(index, 0, std::max(last, 0));
}

// Steps from the last announced page, so a fast release replaces a change already made by position
// during the drag instead of adding to it. With a view 800 wide and page 2 announced, a speed of
// -900 in x selects page 3 if there is one. In y the signs are reversed: moving up leads to the
// next page. If both axes qualify, the vertical result stands.
void PagingView::JudgementIndex()
{
    const Vector3 viewSize = m_ViewBounds.size();
    if (m_Horizontal) {
        if (m_Velocity.x < -viewSize.x) {
            ClampIndex(m_PrevContentIndex + 1);
        } else if (m_Velocity.x > viewSize.x) {
            ClampIndex(m_PrevContentIndex - 1);
        }
    }
    if (m_Vertical) {
        if (m_Velocity.y > viewSize.y) {
            ClampIndex(m_PrevContentIndex + 1);
        } else if (m_Velocity.y < -viewSize.y) {
            ClampIndex(m_PrevContentIndex - 1);
        }
    }
}

void PagingView::JudgementIndex(Vector2 offset)
{
    // With a view and adjoining pages 100 wide, page 0 dragged 60 to the left has an offset of 60,
    // past the half of 50, so page 1 becomes current. Page 1 then has an offset of -40, short of
    // -50, so the choice does not flip back.
    const Vector3 half = m_ViewBounds.size() * 0.5f;
    if (m_Horizontal) {
        if (offset.x > half.x) {
            ClampIndex(m_ContentIndex + 1);
        } else if (offset.x < -half.x) {
            ClampIndex(m_ContentIndex - 1);
        }
    }
    if (m_Vertical) {
        if (offset.y < -half.y) {
            ClampIndex(m_ContentIndex + 1);
        } else if (offset.y > half.y) {
            ClampIndex(m_ContentIndex - 1);
        }
    }
}

void PagingView::OnInitializePotentialDrag(ui::PointerEventData& eventData)
{
    if (IsLeft(eventData)) {
        m_Velocity = Vector2::zero();
    }
}

void PagingView::OnBeginDrag(ui::PointerEventData& eventData)
{
    ui::RectTransform* view = ViewRect();
    if (!IsLeft(eventData) || !IsActive() || !HasCurrentPage() || view == nullptr) {
        return;
    }
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2::zero();
    ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, eventData.pressPosition, m_PointerStartLocalCursor, eventData.pressEventCamera());
    // Each drag step is computed from this position and the starting cursor, not from the previous
    // step, so errors do not add up.
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void PagingView::OnDrag(ui::PointerEventData& eventData)
{
    ui::RectTransform* view = ViewRect();
    if (!IsLeft(eventData) || !IsActive() || !HasCurrentPage() || view == nullptr) {
        return;
    }
    Vector2 cursor;
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, cursor,
                                                                      eventData.pressEventCamera())) {
        return;
    }
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (cursor - m_PointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(m_ContentBounds, position - m_Content->anchoredPosition());
    position += offset;
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(offset[i]) > EPSILON) {
            // Adding offset has put the strip back on its edge; this lets it pass the edge again
            // by the amount RubberDelta returns for the overshoot.
            position[i] -= ui::RubberDelta(offset[i], m_ViewBounds.size()[i]);
        }
    }
    SetContentAnchoredPosition(position);
}

void PagingView::OnEndDrag(ui::PointerEventData& eventData)
{
    if (!IsLeft(eventData)) {
        return;
    }
    // Cleared before the page check, so losing the pages during a drag cannot leave the view in
    // the dragging state.
    m_Dragging = false;
    if (HasCurrentPage()) {
        JudgementIndex();
    }
}

void PagingView::OnScroll(ui::PointerEventData& eventData)
{
    ui::RectTransform* content = m_Content.get();
    if (!IsActive() || !HasCurrentPage() || content == nullptr) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const Vector2 delta = ui::ScrollWheelDelta(eventData.scrollDelta, m_Horizontal, m_Vertical);
    // The wheel moves only the strip, not the page index; LateUpdate then pulls the strip back to
    // the current page.
    SetContentAnchoredPosition(content->anchoredPosition() + delta * m_ScrollSensitivity);
    UpdateBounds();
}

void PagingView::EnsureLayoutHasRebuilt()
{
    if (m_HasRebuiltLayout && !ui::CanvasUpdateRegistry::IsRebuildingLayout()) {
        ui::Canvas::ForceUpdateCanvases();
    }
}

void PagingView::LateUpdate()
{
    ui::RectTransform* content = m_Content.get();
    if (content == nullptr || !HasCurrentPage()) {
        return;
    }
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float dt = engine::Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(m_CurrentContentBounds, Vector2::zero());
    const bool offsetSet = std::fabs(offset.x) > EPSILON || std::fabs(offset.y) > EPSILON;
    if (!m_Dragging && (offsetSet || !(m_Velocity.x == 0.0f && m_Velocity.y == 0.0f))) {
        Vector2 position = content->anchoredPosition();
        for (int i = 0; i < 2; ++i) {
            if (std::fabs(offset[i]) > EPSILON) {
                float speed = m_Velocity[i];
                // The target is the position where the current page covers the view. speed is
                // passed in and out, so the velocity carries over between frames and from a drag
                // into the pull.
                position[i] = Mathf::SmoothDamp(position[i], position[i] + offset[i], speed, m_Elasticity,
                                                std::numeric_limits<float>::infinity(), dt);
                m_Velocity[i] = speed;
            } else if (m_Inertia) {
                // With the default rate of 0.135, a speed of 1000 falls to about 367 after half a
                // second and to 135 after one, whatever the frame rate. The decay only approaches
                // zero, hence the cut-off below.
                m_Velocity[i] *= std::pow(m_DecelerationRate, dt);
                if (std::fabs(m_Velocity[i]) < kStopSpeed) {
                    m_Velocity[i] = 0.0f;
                }
                position[i] += m_Velocity[i] * dt;
            } else {
                m_Velocity[i] = 0.0f;
            }
        }
        if (!(m_Velocity.x == 0.0f && m_Velocity.y == 0.0f)) {
            SetContentAnchoredPosition(position);
        }
    }
    if (m_Dragging) {
        if (m_Inertia && dt > 0.0f) {
            const Vector2 measured = (content->anchoredPosition() - m_PrevPosition) / dt;
            // Blending evens out jumps in the measured speed: with a frame of 0.02 seconds the
            // factor is 0.2, so a speed of 0 with 500 measured becomes 100.
            m_Velocity = Vector2::Lerp(m_Velocity, measured, dt * kVelocityFollow);
        }
        if (!(m_Velocity.x == 0.0f && m_Velocity.y == 0.0f)) {
            JudgementIndex(offset);
        }
    } else if (m_ContentIndex != m_PrevContentIndex) {
        // A drag that leaves a page and returns to it does not get here, because the index again
        // equals the last announced one.
        m_PrevContentIndex = m_ContentIndex;
        m_OnValueChanged.Invoke(m_ContentIndex);
        // A listener may have taken the strip away.
        content = m_Content.get();
        if (content == nullptr) {
            return;
        }
    }
    if (!(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
        !(content->anchoredPosition() == m_PrevPosition)) {
        // Comes last because the speed measurement above needs the position from the previous
        // frame.
        UpdatePrevData();
    }
}

void PagingView::UpdatePrevData()
{
    ui::RectTransform* content = m_Content.get();
    m_PrevPosition = content != nullptr ? content->anchoredPosition() : Vector2::zero();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_PrevCurrentContentBounds = m_ContentBounds;
}

void PagingView::Rebuild(ui::CanvasUpdate executing)
{
    // The boxes are taken after layout, when the rectangles have their new sizes.
    if (executing == ui::CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

void PagingView::SetLayoutHorizontal()
{
    m_Tracker.Clear();
}

void PagingView::SetLayoutVertical()
{
    // Leaves the strip's box at its real size; the next UpdateBounds widens it again.
    UpdateBoxes();
}

void PagingView::SetDirty()
{
    if (IsActive()) {
        ui::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void PagingView::SetDirtyCaching()
{
    if (IsActive()) {
        ui::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this, *this);
        ui::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void PagingView::OnEnable()
{
    UIBehaviour::OnEnable();
    ui::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this, *this);
}

void PagingView::OnDisable()
{
    ui::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    m_Tracker.Clear();
    // Without this the strip would go on coasting when the view is enabled again.
    m_Velocity = Vector2::zero();
    ui::LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    UIBehaviour::OnDisable();
}

} // namespace QX::Vantel::UI
