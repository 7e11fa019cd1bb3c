/*
 * Gives Vector2 its damped motion, run by the template shared with Vector3, and its text form,
 * which the three-argument ToString builds for the other overloads and FormatValue.
 */
#include "platform/engine/math/Vector2.h"

#include "platform/base/NumberFormat.h"
#include "platform/engine/math/SmoothDampVector.h"

#include <cmath>

namespace engine {

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime)
{
    // currentVelocity is read and updated, so the caller keeps it between steps; a deltaTime of
    // zero or less leaves it untouched.
    return detail::SmoothDampVector(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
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
    // culture counts only when spec is non-empty.
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
