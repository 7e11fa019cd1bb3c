#pragma once

#include "platform/base/Delegate.h"
#include "platform/engine/math/Vector2.h"
#include "vantel/ui/ScrolType.h"

#include <cstdint>

// Turns a scroll view's normalized position into the index of the item shown, with the items spread evenly
// over 0..1 (each 1 / count wide), and reports when the index changes.
class ScrollViewIndexTools
{
public:
    // Called with the new index when it changes.
    base::Action<int32_t> OnValueChange;

    // Sets the item count and the axis; the index stays as it is.
    void Init(int32_t itemCount, ScrolType scrolType);
    // Takes the scroll view's normalized position; nothing happens while the count is 0.
    void OnGroupChange(engine::Vector2 position);

    // 0 until Init.
    int32_t ItemCount() const noexcept { return m_ItemCount; }
    int32_t Index() const noexcept { return m_index; }
    float OnceValue() const noexcept { return m_oneValue; }
    engine::Vector2 GroupValue() const noexcept { return m_groupValue; }

private:
    int32_t m_ItemCount = 0;
    ScrolType m_scrolType = ScrolType::HorizontalType;
    int32_t m_index = 0;
    float m_oneValue = 0.0f;
    engine::Vector2 m_groupValue;
};
