#pragma once
// Reading date-and-time texts back. Parse tries the date patterns of the culture (and the ISO and RFC 1123 ones)
// at the start of the text, each followed by an optional time and zone, and takes the first whole reading that
// gives a valid date; ParseExact follows one pattern strictly.

#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"

#include <optional>
#include <string_view>

namespace base {

class DateTimeParse
{
public:
    // Nothing when the text does not read as a date and time in that culture.
    static std::optional<DateTime> Parse(std::string_view text, const Culture& culture);
    // Nothing when the text does not match the format; FormatException when the format itself is bad.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format, const Culture& culture);
};

} // namespace base
