#pragma once

namespace QX::Vantel::UI {

// The axis a recycling list scrolls along.
enum class DirectionType
{
    Vertical = 0,
    Horizontal = 1
};

} // namespace QX::Vantel::UI
