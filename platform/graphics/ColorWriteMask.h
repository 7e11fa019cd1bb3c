#pragma once

namespace engine {

// The colour channels a drawing writes (flags).
enum class ColorWriteMask
{
    None = 0,
    Alpha = 1,
    Blue = 2,
    Green = 4,
    Red = 8,
    All = 15
};

} // namespace engine
