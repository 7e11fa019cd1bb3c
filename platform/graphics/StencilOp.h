#pragma once

namespace engine {

// What a drawing does to the stencil value of the pixels it passes.
enum class StencilOp
{
    Keep = 0,
    Zero = 1,
    Replace = 2,
    IncrementSaturate = 3,
    DecrementSaturate = 4,
    Invert = 5,
    IncrementWrap = 6,
    DecrementWrap = 7
};

} // namespace engine
