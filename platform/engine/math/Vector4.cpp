/*
 * Renders a four-component float vector as text; the shorter ToString overloads supply defaults
 * and the three-argument one does the work.
 */
#include "platform/engine/math/Vector4.h"

#include "platform/base/NumberFormat.h"

namespace engine {

std::string Vector4::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Vector4::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Vector4::ToString(std::string_view format, const base::Culture& culture) const
{
    // Replaces an empty format once for all four components, so the shorter overloads can pass {}
    // and still get "F2".
    const std::string_view f = format.empty() ? std::string_view("F2") : format;
    return "(" + base::ToString(x, f, culture) + ", " + base::ToString(y, f, culture) + ", " +
           base::ToString(z, f, culture) + ", " + base::ToString(w, f, culture) + ")";
}

std::string FormatValue(Vector4 value, std::string_view spec, const base::Culture& culture)
{
    // The culture only matters when a spec is given.
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
