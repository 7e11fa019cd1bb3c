/*
 * Builds the text of a box; the shorter overloads fill in an empty format or the invariant culture
 * and end in the last one.
 */
#include "platform/engine/math/Bounds.h"

namespace engine {

std::string Bounds::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Bounds::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Bounds::ToString(std::string_view format, const base::Culture& culture) const
{
    return "Center: " + m_center.ToString(format, culture) + ", Extents: " + m_extents.ToString(format, culture);
}

std::string FormatValue(Bounds value, std::string_view spec, const base::Culture& culture)
{
    // An empty spec also drops culture: the text is then in the invariant culture.
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
