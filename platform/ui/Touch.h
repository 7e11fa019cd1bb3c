#pragma once

#include "platform/engine/math/Vector2.h"

#include <cstdint>

namespace ui {

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled
};

// One finger on the screen during the current frame.
struct Touch
{
    int32_t fingerId = 0;
    // Screen pixels from the bottom left.
    engine::Vector2 position;
    // Movement since the last frame.
    engine::Vector2 deltaPosition;
    // Seconds since the finger's previous reading (unscaled).
    float deltaTime = 0.0f;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace ui
