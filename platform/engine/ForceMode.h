#pragma once

#include <cstdint>

namespace engine {

// How a physics body takes a push: a force or an acceleration spread over the fixed step, or an impulse or
// a velocity change taken whole. Force and Impulse are divided by the mass.
enum class ForceMode : int32_t
{
    Force = 0,
    Impulse = 1,
    VelocityChange = 2,
    Acceleration = 5,
};

} // namespace engine
