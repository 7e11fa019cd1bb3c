/*
 * Implements a date and time held as one tick count from the start of year 1 plus a kind that
 * tells local from UTC. Calendar parts are not stored: ToCivil() works them out from the ticks on
 * request, and DateToTicks() goes the other way. Arithmetic tests the range before it adds, so
 * results stay between MinTicks and MaxTicks. Changes between local and UTC ask the system's zone
 * data through OffsetAtUtc() and OffsetAtLocal(), and ToBinary() and FromBinary() rely on the same
 * pair. Text work is handed to DateTimeFormat and DateTimeParse.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Clock.h"
#include "platform/base/DateTimeFormat.h"
#include "platform/base/DateTimeParse.h"
#include "platform/base/Exceptions.h"

#include <ctime>

namespace base {

namespace {

// Entry m - 1 holds the days before month m, so days[m] - days[m - 1] is that month's length: 59 -
// 31 = 28 for February. The thirteenth entry closes December.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
constexpr int64_t kMaxMillis = (DateTime::MaxTicks + 1) / TimeSpan::TicksPerMillisecond;
const char* const kUnrepresentable = "The added or subtracted value results in an un-representable DateTime.";
const char* const kBadBinary =
    "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.";

bool Leap(int32_t year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Days before 1 January of the year. Year 1 gives 0, and 2001 gives 730000 + 500 - 20 + 5 =
// 730485, exactly five 400-year cycles.
int64_t DaysToYear(int32_t year)
{
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

bool ValidDate(int32_t year, int32_t month, int32_t day)
{
    // The month must be tested before the table lookup below, which would otherwise read outside
    // the array.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    const int32_t* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    return day <= days[month] - days[month - 1];
}

int64_t DateToTicks(int32_t year, int32_t month, int32_t day)
{
    if (!ValidDate(year, month, day))
        throw ArgumentOutOfRangeException({}, "Year, Month, and Day parameters describe an un-representable DateTime.");
    const int32_t* days = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
    // For 1 March 2000 this is 730119 + 60 + 1 - 1 = 730179 whole days. The day is 1-based, hence
    // the - 1.
    return (DaysToYear(year) + days[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentOutOfRangeException({},
                                          "Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (int64_t{hour} * 3600 + int64_t{minute} * 60 + second) * TimeSpan::TicksPerSecond;
}

int64_t MillisecondTicks(int32_t millisecond)
{
    if (millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeException("millisecond", "Valid values are between 0 and 999, inclusive.");
    return millisecond * TimeSpan::TicksPerMillisecond;
}

struct Civil
{
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t dayOfYear; // 0-based
};

// Peels off 400-, 100-, 4- and 1-year blocks in turn, leaving n as the 0-based day within the
// year.
Civil ToCivil(int64_t ticks)
{
    int64_t n = ticks / TimeSpan::TicksPerDay;
    int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4 although a cycle has
    // centuries 0 to 3. Without the correction, 31 December 400 would land in year 401.
    if (y100 == 4)
        y100 = 3;
    n -= y100 * kDaysPer100Years;
    int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    // The same correction for the leap day that ends a 4-year block: day 1460 / 365 gives 4, but
    // it belongs to year 3 of the block.
    if (y1 == 4)
        y1 = 3;
    n -= y1 * 365;
    Civil c{};
    c.year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    c.dayOfYear = static_cast<int32_t>(n);
    const int32_t* days = Leap(c.year) ? kDaysToMonth366 : kDaysToMonth365;
    // No month is longer than 31 days, so dividing by 32 never guesses too late a month, and the
    // loop only has to step forward. In a common year n = 59 starts at month 2, moves to 3 because
    // days[2] is 59, and yields 1 March.
    int32_t m = static_cast<int32_t>(n >> 5) + 1;
    while (n >= days[m])
        ++m;
    c.month = m;
    c.day = static_cast<int32_t>(n) - days[m - 1] + 1;
    return c;
}

// Rounds towards minus infinity for a positive divisor, where plain division rounds towards zero:
// -1 by 10 gives -1, not 0. OffsetAtUtc() needs this for instants before 1970 that are not whole
// seconds.
int64_t FloorDiv(int64_t value, int64_t divisor)
{
    int64_t q = value / divisor;
    return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

// The system zone's offset from UTC, in ticks, at a UTC instant.
int64_t OffsetAtUtc(int64_t utcTicks)
{
    std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // If the system cannot convert the instant, the offset is 0 and local time equals UTC.
    if (localtime_r(&seconds, &local) == nullptr)
        return 0;
    // timegm reads the local fields as if they were UTC, so the difference is the zone offset,
    // daylight saving included. At 12:00 UTC with local time 14:00 it is 7200 seconds.
    return static_cast<int64_t>(timegm(&local) - seconds) * TimeSpan::TicksPerSecond;
}

// The offset that applies to a local wall-clock time. A time repeated when clocks go back and a time skipped
// when they go forward both take the offset in force after the change.
int64_t OffsetAtLocal(int64_t localTicks)
{
    // Samples the offset a day either side of the time; differing samples mean a change lies near.
    int64_t early = OffsetAtUtc(localTicks - TimeSpan::TicksPerDay);
    int64_t late = OffsetAtUtc(localTicks + TimeSpan::TicksPerDay);
    if (early == late)
        return early;
    // The later offset is tried first, which settles repeated times. If clocks go from +2 to +1 at
    // 01:00 UTC, local 02:30 minus 1 hour is 01:30 UTC, where +1 holds, so +1 wins. For a skipped
    // time neither offset confirms itself and the last line returns the later one.
    if (OffsetAtUtc(localTicks - late) == late)
        return late;
    if (OffsetAtUtc(localTicks - early) == early)
        return early;
    return late;
}

// Lets zone conversions near either end of the range stop at the limit instead of throwing.
int64_t Clamp(int64_t ticks)
{
    return ticks < DateTime::MinTicks ? DateTime::MinTicks : ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks;
}

// Being noreturn, it lets Parse() and ParseExact() end with this call and no return value.
[[noreturn]] void ThrowNotRecognised(std::string_view text)
{
    throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : m_ticks(ticks), m_kind(kind)
{
    if (ticks < MinTicks || ticks > MaxTicks)
        throw ArgumentOutOfRangeException("ticks",
                                          "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day)), m_kind(kind)
{
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second)), m_kind(kind)
{
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : m_ticks(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + MillisecondTicks(millisecond)),
      m_kind(kind)
{
}

DateTime DateTime::UtcNow()
{
    return DateTime(Clock::UtcNowTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today()
{
    return Now().Date();
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month)
{
    // Checked here because the month indexes the table; a bad year is refused by IsLeapYear().
    if (month < 1 || month > 12)
        throw ArgumentOutOfRangeException("month", "Month must be between one and twelve.");
    const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

bool DateTime::IsLeapYear(int32_t year)
{
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("year", "Year must be between 1 and 9999.");
    return Leap(year);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds)
{
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMax = MaxTicks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Must come before the multiplication below, which could overflow int64_t for a large
    // argument.
    if (seconds < kMin || seconds > kMax)
        throw ArgumentOutOfRangeException("seconds", "Valid values are between " + std::to_string(kMin) + " and " +
                                                         std::to_string(kMax) + ", inclusive.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds)
{
    constexpr int64_t kMin = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMax = MaxTicks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    if (milliseconds < kMin || milliseconds > kMax)
        throw ArgumentOutOfRangeException("milliseconds", "Valid values are between " + std::to_string(kMin) + " and " +
                                                              std::to_string(kMax) + ", inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const
{
    // Dividing both sides before subtracting rounds down for instants before 1970: half a second
    // before the epoch gives -1, where dividing the difference would give 0.
    return ToUniversalTime().m_ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const
{
    return ToUniversalTime().m_ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int32_t DateTime::Year() const
{
    return ToCivil(m_ticks).year;
}

int32_t DateTime::Month() const
{
    return ToCivil(m_ticks).month;
}

int32_t DateTime::Day() const
{
    return ToCivil(m_ticks).day;
}

// The cast relies on the enum counting from Sunday as 0: day number 0 gives 1, the Monday. The
// enum is written base::DayOfWeek because this method's name hides it inside the class.
DayOfWeek DateTime::DayOfWeek() const
{
    // 0001-01-01 was a Monday.
    return static_cast<base::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

int32_t DateTime::DayOfYear() const
{
    return ToCivil(m_ticks).dayOfYear + 1;
}

DateTime DateTime::AddTicks(int64_t value) const
{
    // Compares with the room left on each side, because m_ticks + value could itself overflow.
    if (value > MaxTicks - m_ticks || value < MinTicks - m_ticks)
        throw ArgumentOutOfRangeException("value", kUnrepresentable);
    return DateTime(m_ticks + value, m_kind, true);
}

namespace {
DateTime AddScaled(const DateTime& start, double value, double scaleMilliseconds)
{
    // Rounds to whole milliseconds, halves away from zero, as the cast below drops the fraction:
    // 1.6 becomes 2.1 and then 2, and 0.4 becomes 0.9 and adds nothing.
    double rounded = value * scaleMilliseconds + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated test so that NaN, which fails both comparisons, throws too. It also
    // keeps the cast to int64_t within range.
    if (!(rounded > -static_cast<double>(kMaxMillis) && rounded < static_cast<double>(kMaxMillis)))
        throw ArgumentOutOfRangeException("value", "Value to add was out of range.");
    return start.AddTicks(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}
} // namespace

DateTime DateTime::AddMilliseconds(double value) const
{
    return AddScaled(*this, value, 1.0);
}

DateTime DateTime::AddSeconds(double value) const
{
    return AddScaled(*this, value, 1000.0);
}

DateTime DateTime::AddMinutes(double value) const
{
    return AddScaled(*this, value, 60000.0);
}

DateTime DateTime::AddHours(double value) const
{
    return AddScaled(*this, value, 3600000.0);
}

DateTime DateTime::AddDays(double value) const
{
    // A day is a fixed 24 hours on the stored ticks, so a zone change in between does not shift
    // the time of day.
    return AddScaled(*this, value, 86400000.0);
}

DateTime DateTime::AddMonths(int32_t months) const
{
    if (months < -120000 || months > 120000)
        throw ArgumentOutOfRangeException("months", "Months value must be between +/-120000.");
    Civil c = ToCivil(m_ticks);
    // Months counted from January of the starting year. The limit above keeps this sum far from
    // overflow.
    int32_t index = c.month - 1 + months;
    int32_t year = c.year;
    int32_t month = 0;
    if (index >= 0) {
        month = index % 12 + 1;
        year += index / 12;
    } else {
        // From January, one month back gives index -1: month 12 + 0 = 12 and year + (-12 / 12),
        // last December. Index -12 gives 12 - 11 = 1 and also one year back, since -23 / 12 is -1.
        month = 12 + (index + 1) % 12;
        year += (index - 11) / 12;
    }
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("months", kUnrepresentable);
    // Falls back to the month's last day, so 31 January plus one month is 28 or 29 February, and
    // going back a month does not restore the 31st.
    int32_t day = c.day < DaysInMonth(year, month) ? c.day : DaysInMonth(year, month);
    return DateTime(DateToTicks(year, month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind, true);
}

DateTime DateTime::AddYears(int32_t years) const
{
    if (years < -10000 || years > 10000)
        throw ArgumentOutOfRangeException("years", "Years value must be between +/-10000.");
    Civil c = ToCivil(m_ticks);
    int32_t year = c.year + years;
    if (year < 1 || year > 9999)
        throw ArgumentOutOfRangeException("years", kUnrepresentable);
    // 29 February 2024 plus one year becomes 28 February 2025.
    int32_t day = c.day < DaysInMonth(year, c.month) ? c.day : DaysInMonth(year, c.month);
    return DateTime(DateToTicks(year, c.month, day) + m_ticks % TimeSpan::TicksPerDay, m_kind, true);
}

DateTime DateTime::Subtract(TimeSpan value) const
{
    int64_t ticks = value.Ticks();
    // Tests the span without negating it, as the smallest int64_t has no positive counterpart.
    if (ticks < m_ticks - MaxTicks || ticks > m_ticks - MinTicks)
        throw ArgumentOutOfRangeException("value", kUnrepresentable);
    return DateTime(m_ticks - ticks, m_kind, true);
}

DateTime DateTime::operator+(TimeSpan value) const
{
    int64_t ticks = value.Ticks();
    if (ticks > MaxTicks - m_ticks || ticks < MinTicks - m_ticks)
        throw ArgumentOutOfRangeException("t", kUnrepresentable);
    return DateTime(m_ticks + ticks, m_kind, true);
}

DateTime DateTime::operator-(TimeSpan value) const
{
    int64_t ticks = value.Ticks();
    if (ticks < m_ticks - MaxTicks || ticks > m_ticks - MinTicks)
        throw ArgumentOutOfRangeException("t", kUnrepresentable);
    return DateTime(m_ticks - ticks, m_kind, true);
}

DateTime DateTime::ToLocalTime() const
{
    // A value of any kind but Local is read as UTC here, while ToUniversalTime() reads any kind
    // but Utc as local.
    if (m_kind == DateTimeKind::Local)
        return *this;
    return DateTime(Clamp(m_ticks + OffsetAtUtc(m_ticks)), DateTimeKind::Local, true);
}

DateTime DateTime::ToUniversalTime() const
{
    if (m_kind == DateTimeKind::Utc)
        return *this;
    return DateTime(Clamp(m_ticks - OffsetAtLocal(m_ticks)), DateTimeKind::Utc, true);
}

namespace {

// Layout of the binary form: bit 63 marks a local time, the kind starts at bit 62, and the low 62
// bits hold the ticks. The ceiling is 2^62, one above the largest tick field.
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;
constexpr int kKindShift = 62;

} // namespace

// A local time is saved as its UTC instant, so reading it under another zone gives that zone's
// clock time for the same moment. Other kinds keep their ticks unchanged.
int64_t DateTime::ToBinary() const
{
    if (m_kind == DateTimeKind::Local) {
        // A UTC instant before year 1 wraps below the ceiling, as FromBinary expects.
        int64_t ticks = m_ticks - OffsetAtLocal(m_ticks);
        if (ticks < 0)
            ticks += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMask);
    }
    return static_cast<int64_t>(static_cast<uint64_t>(m_ticks) | (static_cast<uint64_t>(m_kind) << kKindShift));
}

DateTime DateTime::FromBinary(int64_t dateData)
{
    const uint64_t bits = static_cast<uint64_t>(dateData);
    if ((bits & kLocalMask) != 0) {
        int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
        // A field within one day of the ceiling is a wrapped negative instant: 2^62 - 1 turns back
        // into -1.
        if (ticks > kTicksCeiling - TimeSpan::TicksPerDay)
            ticks -= kTicksCeiling;
        ticks += OffsetAtUtc(Clamp(ticks));
        // Still negative when the reader's offset is too small to reach year 1. Adding a day keeps
        // the time of day: -1 hour becomes 23:00 on the first day.
        if (ticks < 0)
            ticks += TimeSpan::TicksPerDay;
        if (ticks < MinTicks || ticks > MaxTicks)
            throw ArgumentException(kBadBinary, "dateData");
        return DateTime(ticks, DateTimeKind::Local, true);
    }
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // The mask leaves no negative value, so only the upper limit needs a test.
    if (ticks > MaxTicks)
        throw ArgumentException(kBadBinary, "dateData");
    const auto kind = static_cast<DateTimeKind>((bits >> kKindShift) & 1U);
    return DateTime(ticks, kind, true);
}

std::string DateTime::ToString() const
{
    return DateTimeFormat::Format(*this, "G", Culture::Current());
}

std::string DateTime::ToString(std::string_view format, const Culture& culture) const
{
    return DateTimeFormat::Format(*this, format, culture);
}

DateTime DateTime::Parse(std::string_view text)
{
    return Parse(text, Culture::Current());
}

DateTime DateTime::Parse(std::string_view text, const Culture& culture)
{
    if (std::optional<DateTime> parsed = DateTimeParse::Parse(text, culture))
        return *parsed;
    ThrowNotRecognised(text);
}

bool DateTime::TryParse(std::string_view text, DateTime& result)
{
    return TryParse(text, Culture::Current(), result);
}

// On failure result keeps its earlier value, so callers must look at the return value first.
bool DateTime::TryParse(std::string_view text, const Culture& culture, DateTime& result)
{
    std::optional<DateTime> parsed = DateTimeParse::Parse(text, culture);
    if (parsed)
        result = *parsed;
    return parsed.has_value();
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture)
{
    if (std::optional<DateTime> parsed = DateTimeParse::ParseExact(text, format, culture))
        return *parsed;
    ThrowNotRecognised(text);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, const Culture& culture, DateTime& result)
{
    std::optional<DateTime> parsed;
    // ParseExact() lets a FormatException from the parser through, but here it counts as failure.
    // Other exception types still reach the caller.
    try {
        parsed = DateTimeParse::ParseExact(text, format, culture);
    } catch (const FormatException&) {
        return false;
    }
    if (parsed)
        result = *parsed;
    return parsed.has_value();
}

std::string FormatValue(const DateTime& value, std::string_view spec, const Culture& culture)
{
    // An empty spec means "G", the same form that ToString() without arguments uses.
    return DateTimeFormat::Format(value, spec.empty() ? std::string_view("G") : spec, culture);
}

} // namespace base
