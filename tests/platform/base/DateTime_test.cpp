/*
 * Tests the DateTime value itself: construction, calendar arithmetic, operators, zone conversion,
 * Unix times and the binary form. Error cases go through a shared helper that runs stored calls
 * and compares the exception text. Elsewhere ticks and kind are often checked separately, as
 * equality ignores the kind. Tests that depend on the zone or the present time first install a
 * scope for it. Expected values are mostly built with the constructor, so a fault there would show
 * up across the later tests as well.
 */
#include "platform/base/DateTime.h"

#include "platform/base/ClockScope.h"
#include "platform/base/Exceptions.h"
#include "tests/platform/base/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using base::DateTime;
using base::DateTimeKind;
using base::DayOfWeek;
using base::TimeSpan;
using testing_zone::TimeZoneScope;

// Holds one failing call together with its expected text. The call is stored as a function so that
// it throws inside the helper's try block, not while the table is being built.
struct OutOfRangeCase
{
    const char* name;
    std::function<void()> call;
    std::string message;
};

// Demands an ArgumentOutOfRangeException with exactly the given message. A call that returns
// normally or a differing message is recorded and the loop goes on, but an exception of an
// unrelated type leaves the helper and ends the calling test.
void ExpectOutOfRange(const std::vector<OutOfRangeCase>& cases)
{
    for (const OutOfRangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const base::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

// Bad date parts share one message and bad time parts another, neither naming a parameter, while a
// bad millisecond or tick count names its own. The century years matter: 1900 has no February 29,
// but 2000 has one, as the check after the table shows.
TEST(DateTime, Constructor_InvalidParts_ThrowWithFixedText)
{
    const std::string badDate = "Year, Month, and Day parameters describe an un-representable DateTime.";
    const std::string badTime = "Hour, Minute, and Second parameters describe an un-representable DateTime.";
    ExpectOutOfRange({
        {"29 Feb 2023", [] { DateTime(2023, 2, 29); }, badDate},
        {"29 Feb 1900", [] { DateTime(1900, 2, 29); }, badDate},
        {"31 Apr", [] { DateTime(2024, 4, 31); }, badDate},
        {"year 0", [] { DateTime(0, 1, 1); }, badDate},
        {"year 10000", [] { DateTime(10000, 1, 1); }, badDate},
        {"month 13", [] { DateTime(2024, 13, 1); }, badDate},
        {"day 0", [] { DateTime(2024, 1, 0); }, badDate},
        {"hour 24", [] { DateTime(2024, 1, 1, 24, 0, 0); }, badTime},
        {"second 60", [] { DateTime(2024, 1, 1, 0, 0, 60); }, badTime},
        {"millisecond 1000", [] { DateTime(2024, 1, 1, 0, 0, 0, 1000); },
         "Valid values are between 0 and 999, inclusive. (Parameter 'millisecond')"},
        {"ticks -1", [] { DateTime(int64_t{-1}); },
         "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks. (Parameter 'ticks')"},
    });
    EXPECT_EQ(DateTime(2024, 2, 29).Day(), 29);
    EXPECT_EQ(DateTime(2000, 2, 29).Day(), 29);
    // A millisecond holds 10000 ticks and this value stands at the first tick of the last one, so
    // it lies 9999 ticks short of the maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
}

TEST(DateTime, Calendar_EveryDayOfSeveralCenturiesRoundTrips)
{
    // Walks day by day through the first two 400-year cycles and the last four centuries, checking the day count,
    // the parts read back and the weekday; 0001-01-01 was a Monday.
    int64_t dayNumber = 0;
    // Captures dayNumber by reference, so the count runs on across months and years and checks the
    // constructor's ticks by plain counting.
    auto walk = [&](int fromYear, int toYear) {
        for (int y = fromYear; y <= toYear; ++y) {
            int dayOfYear = 0;
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d, ++dayNumber) {
                    DateTime date(y, m, d);
                    ++dayOfYear;
                    // Day 0 is a Monday and must give weekday 1, since (0 + 1) % 7 is 1; Sunday is
                    // therefore 0. One plain condition keeps the assertion macros out of the loop
                    // until something differs.
                    if (date.Ticks() != dayNumber * TimeSpan::TicksPerDay || date.Year() != y || date.Month() != m ||
                        date.Day() != d || date.DayOfYear() != dayOfYear ||
                        static_cast<int>(date.DayOfWeek()) != (dayNumber + 1) % 7) {
                        // FAIL returns from the lambda only, so the second range still runs after
                        // a mismatch in the first.
                        FAIL() << y << "-" << m << "-" << d;
                    }
                }
            }
        }
    };
    // Two 400-year cycles end with year 800; year 801 takes the walk one year into the third.
    walk(1, 801);
    // The count is set anew from the constructor because the years between are skipped.
    dayNumber = DateTime(9600, 1, 1).Ticks() / TimeSpan::TicksPerDay;
    walk(9600, 9999);
    // After December 31, 9999 the counter stands one day on, at the first tick beyond the range,
    // so MaxTicks must be one less.
    EXPECT_EQ(dayNumber * TimeSpan::TicksPerDay, DateTime::MaxTicks + 1);
}

