#pragma once

namespace engine {

// How a stencil (or depth) test compares the reference with the stored value; the pixel is drawn when
// the comparison holds.
enum class CompareFunction
{
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};

} // namespace engine
