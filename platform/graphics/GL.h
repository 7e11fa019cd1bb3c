#pragma once

#include "platform/engine/math/Color.h"

namespace engine {

// Immediate drawing commands on the active render target.
class GL
{
public:
    GL() = delete;

    // Clears the active render texture to backgroundColor when clearColor is set (the depth buffer holds
    // no pixels here). Does nothing while the screen is the target.
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

} // namespace engine
