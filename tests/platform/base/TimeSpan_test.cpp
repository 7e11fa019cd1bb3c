/*
 * Checks a signed duration stored as a count of 100-nanosecond ticks: how it is built from
 * doubles, split into parts, formatted and parsed. Tables pair each input with an exact tick
 * count, text or error, and a shared sample with a different value in each field would expose
 * swapped fields. The largest and smallest values recur because the negative side reaches one tick
 * further than the positive. The last test joins formatting and parsing by requiring text to lead
 * back to the same ticks.
 */
#include "platform/base/TimeSpan.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using base::Culture;
using base::TimeSpan;

constexpr int64_t kMs = TimeSpan::TicksPerMillisecond;

// 1.02:03:04.5
const TimeSpan kSample(1, 2, 3, 4, 500);

TEST(TimeSpan, FromDouble_RoundsToNearestMillisecondHalfAwayFromZero)
{
    struct Case
    {
        const char* name;
        TimeSpan actual;
        int64_t expectedTicks;
    } cases[] = {
        {"ms 1.5", TimeSpan::FromMilliseconds(1.5), 2 * kMs},
        {"ms -1.5", TimeSpan::FromMilliseconds(-1.5), -2 * kMs},
        {"ms 2.5", TimeSpan::FromMilliseconds(2.5), 3 * kMs},
        {"ms 0.49", TimeSpan::FromMilliseconds(0.49), 0},
        {"s 0.0001 loses the sub-millisecond part", TimeSpan::FromSeconds(0.0001), 0},
        {"s 0.0625", TimeSpan::FromSeconds(0.0625), 63 * kMs},
        {"s -0.0625", TimeSpan::FromSeconds(-0.0625), -63 * kMs},
        {"min -2.5", TimeSpan::FromMinutes(-2.5), -150000 * kMs},
        {"h 0.25", TimeSpan::FromHours(0.25), 900000 * kMs},
        {"d 1.5", TimeSpan::FromDays(1.5), 129600000 * kMs},
        {"ticks are exact", TimeSpan::FromTicks(12345), 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual.Ticks(), c.expectedTicks);
    }
}

// Parts are not floored: minus 1.02:03:04.5 gives -1, -2, -3, -4 and -500, not -2 days with a
// positive rest. The Total methods keep the fraction instead, so 15 ticks are 0.0015 ms.
TEST(TimeSpan, Parts_TruncateTowardZeroAndCarryTheSign)
{
    TimeSpan negative = -kSample;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -500);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(-90).TotalHours(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
    EXPECT_EQ(negative.Duration(), kSample);
}

TEST(TimeSpan, Overflow_ThrowsWithFixedText)
{
    const std::string tooLong = "TimeSpan overflowed because the duration is too long.";
    struct Case
    {
        const char* name;
        // Stored as a call so that the exception is thrown inside the try block and not while the
        // table is built.
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"FromDays huge", [] { (void)TimeSpan::FromDays(1e10); }, tooLong},
        {"FromMilliseconds infinite", [] { (void)TimeSpan::FromMilliseconds(std::numeric_limits<double>::infinity()); },
         tooLong},
        {"max + 1", [] { (void)(TimeSpan::MaxValue + TimeSpan(1)); }, tooLong},
        {"min - 1", [] { (void)(TimeSpan::MinValue - TimeSpan(1)); }, tooLong},
        {"negate min", [] { (void)-TimeSpan::MinValue; },
         "Negating the minimum value of a twos complement number is invalid."},
        {"duration of min", [] { (void)TimeSpan::MinValue.Duration(); },
         "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
         "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const base::OverflowException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }

    // NaN is a bad argument, whereas infinity in the table above counts as an overflow.
    EXPECT_THROW((void)TimeSpan::FromSeconds(std::nan("")), base::ArgumentException);
    try {
        // One day more than the largest whole number of days. The constructor uses the overflow
        // text but a different exception type from the From methods.
        TimeSpan(10675200, 0, 0, 0);
        ADD_FAILURE() << "no exception";
    } catch (const base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), tooLong);
    }
    // The maximum ends in 05.4775807 seconds; 477 ms covers .4770000 of that, which leaves 5,807
    // ticks.
    EXPECT_EQ(TimeSpan(10675199, 2, 48, 5, 477).Ticks(), TimeSpan::MaxValue.Ticks() - 5807);
}

