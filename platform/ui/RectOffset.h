/*
 * Holds whole-unit insets for the four sides of a rectangle, grows or shrinks a float Rect by
 * them, and describes its fields for records.
 */
#pragma once

#include "platform/engine/RecordInfo.h"
#include "platform/engine/math/Rect.h"

#include <cstdint>

namespace ui {

// Insets of the four sides of a rectangle, in its units (a layout group's padding).
struct RectOffset
{
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;

    constexpr RectOffset() = default;
    constexpr RectOffset(int32_t l, int32_t r, int32_t t, int32_t b) : left(l), right(r), top(t), bottom(b) {}

    constexpr int32_t horizontal() const noexcept { return left + right; }
    constexpr int32_t vertical() const noexcept { return top + bottom; }
    // The rectangle grown (Add) or shrunk (Remove) by the insets.
    engine::Rect Add(const engine::Rect& rect) const
    {
        // The y origin is the lower edge, so it moves by bottom; top only enters through the
        // height.
        return {rect.x() - static_cast<float>(left), rect.y() - static_cast<float>(bottom),
                rect.width() + static_cast<float>(horizontal()), rect.height() + static_cast<float>(vertical())};
    }
    engine::Rect Remove(const engine::Rect& rect) const
    {
        // With left 10, right 5, top 4 and bottom 6, (0, 0, 100, 50) becomes (10, 6, 85, 40).
        // Nothing is clamped, so insets larger than the rectangle give a negative size.
        return {rect.x() + static_cast<float>(left), rect.y() + static_cast<float>(bottom),
                rect.width() - static_cast<float>(horizontal()), rect.height() - static_cast<float>(vertical())};
    }

    bool operator==(const RectOffset&) const = default;

    static void DescribeFields(engine::RecordBuilder<RectOffset>& record)
    {
        record.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
};

} // namespace ui
