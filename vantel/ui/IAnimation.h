#pragma once

#include "platform/base/Delegate.h"

namespace QX::Vantel::UI {

// A view animation. After Play, the start actions run once when the animation begins and the end actions
// once when it finishes; a window step that plays one waits for its end actions.
class IAnimation
{
public:
    virtual ~IAnimation() = default;

    // Adds an action to run when the animation starts; returns this animation, so that calls chain.
    virtual IAnimation* OnStart(base::Action<> onStart) = 0;
    // Adds an action to run when the animation ends; returns this animation.
    virtual IAnimation* OnEnd(base::Action<> onEnd) = 0;
    // Starts the animation; returns it, or null for an implementation that gives nothing back.
    virtual IAnimation* Play() = 0;
};

} // namespace QX::Vantel::UI
