#pragma once

#include "platform/anim/AnimationClip.h"

#include <functional>

namespace engine {

class GameObject;

// Sends a clip's events to an object's components, as the animation players do.
class ClipEvents
{
public:
    ClipEvents() = delete;

    // Sends, in time order, every event whose time lies in [min(from, to), max(from, to)); a looping clip
    // repeats its events every length (at most 64 loops' worth per call). After each message `valid` is
    // asked whether the sender is still in the state it was; false stops the sending and is returned.
    static bool Send(GameObject& target, const AnimationClip& clip, float from, float to, bool loop,
                     const std::function<bool()>& valid);
};

} // namespace engine
