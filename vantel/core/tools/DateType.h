#pragma once

namespace Tools {

// The unit of a date interval or the part of a date asked for.
enum class DateType
{
    MILLISECOND = 0,
    SECONDS = 1,
    MINUTES = 2,
    HOUSE = 3,
    DAY = 4,
    WEEK = 5,
    MONTH = 6,
    YEAR = 7,
};

} // namespace Tools