// \"g\" drops absent days and trailing zeros of the fraction, while \"G\" always writes days and
// seven digits; both take the decimal separator from the culture. In custom formats a percent sign
// marks a lone letter as custom, and literal characters need a backslash or quotes. \"F\" omits
// trailing zeros, so a whole second gives empty text.
TEST(TimeSpan, ToString_StandardAndCustomFormats)
{
    const Culture& en = Culture::EnUS();
    const Culture& de = Culture::DeDE();
    struct Case
    {
        TimeSpan value;
        const char* format; // nullptr: ToString()
        const Culture* culture;
        const char* expected;
    } cases[] = {
        {TimeSpan::Zero, nullptr, &en, "00:00:00"},
        {kSample, nullptr, &en, "1.02:03:04.5000000"},
        {-kSample, "c", &en, "-1.02:03:04.5000000"},
        {TimeSpan(1), "c", &en, "00:00:00.0000001"},
        {TimeSpan::MinValue, "c", &en, "-10675199.02:48:05.4775808"},
        {TimeSpan::MaxValue, "c", &en, "10675199.02:48:05.4775807"},
        {TimeSpan::Zero, "g", &en, "0:00:00"},
        {kSample, "g", &en, "1:2:03:04.5"},
        {kSample, "g", &de, "1:2:03:04,5"},
        {-kSample, "g", &en, "-1:2:03:04.5"},
        {TimeSpan(0, 5, 6), "g", &en, "0:05:06"},
        {TimeSpan::Zero, "G", &en, "0:00:00:00.0000000"},
        {kSample, "G", &de, "1:02:03:04,5000000"},
        {kSample, "hh\\:mm\\:ss", &en, "02:03:04"},
        {kSample, "mm\\:ss", &en, "03:04"},
        {kSample, "%d", &en, "1"},
        {kSample, "d\\.hh", &en, "1.02"},
        {kSample, "dddd", &en, "0001"},
        {kSample, "'Took 'm' min'", &en, "Took 3 min"},
        {kSample, "\"s=\"s", &en, "s=4"},
        {kSample, "fff", &en, "500"},
        {kSample, "FFF", &en, "5"},
        {TimeSpan(0, 0, 4), "%F", &en, ""},
        {-kSample, "hh\\:mm", &en, "02:03"}, // custom formats carry no sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format ? c.format : "ToString()");
        EXPECT_EQ(c.format ? c.value.ToString(c.format, *c.culture) : c.value.ToString(), c.expected);
    }
    // An empty format gives the same text as ToString() without arguments.
    EXPECT_EQ(FormatValue(kSample, "", en), "1.02:03:04.5000000");
    EXPECT_EQ(FormatValue(kSample, "hh\\:mm", en), "02:03");
}

TEST(TimeSpan, ToString_BadFormat_ThrowsFormatException)
{
    // Rejected are unknown letters, runs that are too long (eight f, though ticks have seven
    // decimals), an unclosed quote, a backslash or percent sign with nothing to act on, and a
    // colon that is not escaped.
    for (const char* format : {"x", "hhh", "ddddddddd", "ffffffff", "'open", "hh\\", "%", "%%", "hh:mm", "y"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)kSample.ToString(format, Culture::Invariant()), base::FormatException);
    }
}

