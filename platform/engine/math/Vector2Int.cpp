/*
 * Renders an integer vector as text: the shorter ToString overloads fill in an empty format and
 * the invariant culture, and the three-argument one formats both components.
 */
#include "platform/engine/math/Vector2Int.h"

#include "platform/base/NumberFormat.h"

namespace engine {

std::string Vector2Int::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Vector2Int::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Vector2Int::ToString(std::string_view format, const base::Culture& culture) const
{
    return "(" + base::ToString(x, format, culture) + ", " + base::ToString(y, format, culture) + ")";
}

std::string FormatValue(Vector2Int value, std::string_view spec, const base::Culture& culture)
{
    // With an empty spec the culture argument is not used.
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
