/*
 * Holds the parts of the float vector kept out of its header: smoothing, which is passed on to a
 * shared helper, and text output, where the shorter overloads lead to the three-argument ToString.
 */
#include "platform/engine/math/Vector3.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/math/SmoothDampVector.h"

#include <cmath>

namespace engine {

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    // currentVelocity is the caller's own variable, so keep it between steps.
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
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
    // The default is applied here, where every overload ends up, so (1, 2.5, 0) prints as "(1.00,
    // 2.50, 0.00)".
    const std::string_view f = format.empty() ? std::string_view("F2") : format;
    return "(" + base::ToString(x, f, culture) + ", " + base::ToString(y, f, culture) + ", " +
           base::ToString(z, f, culture) + ")";
}

std::string FormatValue(Vector3 value, std::string_view spec, const base::Culture& culture)
{
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