// Fixed weekdays check the calendar against known dates instead of against a running count. Day 60
// appears twice: February 29, 2024 is 31 + 29, and March 1, 1900 is 31 + 28 + 1, as 1900 is no
// leap year.
TEST(DateTime, Calendar_KnownDates)
{
    struct Case
    {
        DateTime date;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    } cases[] = {
        {DateTime(1, 1, 1), DayOfWeek::Monday, 1},         {DateTime(1970, 1, 1), DayOfWeek::Thursday, 1},
        {DateTime(2024, 2, 29), DayOfWeek::Thursday, 60},  {DateTime(2024, 5, 8), DayOfWeek::Wednesday, 129},
        {DateTime(2024, 12, 31), DayOfWeek::Tuesday, 366}, {DateTime(1900, 3, 1), DayOfWeek::Thursday, 60},
        {DateTime(9999, 12, 31), DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.Ticks());
        EXPECT_EQ(c.date.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(c.date.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime::UnixEpochTicks, DateTime(1970, 1, 1).Ticks());
}

// Years divisible by 4 are leap years, except centuries not divisible by 400: 2024 and 2000 are,
// 1900 is not. February's length must agree with IsLeapYear.
TEST(DateTime, LeapYearsAndMonthLengths)
{
    struct Case
    {
        int year;
        bool leap;
    } years[] = {{2024, true}, {2023, false}, {1900, false}, {2000, true}, {1, false}, {4, true}, {9999, false}};
    for (const Case& c : years) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28);
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // These messages name the offending parameter, unlike the one the constructor gives for a bad
    // date.
    ExpectOutOfRange({
        {"month 0", [] { DateTime::DaysInMonth(2024, 0); },
         "Month must be between one and twelve. (Parameter 'month')"},
        {"year 0", [] { DateTime::IsLeapYear(0); }, "Year must be between 1 and 9999. (Parameter 'year')"},
    });
}

// The day is cut to the length of the target month: January 31 plus 13 months falls in February
// 2025, so it becomes 28. Negative steps have to borrow from the year: one month back from January
// 2024 is December 2023, and 13 back is December 2022.
TEST(DateTime, AddMonthsAndYears_ClampTheDayAndKeepTimeAndKind)
{
    // Day 31 forces the cut, while the uneven time and the UTC kind show whether both are carried
    // along.
    const DateTime jan31(2024, 1, 31, 13, 14, 15, DateTimeKind::Utc);
    struct Case
    {
        const char* name;
        DateTime actual;
        DateTime expected;
    } cases[] = {
        {"Jan 31 + 1 month in a leap year", jan31.AddMonths(1), DateTime(2024, 2, 29, 13, 14, 15)},
        {"Jan 31 + 13 months", jan31.AddMonths(13), DateTime(2025, 2, 28, 13, 14, 15)},
        {"Jan 31 + 3 months", jan31.AddMonths(3), DateTime(2024, 4, 30, 13, 14, 15)},
        {"Jan 31 - 1 month", jan31.AddMonths(-1), DateTime(2023, 12, 31, 13, 14, 15)},
        {"Jan 31 - 11 months", jan31.AddMonths(-11), DateTime(2023, 2, 28, 13, 14, 15)},
        {"Jan 31 - 12 months", jan31.AddMonths(-12), DateTime(2023, 1, 31, 13, 14, 15)},
        {"Jan 31 - 13 months", jan31.AddMonths(-13), DateTime(2022, 12, 31, 13, 14, 15)},
        {"Feb 29 + 1 year", DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28)},
        {"Feb 29 + 4 years", DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29)},
        {"Feb 29 - 100 years", DateTime(2000, 2, 29).AddYears(-100), DateTime(1900, 2, 28)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.Ticks(), c.expected.Ticks());
    }
    EXPECT_EQ(jan31.AddMonths(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(jan31.AddYears(1).Kind(), DateTimeKind::Utc);
}

// The amount is rounded to whole milliseconds, halves away from zero: 0.5 gives 1 and -0.5 gives
// -1. In larger units the rounding applies to the scaled amount, so 0.0001 seconds is 0.1 ms and
// adds nothing, while 1.5 days is kept in full. AddTicks does not round.
TEST(DateTime, AddDouble_RoundsToTheMillisecond)
{
    const DateTime start(2024, 5, 6);
    EXPECT_EQ((start.AddMilliseconds(0.5) - start).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((start.AddMilliseconds(-0.5) - start).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((start.AddSeconds(0.0001) - start).Ticks(), 0);
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 5, 7, 12, 0, 0));
    EXPECT_EQ(start.AddHours(-0.25), DateTime(2024, 5, 5, 23, 45, 0));
    EXPECT_EQ(start.AddMinutes(90), DateTime(2024, 5, 6, 1, 30, 0));
    EXPECT_EQ(start.AddTicks(7).Ticks(), start.Ticks() + 7);
}

// The message names the parameter of the member called: 'value' for AddTicks and AddDays, 't' for
// the operators, 'months' or 'years' for calendar steps. An enormous amount gets a different text:
// 1e12 days is 8.64e19 milliseconds, more than a signed 64-bit integer can hold. A step above
// 120000 months is refused for its size alone.
TEST(DateTime, Arithmetic_OutsideTheRange_Throws)
{
    const std::string unrepresentable = "The added or subtracted value results in an un-representable DateTime.";
    ExpectOutOfRange({
        {"max + 1 tick", [] { (void)DateTime::MaxValue.AddTicks(1); }, unrepresentable + " (Parameter 'value')"},
        {"min - 1 day", [] { (void)DateTime::MinValue.AddDays(-1); }, unrepresentable + " (Parameter 'value')"},
        {"min - span", [] { (void)(DateTime::MinValue - TimeSpan(1)); }, unrepresentable + " (Parameter 't')"},
        {"max + span", [] { (void)(DateTime::MaxValue + TimeSpan(1)); }, unrepresentable + " (Parameter 't')"},
        {"huge day count", [] { (void)DateTime::MinValue.AddDays(1e12); },
         "Value to add was out of range. (Parameter 'value')"},
        {"month past 9999", [] { (void)DateTime(9999, 12, 1).AddMonths(1); },
         unrepresentable + " (Parameter 'months')"},
        {"month limit", [] { (void)DateTime(2024, 1, 1).AddMonths(120001); },
         "Months value must be between +/-120000. (Parameter 'months')"},
        {"year before 1", [] { (void)DateTime(2024, 1, 1).AddYears(-2024); }, unrepresentable + " (Parameter 'years')"},
    });
}

TEST(DateTime, OperatorsAndParts)
{
    // The two values share a time of day but differ by two days and by kind, so the results below
    // show that subtraction and comparison work on ticks without converting between zones.
    const DateTime a(2024, 5, 6, 7, 8, 9, 123, DateTimeKind::Local);
    const DateTime b(2024, 5, 4, 7, 8, 9, 123, DateTimeKind::Utc);
    EXPECT_EQ(a - b, TimeSpan(2, 0, 0, 0));
    EXPECT_EQ(b - a, TimeSpan(-2, 0, 0, 0));
    EXPECT_EQ(b + TimeSpan(2, 0, 0, 0), a); // equality ignores the kind
    // The sum takes its kind from the DateTime operand.
    EXPECT_EQ((b + TimeSpan(2, 0, 0, 0)).Kind(), DateTimeKind::Utc);
    EXPECT_LT(b, a);
    EXPECT_NE(DateTime::SpecifyKind(a, DateTimeKind::Utc).Kind(), a.Kind());
    EXPECT_EQ(DateTime::SpecifyKind(a, DateTimeKind::Utc), a);
    EXPECT_EQ(a.Date(), DateTime(2024, 5, 6));
    // Cutting off the time keeps the kind, so a local day stays local.
    EXPECT_EQ(a.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(a.TimeOfDay(), TimeSpan(0, 7, 8, 9, 123));
    EXPECT_EQ(a.Hour(), 7);
    EXPECT_EQ(a.Minute(), 8);
    EXPECT_EQ(a.Second(), 9);
    EXPECT_EQ(a.Millisecond(), 123);
    EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime(), DateTime::MinValue);
}

// In the western zone the clock jumps from 01:59:59 to 03:00 at 07:00 UTC on March 10. In November
// both 05:30 and 06:30 UTC give 01:30, so the local ticks alone cannot tell them apart. In the
// central zone 23:30 UTC on December 31 moves into the next year.
TEST(DateTime, ToLocalTime_FollowsTheZoneAcrossDaylightChanges)
{
    struct Case
    {
        const char* zone;
        DateTime utc;
        DateTime local;
    } cases[] = {
        {testing_zone::kWestern, DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 7, 0, 0)},
        {testing_zone::kWestern, DateTime(2024, 7, 1, 2, 0, 0), DateTime(2024, 6, 30, 22, 0, 0)},
        {testing_zone::kWestern, DateTime(2024, 3, 10, 6, 59, 59), DateTime(2024, 3, 10, 1, 59, 59)},
        {testing_zone::kWestern, DateTime(2024, 3, 10, 7, 0, 0), DateTime(2024, 3, 10, 3, 0, 0)},
        {testing_zone::kWestern, DateTime(2024, 11, 3, 5, 30, 0), DateTime(2024, 11, 3, 1, 30, 0)},
        {testing_zone::kWestern, DateTime(2024, 11, 3, 6, 30, 0), DateTime(2024, 11, 3, 1, 30, 0)},
        {testing_zone::kCentral, DateTime(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 14, 0, 0)},
        {testing_zone::kCentral, DateTime(2024, 12, 31, 23, 30, 0), DateTime(2025, 1, 1, 0, 30, 0)},
        {"UTC0", DateTime(2024, 7, 1, 12, 0, 0), DateTime(2024, 7, 1, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.utc.Ticks()));
        // The scope has to exist before the conversion and is made anew for each case, since the
        // table mixes zones.
        TimeZoneScope zone(c.zone);
        DateTime local = DateTime::SpecifyKind(c.utc, DateTimeKind::Utc).ToLocalTime();
        EXPECT_EQ(local.Ticks(), c.local.Ticks());
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // An unspecified value counts as UTC on the way to local time.
        EXPECT_EQ(c.utc.ToLocalTime().Ticks(), c.local.Ticks());
        // A value already marked Local passes through unchanged instead of being shifted twice.
        EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    }
}

