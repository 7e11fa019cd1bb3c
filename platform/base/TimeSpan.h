#pragma once
// A signed duration in 100 ns ticks. The double-taking FromX factories round to the nearest millisecond, half
// away from zero; the integer parts (Days, Hours, ...) truncate toward zero, so a negative span has negative parts.

#include "platform/base/Culture.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace base {

class TimeSpan
{
public:
    static constexpr int64_t TicksPerMillisecond = 10000;
    static constexpr int64_t TicksPerSecond = TicksPerMillisecond * 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
    // These throw ArgumentOutOfRangeException("TimeSpan overflowed because the duration is too long.") when the
    // total does not fit.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    // Round to the nearest millisecond; OverflowException when out of range, ArgumentException for NaN.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return m_ticks; }
    constexpr int32_t Days() const { return static_cast<int32_t>(m_ticks / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(m_ticks / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(m_ticks / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(m_ticks / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const { return static_cast<int32_t>(m_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    // OverflowException("TimeSpan overflowed because the duration is too long.") when the result does not fit.
    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    // OverflowException for MinValue, whose magnitude has no positive counterpart.
    TimeSpan Negate() const;
    TimeSpan Duration() const;

    TimeSpan operator+(TimeSpan other) const { return Add(other); }
    TimeSpan operator-(TimeSpan other) const { return Subtract(other); }
    TimeSpan operator-() const { return Negate(); }
    TimeSpan operator+() const { return *this; }
    TimeSpan& operator+=(TimeSpan other) { return *this = Add(other); }
    TimeSpan& operator-=(TimeSpan other) { return *this = Subtract(other); }
    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // The constant form "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // "c" (constant), "g" ("[-][d:]h:mm:ss[.FFFFFFF]"), "G" ("[-]d:hh:mm:ss.fffffff") or a custom format of
    // d..dddddddd, h, hh, m, mm, s, ss, f..fffffff, F..FFFFFFF, quoted or escaped literals and '%'. Custom
    // formats never print the sign. FormatException for an unknown specifier.
    std::string ToString(std::string_view format, const Culture& culture = Culture::Current()) const;

    // Reads "[-]d", "[-][d.]h:mm[:ss[.fffffff]]" or "[-]d:h:mm:ss[.fffffff]" between optional white space; the
    // fraction separator is '.' or the culture's decimal separator. FormatException("String '<s>' was not
    // recognized as a valid TimeSpan.") for other texts, OverflowException when a part is out of range.
    static TimeSpan Parse(std::string_view text, const Culture& culture = Culture::Invariant());
    static bool TryParse(std::string_view text, TimeSpan& result);
    static bool TryParse(std::string_view text, const Culture& culture, TimeSpan& result);

private:
    int64_t m_ticks = 0;
};

inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

// Composite-formatting hook: "{0:c}", "{0:hh\\:mm}" and the like; an empty format is "c".
std::string FormatValue(const TimeSpan& value, std::string_view spec, const Culture& culture);

} // namespace base
