#pragma once

namespace ui {

// Where text sits in its rectangle.
enum class TextAnchor
{
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Whether lines wrap at the rectangle's width or run past it.
enum class HorizontalWrapMode
{
    Wrap,
    Overflow
};

// Whether lines below the rectangle are cut off or drawn.
enum class VerticalWrapMode
{
    Truncate,
    Overflow
};

} // namespace ui