// A time skipped in spring is read with summer time, so 02:30 plus 4 hours is 06:30 UTC. A time
// repeated in autumn is read with winter time, so 01:30 plus 5 hours is 06:30 UTC; an instant of
// 05:30 UTC therefore does not survive a trip to local time and back.
TEST(DateTime, ToUniversalTime_SkippedAndRepeatedHoursTakeTheLaterOffset)
{
    struct Case
    {
        const char* name;
        DateTime local;
        DateTime utc;
    } cases[] = {
        {"winter", DateTime(2024, 1, 15, 7, 0, 0), DateTime(2024, 1, 15, 12, 0, 0)},
        {"summer", DateTime(2024, 6, 30, 22, 0, 0), DateTime(2024, 7, 1, 2, 0, 0)},
        {"just before the spring change", DateTime(2024, 3, 10, 1, 59, 59), DateTime(2024, 3, 10, 6, 59, 59)},
        {"in the skipped hour", DateTime(2024, 3, 10, 2, 30, 0), DateTime(2024, 3, 10, 6, 30, 0)},
        {"just after the spring change", DateTime(2024, 3, 10, 3, 0, 0), DateTime(2024, 3, 10, 7, 0, 0)},
        {"in the repeated hour", DateTime(2024, 11, 3, 1, 30, 0), DateTime(2024, 11, 3, 6, 30, 0)},
        {"after the autumn change", DateTime(2024, 11, 3, 2, 0, 0), DateTime(2024, 11, 3, 7, 0, 0)},
    };
    TimeZoneScope zone(testing_zone::kWestern);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DateTime utc = DateTime::SpecifyKind(c.local, DateTimeKind::Local).ToUniversalTime();
        EXPECT_EQ(utc.Ticks(), c.utc.Ticks());
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
        // An unspecified value counts as local on the way to UTC.
        EXPECT_EQ(c.local.ToUniversalTime().Ticks(), c.utc.Ticks());
    }
}

