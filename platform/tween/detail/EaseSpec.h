#pragma once

#include "platform/base/Delegate.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Easing.h"

#include <limits>
#include <memory>

namespace tween::detail {

// How one tween maps its elapsed fraction to the share of its change: a keyframe curve evaluated at the
// fraction when one is set, else a function when one is set, else a named ease.
struct EaseSpec
{
    Ease ease = Ease::OutQuad;
    float amplitude = std::numeric_limits<float>::quiet_NaN();
    float period = std::numeric_limits<float>::quiet_NaN();
    std::shared_ptr<const engine::AnimationCurve> curve;
    base::Func<float, float> function;

    float Evaluate(float t) const
    {
        if (curve) {
            return curve->Evaluate(t);
        }
        if (function) {
            return function(t);
        }
        return Easing::Evaluate(ease, t, amplitude, period);
    }
};

} // namespace tween::detail
