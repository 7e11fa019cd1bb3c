/*
 * Scrolls a content rectangle inside a view by changing the content's anchored position. Drag and
 * wheel events compute a wanted position, CalculateOffset says how far that would leave a gap at
 * an edge, and SetContentAnchoredPosition applies the result. LateUpdate then springs the content
 * back or lets it coast, measures the drag speed and reports changes. The methods share two cached
 * boxes in the view's local space, which UpdateBounds must refresh before CalculateOffset reads
 * them.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollMath.h"

#include <cmath>
#include <limits>

namespace ui {

using engine::Bounds;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// Below this many units the content counts as inside the view.
constexpr float kOffsetTolerance = 0.001f;
// Below this speed coasting and springing stop.
constexpr float kStopSpeed = 1.0f;
// How quickly the drag velocity follows the measured speed (per second).
constexpr float kVelocityFollow = 10.0f;

} // namespace

void ScrollRect::SetContent(RectTransform* rect)
{
    m_content = rect;
}

void ScrollRect::SetViewport(RectTransform* rect)
{
    m_viewport = rect;
}

// Without a viewport of its own the object's rectangle serves as the view; this can still be null,
// which callers check.
RectTransform* ScrollRect::viewRect()
{
    if (RectTransform* view = m_viewport.get()) {
        return view;
    }
    return rectTransform();
}

Bounds ScrollRect::ContentBoundsInView()
{
    RectTransform* content = m_content.get();
    RectTransform* view = viewRect();
    if (content == nullptr || view == nullptr) {
        return Bounds();
    }
    return content->BoundsIn(*view->transform());
}

void ScrollRect::UpdateBounds()
{
    RectTransform* view = viewRect();
    if (view == nullptr) {
        m_viewBounds = Bounds();
        m_contentBounds = Bounds();
        return;
    }
    const engine::Rect viewArea = view->rect();
    m_viewBounds = Bounds(Vector3(viewArea.center()), Vector3(viewArea.size()));
    m_contentBounds = ContentBoundsInView();
    RectTransform* content = m_content.get();
    if (content == nullptr) {
        return;
    }
    // A content smaller than the view counts as the view's size, placed by its pivot.
    m_contentBounds = WidenToView(m_contentBounds, m_viewBounds, content->pivot());
}

// Returns what must be added to delta so that no gap is left between content and view; zero on
// axes that don't scroll. With a view from 0 to 100 and content from 0 to 300, a delta of 20 gives
// -20 and a delta of -250 gives 50. The content box has been widened to at least the view's size,
// so a gap can open on one side only.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (m_movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Vector3 viewMin = m_viewBounds.min();
    const Vector3 viewMax = m_viewBounds.max();
    const Vector3 contentMin = m_contentBounds.min();
    const Vector3 contentMax = m_contentBounds.max();
    const bool axes[2] = {m_horizontal, m_vertical};
    for (int i = 0; i < 2; ++i) {
        if (!axes[i]) {
            continue;
        }
        const float minOffset = viewMin[i] - (contentMin[i] + delta[i]);
        const float maxOffset = viewMax[i] - (contentMax[i] + delta[i]);
        if (minOffset < -kOffsetTolerance) {
            offset[i] = minOffset;
        } else if (maxOffset > kOffsetTolerance) {
            offset[i] = maxOffset;
        }
    }
    return offset;
}

// An axis that doesn't scroll keeps its current value, whatever the caller computed. The bounds
// are refreshed after a real move, so they match the content again on return.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->anchoredPosition();
    if (!m_horizontal) {
        position.x = current.x;
    }
    if (!m_vertical) {
        position.y = current.y;
    }
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::MayDrag(const PointerEventData& eventData) const
{
    return eventData.button == PointerEventData::InputButton::Left && IsActive() && m_content;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // A press stops any coasting at once, even if no drag follows.
    if (eventData.button == PointerEventData::InputButton::Left) {
        m_velocity = Vector2::zero();
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    RectTransform* view = viewRect();
    if (!MayDrag(eventData) || view == nullptr) {
        return;
    }
    UpdateBounds();
    // The zero remains as the start point if the conversion fails, since that leaves its output
    // untouched.
    m_pointerStartLocalCursor = Vector2::zero();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, m_pointerStartLocalCursor,
                                                             eventData.pressEventCamera());
    m_contentStartPosition = m_content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    RectTransform* view = viewRect();
    if (!m_dragging || !MayDrag(eventData) || view == nullptr) {
        return;
    }
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, cursor,
                                                                  eventData.pressEventCamera())) {
        return;
    }
    UpdateBounds();
    // Measured from the start of the drag and not from the last event, so corrections at the edge
    // don't add up. The cursor is in the view's space, which stays put while the content moves.
    Vector2 position = m_contentStartPosition + (cursor - m_pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_content->anchoredPosition());
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        for (int i = 0; i < 2; ++i) {
            if (offset[i] != 0.0f) {
                // The offset has just put the content back on the edge; this lets part of the
                // overshoot through again. Dragging 20 past the edge of a view of 100 gives an
                // offset of -20 and a RubberDelta of about -9.9, so the content ends about 9.9
                // past the edge.
                position[i] -= RubberDelta(offset[i], m_viewBounds.size()[i]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button == PointerEventData::InputButton::Left) {
        // The velocity is kept, so LateUpdate can carry the movement on.
        m_dragging = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    RectTransform* content = m_content.get();
    if (!IsActive() || content == nullptr) {
        return;
    }
    UpdateBounds();
    const Vector2 delta = ScrollWheelDelta(eventData.scrollDelta, m_horizontal, m_vertical);
    Vector2 position = content->anchoredPosition() + delta * m_scrollSensitivity;
    // Only Clamped is corrected here. Elastic content may be wheeled past the edge, and LateUpdate
    // pulls it back.
    if (m_movementType == MovementType::Clamped) {
        position += CalculateOffset(position - content->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable()
{
    UIBehaviour::OnEnable();
    // Makes the first LateUpdate after enabling record the state without raising onValueChanged.
    m_hasPrevData = false;
}

void ScrollRect::OnDisable()
{
    UIBehaviour::OnDisable();
    m_dragging = false;
    m_velocity = Vector2::zero();
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_content.get();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    const float dt = engine::Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0.0f) {
        const bool moving = m_velocity.x != 0.0f || m_velocity.y != 0.0f;
        // A drag owns the position, so springing and coasting wait until it ends.
        if (!m_dragging && (offset.x != 0.0f || offset.y != 0.0f || moving)) {
            const Vector2 current = content->anchoredPosition();
            Vector2 position = current;
            for (int i = 0; i < 2; ++i) {
                if (m_movementType == MovementType::Elastic && offset[i] != 0.0f) {
                    float speed = m_velocity[i];
                    // The speed goes in and comes back changed, so the spring starts from the
                    // velocity of the drag or coasting and hands it on to the next frame.
                    position[i] = Mathf::SmoothDamp(current[i], current[i] + offset[i], speed, m_elasticity,
                                                    std::numeric_limits<float>::infinity(), dt);
                    m_velocity[i] = std::fabs(speed) < kStopSpeed ? 0.0f : speed;
                } else if (m_inertia) {
                    // The rate is the share of speed left after one second, which makes the decay
                    // independent of the frame rate: with rate 0.25 and dt 0.5, a speed of 200
                    // falls to 100.
                    m_velocity[i] *= std::pow(m_decelerationRate, dt);
                    if (std::fabs(m_velocity[i]) < kStopSpeed) {
                        m_velocity[i] = 0.0f;
                    }
                    position[i] += m_velocity[i] * dt;
                } else {
                    m_velocity[i] = 0.0f;
                }
            }
            if (m_movementType == MovementType::Clamped) {
                position += CalculateOffset(position - current);
            }
            SetContentAnchoredPosition(position);
        }
        if (m_dragging && m_inertia) {
            // Speed is the movement since the previous LateUpdate. It is blended in to smooth out
            // uneven pointer events: a dt of 0.02 gives the new measurement a weight of 0.2.
            const Vector2 measured = (content->anchoredPosition() - m_prevPosition) / dt;
            m_velocity = Vector2::Lerp(m_velocity, measured, dt * kVelocityFollow);
        }
    }
    const bool changed = !m_hasPrevData || !(m_viewBounds == m_prevViewBounds) ||
                         !(m_contentBounds == m_prevContentBounds) || !(content->anchoredPosition() == m_prevPosition);
    if (changed) {
        if (m_hasPrevData) {
            // The event comes before UpdatePrevData, so a move that a handler makes through
            // SetNormalizedPosition is recorded too and doesn't by itself raise another event next
            // frame.
            m_onValueChanged.Invoke(normalizedPosition());
        }
        UpdatePrevData();
    }
}

void ScrollRect::UpdatePrevData()
{
    m_prevPosition = m_content ? m_content->anchoredPosition() : Vector2::zero();
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_hasPrevData = true;
}

// The share of the hidden width that lies left of the view: 0 at the left end, 1 at the right. A
// view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25.
float ScrollRect::horizontalNormalizedPosition()
{
    UpdateBounds();
    const float hidden = m_contentBounds.size().x - m_viewBounds.size().x;
    // With nothing hidden the division would be meaningless, so the answer is one of the two ends.
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
        return m_viewBounds.min().x > m_contentBounds.min().x ? 1.0f : 0.0f;
    }
    return (m_viewBounds.min().x - m_contentBounds.min().x) / hidden;
}

// Works like the horizontal one, counted from below: 0 shows the bottom of the content and 1 the
// top.
float ScrollRect::verticalNormalizedPosition()
{
    UpdateBounds();
    const float hidden = m_contentBounds.size().y - m_viewBounds.size().y;
    if (hidden <= 0.0f || Mathf::Approximately(hidden, 0.0f)) {
        return m_viewBounds.min().y > m_contentBounds.min().y ? 1.0f : 0.0f;
    }
    return (m_viewBounds.min().y - m_contentBounds.min().y) / hidden;
}

Vector2 ScrollRect::normalizedPosition()
{
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Inverts the getters: it finds where the content's lower edge must lie and shifts the anchored
// position by the difference. With the view's edge at 0, 200 hidden and a value of 0.25, that edge
// goes to -50. The value isn't clamped, so one outside 0 to 1 can leave a gap.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_content.get();
    if (content == nullptr) {
        return;
    }
    UpdateBounds();
    const float hidden = m_contentBounds.size()[axis] - m_viewBounds.size()[axis];
    const float wantedMin = m_viewBounds.min()[axis] - value * hidden;
    Vector2 anchored = content->anchoredPosition();
    const float target = anchored[axis] + wantedMin - m_contentBounds.min()[axis];
    constexpr float kMinimumMove = 0.01f;
    // Differences of up to 0.01 are ignored and leave the velocity alone; a real move clears it on
    // this axis, so that coasting doesn't carry the content off again.
    if (std::fabs(anchored[axis] - target) > kMinimumMove) {
        anchored[axis] = target;
        content->SetAnchoredPosition(anchored);
        m_velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

} // namespace ui
