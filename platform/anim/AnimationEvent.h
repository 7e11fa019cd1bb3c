#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>

namespace engine {

// A call that an animation makes at a time of its clip: the message functionName goes to the animated
// object's components, with this event as its value (handlers take no argument or an AnimationEvent).
struct AnimationEvent
{
    // Seconds into the clip.
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    Ref<Object> objectReferenceParameter;
};

} // namespace engine
