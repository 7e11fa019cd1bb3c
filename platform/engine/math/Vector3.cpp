#include "platform/engine/math/Vector3.h"

#include "platform/base/NumberFormat.h"

#include <cmath>

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    const float sqrLength = change.sqrMagnitude();
    if (sqrLength > maxChange * maxChange) {
        change = change / std::sqrt(sqrLength) * maxChange;
    }
    target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = zero();
    }
    return output;
}

std::string Vector3::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Vector3::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Vector3::ToString(std::string_view format, const base::Culture& culture) const
{
    const std::string_view f = format.empty() ? std::string_view("F2") : format;
    return "(" + base::ToString(x, f, culture) + ", " + base::ToString(y, f, culture) + ", " +
           base::ToString(z, f, culture) + ")";
}

std::string FormatValue(Vector3 value, std::string_view spec, const base::Culture& culture)
{
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
