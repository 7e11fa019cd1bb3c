/*
 * Adds a timed glide to a scroll view. With snapping on, Start creates the index tracker and feeds
 * it position changes, and OnEndDrag asks it where to settle. SetIndex records the glide's start
 * and target, and Update moves the position until the timer reaches 1.
 */
#include "vantel/ui/ScrollRect_Extensions.h"

#include "platform/engine/Time.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void ScrollRect_Extensions::Start()
{
    ScrollRect::Start();
    if (isAnchor) {
        m_scrollViewTools = std::make_unique<ScrollViewIndexTools>();
        onValueChanged().AddListener(base::Action<engine::Vector2>::Bound(*this, [this](engine::Vector2 position) {
            if (m_scrollViewTools) {
                m_scrollViewTools->OnGroupChange(position);
            }
        }));
    }
}

int32_t ScrollRect_Extensions::ItemCount()
{
    ui::RectTransform* rect = content();
    return rect != nullptr ? rect->childCount() : 0;
}

float ScrollRect_Extensions::AxisPosition()
{
    return m_anchorScrolType == ScrolType::VerticalType ? verticalNormalizedPosition() : horizontalNormalizedPosition();
}

void ScrollRect_Extensions::OnUpdate()
{
    if (!isAnchor || !m_scrollViewTools) {
        return;
    }
    m_scrollViewTools->Init(ItemCount(), m_anchorScrolType);
    SetIndex(0);
}

void ScrollRect_Extensions::SetIndex(int32_t index)
{
    const int32_t count = ItemCount();
    // Five items and index 2 give 2 / 4 = 0.5; the test on the count also keeps the divisor from
    // being 0 for a single item.
    value = count < 2 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
    update = true;
    timer = 0.0f;
    startmovepos = AxisPosition();
}

void ScrollRect_Extensions::Update()
{
    if (!update) {
        return;
    }
    timer += engine::Time::deltaTime() * m_anchorSpeed;
    // Capping the timer at 1 keeps a long frame from overshooting: at speed 8 a 0.25 s frame gives
    // 2, used as 1.
    const float position = startmovepos + (value - startmovepos) * std::min(timer, 1.0f);
    if (m_anchorScrolType == ScrolType::VerticalType) {
        SetVerticalNormalizedPosition(position);
    } else {
        SetHorizontalNormalizedPosition(position);
    }
    if (timer >= 1.0f) {
        update = false;
        timer = 0.0f;
    }
}

void ScrollRect_Extensions::OnEndDrag(ui::PointerEventData& eventData)
{
    ScrollRect::OnEndDrag(eventData);
    if (isAnchor && m_scrollViewTools) {
        SetIndex(m_scrollViewTools->Index());
    }
}
