#pragma once

namespace QX::Vantel::UI {

// The direction a Gradient runs in.
enum class GradientDir
{
    Vertical = 0,
    Horizontal = 1,
    DiagonalLeftToRight = 2,
    DiagonalRightToLeft = 3
};

} // namespace QX::Vantel::UI
