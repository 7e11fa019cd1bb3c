/*
 * Renders a three-component integer vector as text, with the shorter ToString overloads passing
 * defaults down to the three-argument one.
 */
#include "platform/engine/math/Vector3Int.h"

#include "platform/base/NumberFormat.h"

namespace engine {

std::string Vector3Int::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Vector3Int::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Vector3Int::ToString(std::string_view format, const base::Culture& culture) const
{
    // Unlike the float vectors, an empty format goes to base::ToString unchanged, with no "F2" put
    // in.
    return "(" + base::ToString(x, format, culture) + ", " + base::ToString(y, format, culture) + ", " +
           base::ToString(z, format, culture) + ")";
}

std::string FormatValue(Vector3Int value, std::string_view spec, const base::Culture& culture)
{
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
