#pragma once

#include <cstdint>

namespace tasks {

// The time readings of one frame, taken once when the frame begins. All times are seconds.
struct FrameTime
{
    double time = 0.0;                 // game time, scaled by the time scale
    double unscaledTime = 0.0;         // game time without the time scale
    double realtimeSinceStartup = 0.0; // wall-clock seconds since the program started
    double deltaTime = 0.0;            // scaled length of this frame
    double unscaledDeltaTime = 0.0;    // unscaled length of this frame
    int64_t frameCount = 0;            // frames begun so far
};

} // namespace tasks