// The number of fields decides their meaning: one is days, two are hours and minutes, three add
// seconds, four colon-separated fields start with days. Days may also be set off by a dot. The
// smallest value needs care, as its magnitude does not fit a positive 64-bit count.
TEST(TimeSpan, Parse_ConstantAndGeneralForms)
{
    struct Case
    {
        const char* text;
        const Culture* culture;
        TimeSpan expected;
    } cases[] = {
        {"1", &Culture::Invariant(), TimeSpan(1, 0, 0, 0)},
        {"-1", &Culture::Invariant(), TimeSpan(-1, 0, 0, 0)},
        {"01:02", &Culture::Invariant(), TimeSpan(1, 2, 0)},
        {"1:2:3", &Culture::Invariant(), TimeSpan(1, 2, 3)},
        {"  00:00:01\t", &Culture::Invariant(), TimeSpan(0, 0, 1)},
        {"1.02:03", &Culture::Invariant(), TimeSpan(1, 2, 3, 0)},
        {"1.02:03:04.5", &Culture::Invariant(), kSample},
        {"-1.02:03:04.5000000", &Culture::Invariant(), -kSample},
        {"-00:00:00.0000001", &Culture::Invariant(), TimeSpan(-1)},
        {"1:02:03:04.5", &Culture::Invariant(), kSample},
        {"1:02:03:04,5", &Culture::DeDE(), kSample},
        {"10675199.02:48:05.4775807", &Culture::Invariant(), TimeSpan::MaxValue},
        {"-10675199.02:48:05.4775808", &Culture::Invariant(), TimeSpan::MinValue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeSpan::Parse(c.text, *c.culture), c.expected);
    }
}

// Text of the wrong shape is a format error; a proper shape with a field out of range, such as 24
// hours, 60 minutes or eight decimals, is an overflow.
TEST(TimeSpan, Parse_BadText_FormatOrOverflow)
{
    struct Case
    {
        const char* text;
        bool overflow;
    } cases[] = {
        {"", false},          {"abc", false},
        {"1:", false},        {"1.5", false},
        {"1:2:3:4:5", false}, {"1::2", false},
        {"-", false},         {"1:02:03,5", false},
        {"24:00", true},      {"00:60", true},
        {"1.24:00:00", true}, {"00:00:00.12345678", true},
        {"10675200", true},   {"10675199.02:48:05.4775808", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A recognisable start value shows that a failed TryParse leaves its output alone.
        TimeSpan untouched(42);
        EXPECT_FALSE(TimeSpan::TryParse(c.text, untouched));
        EXPECT_EQ(untouched.Ticks(), 42);
        if (c.overflow) {
            EXPECT_THROW((void)TimeSpan::Parse(c.text), base::OverflowException);
        } else {
            EXPECT_THROW((void)TimeSpan::Parse(c.text), base::FormatException);
        }
    }
    try {
        (void)TimeSpan::Parse("soon");
        ADD_FAILURE() << "no exception";
    } catch (const base::FormatException& e) {
        EXPECT_EQ(e.Message(), "String 'soon' was not recognized as a valid TimeSpan.");
    }
}

TEST(TimeSpan, ToStringThenParse_GivesTheSameTicks)
{
    // The long negative value is -142.21:21:18.9012345, whose seven decimals would reveal a lost
    // tick.
    for (TimeSpan value : {TimeSpan::Zero, kSample, -kSample, TimeSpan(1), TimeSpan(-123456789012345),
                           TimeSpan::MaxValue, TimeSpan::MinValue}) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(TimeSpan::Parse(value.ToString()), value);
        for (const Culture* culture : {&Culture::Invariant(), &Culture::EnUS(), &Culture::DeDE()}) {
            // Text must be parsed with the culture that wrote it, since the German form has a
            // decimal comma.
            EXPECT_EQ(TimeSpan::Parse(value.ToString("g", *culture), *culture), value);
            EXPECT_EQ(TimeSpan::Parse(value.ToString("G", *culture), *culture), value);
        }
    }
}

} // namespace
