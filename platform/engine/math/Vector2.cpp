#include "platform/engine/math/Vector2.h"

#include "platform/base/NumberFormat.h"

#include <cmath>

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector2 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector2 change = current - target;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxChange * maxChange) {
        change = change / std::sqrt(sqrLength) * maxChange;
    }
    target = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::string Vector2::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Vector2::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Vector2::ToString(std::string_view format, const base::Culture& culture) const
{
    const std::string_view f = format.empty() ? std::string_view("F2") : format;
    return "(" + base::ToString(x, f, culture) + ", " + base::ToString(y, f, culture) + ")";
}

std::string FormatValue(Vector2 value, std::string_view spec, const base::Culture& culture)
{
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
