#pragma once

// The axis a snapping list or a row of page dots reads from the scroll view's normalized position.
enum class ScrolType
{
    HorizontalType = 0,
    VerticalType = 1
};
