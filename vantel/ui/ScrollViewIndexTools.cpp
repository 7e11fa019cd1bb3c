/*
 * Maps one axis of a scroll position to an item index, using the item width worked out in Init.
 */
#include "vantel/ui/ScrollViewIndexTools.h"

#include <algorithm>
#include <cmath>

void ScrollViewIndexTools::Init(int32_t itemCount, ScrolType scrolType)
{
    m_ItemCount = itemCount;
    m_scrolType = scrolType;
    m_oneValue = 1.0f / static_cast<float>(itemCount);
}

void ScrollViewIndexTools::OnGroupChange(engine::Vector2 position)
{
    if (m_ItemCount <= 0) {
        return;
    }
    m_groupValue = position;
    const float v = m_scrolType == ScrolType::VerticalType ? position.y : position.x;
    int32_t index = 0;
    if (v >= 0.0f) {
        // Compared as a float first: far past the end would not fit an integer.
        const float whole = std::floor(v / m_oneValue);
        // With 4 items each is 0.25 wide: 0.6 gives floor(2.4) = 2, while 1.0 gives 4 and so
        // becomes 3.
        index = whole < static_cast<float>(m_ItemCount) ? static_cast<int32_t>(whole) : m_ItemCount - 1;
    }
    index = std::clamp(index, 0, m_ItemCount - 1);
    if (index != m_index && OnValueChange) {
        OnValueChange(index);
    }
    // Stored after the call, so a handler that reads Index() still sees the previous index.
    m_index = index;
}
