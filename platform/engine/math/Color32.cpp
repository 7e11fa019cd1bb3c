/*
 * Formats a byte colour as text, with the shorter overloads handing an empty format or the
 * invariant culture to the last one.
 */
#include "platform/engine/math/Color32.h"

#include "platform/base/NumberFormat.h"

namespace engine {

std::string Color32::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Color32::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Color32::ToString(std::string_view format, const base::Culture& culture) const
{
    // Widened to a 32-bit integer so that the channel is formatted as a number, 255 for a full
    // one.
    const auto channel = [&](std::uint8_t value) { return base::ToString(std::int32_t{value}, format, culture); };
    return "RGBA(" + channel(r) + ", " + channel(g) + ", " + channel(b) + ", " + channel(a) + ")";
}

std::string FormatValue(Color32 value, std::string_view spec, const base::Culture& culture)
{
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
