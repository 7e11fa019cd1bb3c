#pragma once
// What a layout component drives of which rectangles (so an editor could lock them). It changes nothing
// itself: components add the properties they set and clear the list when they stop driving.

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace ui {

enum class DrivenTransformProperties : uint32_t
{
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    PivotX = 1 << 14,
    PivotY = 1 << 15,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

class DrivenRectTransformTracker
{
public:
    struct Entry
    {
        engine::Ref<engine::Object> driver;
        engine::Ref<RectTransform> rect;
        DrivenTransformProperties properties = DrivenTransformProperties::None;
    };

    void Add(engine::Object* driver, RectTransform* rect, DrivenTransformProperties properties)
    {
        m_entries.push_back(Entry{driver, rect, properties});
    }
    void Clear() noexcept { m_entries.clear(); }
    const std::vector<Entry>& entries() const noexcept { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace ui
