#pragma once
// Test helper: sets the process time zone (TZ, then tzset) for the scope's life and restores the previous
// setting afterwards, so local-time tests never depend on the machine's own zone. POSIX rule strings need no
// zone database.

#include <cstdlib>
#include <ctime>
#include <string>

namespace testing_zone {

// Standard time UTC-5, daylight time UTC-4 from the second Sunday of March 02:00 to the first Sunday of
// November 02:00.
inline constexpr const char* kWestern = "XST5XDT,M3.2.0,M11.1.0";
// Standard time UTC+1, daylight time UTC+2 from the last Sunday of March 02:00 to the last Sunday of October 03:00.
inline constexpr const char* kCentral = "XCT-1XCST,M3.5.0,M10.5.0/3";

class TimeZoneScope
{
public:
    explicit TimeZoneScope(const char* zone)
    {
        if (const char* previous = std::getenv("TZ")) {
            m_hadPrevious = true;
            m_previous = previous;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZoneScope()
    {
        if (m_hadPrevious)
            ::setenv("TZ", m_previous.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    bool m_hadPrevious = false;
    std::string m_previous;
};

} // namespace testing_zone
