#pragma once
// The critically damped spring shared by Vector2::SmoothDamp and Vector3::SmoothDamp: both vector types
// offer the same arithmetic, so one body serves them.

#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace engine::detail {

template <typename V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime)
{
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    V change = current - target;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxChange * maxChange) {
        change = change / std::sqrt(sqrLength) * maxChange;
    }
    target = current - change;
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V::zero();
    }
    return output;
}

} // namespace engine::detail
