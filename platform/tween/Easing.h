#pragma once

#include "platform/tween/Ease.h"

namespace tween {

// The ease functions. Parameters left as NaN take the ease's own default: Back's overshoot 1.70158,
// Elastic's amplitude 1 and period 0.3, one Flash stroke. Values of t outside [0, 1] are clamped.
class Easing
{
public:
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticAmplitude = 1.0f;
    static constexpr float kElasticPeriod = 0.3f;

    Easing() = delete;

    // The eased share of the change at fraction t. `amplitude` is Back's overshoot, Elastic's amplitude
    // (values below 1 count as 1) and the Flash stroke count (rounded, at least 1); `period` is Elastic's
    // period. Unset evaluates as Linear (callers resolve it to the default ease first).
    static float Evaluate(Ease ease, float t, float amplitude, float period);
    static float Evaluate(Ease ease, float t);
};

} // namespace tween
