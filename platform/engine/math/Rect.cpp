/*
 * Turns a Rect into text: the shorter ToString overloads and FormatValue all end in the
 * three-argument ToString, the one place where the string is built.
 */
#include "platform/engine/math/Rect.h"

#include "platform/base/NumberFormat.h"

namespace engine {

std::string Rect::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Rect::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Rect::ToString(std::string_view format, const base::Culture& culture) const
{
    const std::string_view f = format.empty() ? std::string_view("F2") : format;
    return "(x:" + base::ToString(m_x, f, culture) + ", y:" + base::ToString(m_y, f, culture) +
           ", width:" + base::ToString(m_width, f, culture) + ", height:" + base::ToString(m_height, f, culture) + ")";
}

std::string FormatValue(Rect value, std::string_view spec, const base::Culture& culture)
{
    // An empty spec takes the parameterless overload, so culture is ignored and the output is
    // invariant.
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