// West of UTC the minimum would move before year 1 and the maximum local time past year 9999. Both
// stop at the limit instead of throwing as the Add methods do.
TEST(DateTime, Conversions_ClampAtTheEndsOfTheRange)
{
    TimeZoneScope zone(testing_zone::kWestern);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc).ToLocalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local).ToUniversalTime().Ticks(),
              DateTime::MaxTicks);
}

TEST(DateTime, NowAndToday_ComeFromTheClockInTheLocalZone)
{
    TimeZoneScope zone(testing_zone::kWestern);
    // 03:00 UTC on May 6 is 23:00 on May 5 at UTC-4, so a Today taken from the UTC date would be a
    // day off.
    base::ClockScope clock(DateTime(2024, 5, 6, 3, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 6, 3, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 5, 23, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 5));
    EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    // Ninety minutes on it is 04:30 UTC and 00:30 local, which carries the local date over
    // midnight.
    clock.Advance(TimeSpan(1, 30, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 6, 0, 30, 0));
}

// The table reaches from the first to the last whole second of the range, with negative counts for
// dates before 1970.
TEST(DateTime, UnixTimes_BothDirections)
{
    struct Case
    {
        int64_t seconds;
        DateTime utc;
    } cases[] = {
        {0, DateTime(1970, 1, 1)},
        {1714979289, DateTime(2024, 5, 6, 7, 8, 9)},
        {-1, DateTime(1969, 12, 31, 23, 59, 59)},
        {-62135596800, DateTime::MinValue},
        {253402300799, DateTime(9999, 12, 31, 23, 59, 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        DateTime fromSeconds = DateTime::FromUnixTimeSeconds(c.seconds);
        EXPECT_EQ(fromSeconds.Ticks(), c.utc.Ticks());
        EXPECT_EQ(fromSeconds.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(c.seconds * 1000), fromSeconds);
        EXPECT_EQ(fromSeconds.ToUnixTimeSeconds(), c.seconds);
        EXPECT_EQ(fromSeconds.ToUnixTimeMilliseconds(), c.seconds * 1000);
    }
    // Whole units are counted down, also before 1970.
    const DateTime halfBefore(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc);
    // Half a second before the epoch belongs to second -1; integer division that truncates would
    // give 0.
    EXPECT_EQ(halfBefore.ToUnixTimeSeconds(), -1);
    EXPECT_EQ(halfBefore.ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 999, DateTimeKind::Utc).ToUnixTimeSeconds(), 1);

    // The calls lie one second below the lowest and one millisecond above the highest accepted
    // value.
    ExpectOutOfRange({
        {"seconds too small", [] { (void)DateTime::FromUnixTimeSeconds(-62135596801); },
         "Valid values are between -62135596800 and 253402300799, inclusive. (Parameter 'seconds')"},
        {"milliseconds too large", [] { (void)DateTime::FromUnixTimeMilliseconds(253402300800000); },
         "Valid values are between -62135596800000 and 253402300799999, inclusive. (Parameter "
         "'milliseconds')"},
    });
}

TEST(DateTime, UnixTimes_LocalAndUnspecifiedValuesAreLocalTime)
{
    TimeZoneScope zone(testing_zone::kWestern);
    // 03:08:09 at UTC-4 is 07:08:09 UTC, the same second as in the table of the previous test. A
    // value without a kind is taken as local here, as in ToUniversalTime.
    EXPECT_EQ(DateTime(2024, 5, 6, 3, 8, 9, DateTimeKind::Local).ToUnixTimeSeconds(), 1714979289);
    EXPECT_EQ(DateTime(2024, 5, 6, 3, 8, 9).ToUnixTimeSeconds(), 1714979289);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1714979289).ToLocalTime(), DateTime(2024, 5, 6, 3, 8, 9));
}

} // namespace

