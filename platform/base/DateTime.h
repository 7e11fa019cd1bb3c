#pragma once
// A date and time of day in 100 ns ticks since 0001-01-01 00:00:00, with a kind that says whether it is UTC,
// local (the system's time zone) or unspecified. Comparisons and differences use the ticks alone, whatever the
// kinds. Conversions treat an unspecified value as UTC when going to local time and as local when going to UTC.

#include "platform/base/Culture.h"
#include "platform/base/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

enum class DateTimeKind
{
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

enum class DayOfWeek
{
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

class DateTime
{
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3155378975999999999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UnixEpochTicks = 621355968000000000;

    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // ArgumentOutOfRangeException when ticks lie outside [MinTicks, MaxTicks].
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // ArgumentOutOfRangeException for a date or time that does not exist ("Year, Month, and Day parameters
    // describe an un-representable DateTime.", the same for hour, minute and second, and 0..999 milliseconds).
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // From Clock: the local time (Kind Local), UTC (Kind Utc), and the local date at midnight (Kind Local).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    // ArgumentOutOfRangeException for a month outside 1..12 or a year outside 1..9999.
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_ticks, kind, true); }

    // Unix times (seconds or milliseconds since 1970-01-01 00:00 UTC) as a UTC value; ArgumentOutOfRangeException
    // outside the representable years.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    // Whole units since the Unix epoch, rounded down; a local or unspecified value is taken as local time.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // The 64-bit binary form: ticks in bits 0 to 61, the kind above them. A local time is kept as the ticks
    // of its UTC instant with bit 63 set (a negative number), so it reads back in the time zone of the reader.
    int64_t ToBinary() const;
    // The value of a binary form; ArgumentException "The binary data must result in a DateTime with ticks
    // between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks." when its ticks are out of range.
    static DateTime FromBinary(int64_t dateData);

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t Hour() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int32_t Minute() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int32_t Second() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int32_t Millisecond() const { return static_cast<int32_t>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // The same day at midnight, same kind.
    DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind, true); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }
    ::base::DayOfWeek DayOfWeek() const;
    // 1..366.
    int32_t DayOfYear() const;

    // All keep the kind and throw ArgumentOutOfRangeException when the result leaves the representable range.
    // The double ones round to the nearest millisecond; months and years keep the day, clamped to the month's end.
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;
    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }

    DateTime operator+(TimeSpan value) const;
    DateTime operator-(TimeSpan value) const;
    TimeSpan operator-(const DateTime& other) const { return Subtract(other); }
    DateTime& operator+=(TimeSpan value) { return *this = *this + value; }
    DateTime& operator-=(TimeSpan value) { return *this = *this - value; }
    constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }

    // Conversions through the system's time zone; results are clamped to MinValue..MaxValue.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "G" in the current culture.
    std::string ToString() const;
    // A standard format (d D f F g G M Y t T s u U r o) or a custom one; FormatException for a bad format.
    std::string ToString(std::string_view format, const Culture& culture = Culture::Current()) const;

    // Reads the texts the system writes: the culture's standard formats, ISO 8601 ("yyyy-MM-dd", with a 'T' or a
    // blank before an optional "HH:mm[:ss[.fffffff]]", and an optional "Z" or offset), "yyyy/MM/dd" and the RFC
    // 1123 form. A text with a zone gives a local time (Kind Local), one without gives Kind Unspecified; missing
    // date parts come from today. FormatException("String '<s>' was not recognized as a valid DateTime.").
    static DateTime Parse(std::string_view text);
    static DateTime Parse(std::string_view text, const Culture& culture);
    static bool TryParse(std::string_view text, DateTime& result);
    static bool TryParse(std::string_view text, const Culture& culture, DateTime& result);
    // Reads exactly the given standard or custom format. FormatException as Parse, or for a bad format.
    static DateTime ParseExact(std::string_view text, std::string_view format, const Culture& culture);
    static bool TryParseExact(std::string_view text, std::string_view format, const Culture& culture, DateTime& result);

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind, bool /*trusted*/) : m_ticks(ticks), m_kind(kind) {}

    int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, true};

// Composite-formatting hook: "{0:yyyy-MM-dd}" and the like; an empty format is "G".
std::string FormatValue(const DateTime& value, std::string_view spec, const Culture& culture);

} // namespace base