// A local time is stored as its UTC ticks with a flag, so reading it in another zone keeps the
// instant and changes the clock reading. A UTC value carries bit 62 and an unspecified one no
// flag; both keep their ticks as they are.
TEST(DateTime, Binary_KeepsTheKind_AndALocalTimeAsItsUtcInstant)
{
    TimeZoneScope zone(testing_zone::kCentral);
    const DateTime local(2024, 7, 1, 14, 0, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    EXPECT_LT(binary, 0) << "bit 63 marks a local time";
    // The mask keeps the low 62 bits and clears both kind bits. 14:00 in a zone two hours ahead
    // leaves 12:00.
    EXPECT_EQ(binary & 0x3FFFFFFFFFFFFFFFLL, DateTime(2024, 7, 1, 12, 0, 0).Ticks()) << "ticks of the UTC instant";
    EXPECT_EQ(DateTime::FromBinary(binary).Ticks(), local.Ticks());
    EXPECT_EQ(DateTime::FromBinary(binary).Kind(), DateTimeKind::Local);
    {
        TimeZoneScope western(testing_zone::kWestern);
        // The stored 12:00 UTC becomes 08:00 at UTC-4, so the ticks differ from those of the
        // original value.
        EXPECT_EQ(DateTime::FromBinary(binary).Ticks(), DateTime(2024, 7, 1, 8, 0, 0).Ticks())
            << "read back in the reader's zone";
    }

    struct Case
    {
        DateTime value;
        int64_t binary;
    } cases[] = {
        {DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc), DateTime::UnixEpochTicks | (int64_t{1} << 62)},
        {DateTime(DateTime::UnixEpochTicks), DateTime::UnixEpochTicks},
        {DateTime::MaxValue, DateTime::MaxTicks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binary);
        EXPECT_EQ(c.value.ToBinary(), c.binary);
        EXPECT_EQ(DateTime::FromBinary(c.binary).Ticks(), c.value.Ticks());
        EXPECT_EQ(DateTime::FromBinary(c.binary).Kind(), c.value.Kind());
    }
    // The first hour of year 1 in a zone east of UTC lies before year 1 in UTC: it wraps and comes back.
    const DateTime early(1, 1, 1, 0, 30, 0, DateTimeKind::Local);
    // One hour ahead of UTC, 00:30 corresponds to 23:30 on the day before the range begins, a
    // negative tick count that has to survive the packing.
    EXPECT_EQ(DateTime::FromBinary(early.ToBinary()).Ticks(), early.Ticks());
    // With neither flag bit set, a count one tick past the maximum is refused instead of being
    // wrapped.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), base::ArgumentException);
}
