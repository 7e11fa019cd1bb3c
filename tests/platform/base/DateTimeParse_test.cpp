/*
 * Checks reading dates from text, both by recognizing the form under a culture and by following a
 * given pattern. The fixture pins the zone and the clock, because a text may leave out its date or
 * year, or carry an offset that must be turned into local time. Formatted texts are read back to
 * show that writing and reading agree, then tables cover accepted, rejected and strictly matched
 * input. Ticks and kind are compared separately where both matter, since equality of two DateTime
 * values ignores the kind.
 */
#include "platform/base/DateTimeParse.h"

#include "platform/base/ClockScope.h"
#include "platform/base/Culture.h"
#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "tests/platform/base/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using base::Culture;
using base::DateTime;
using base::DateTimeKind;
using testing_zone::TimeZoneScope;

// Every test reads in a fixed zone (UTC-4 in summer) on a fixed day, 2024-08-15 12:00 local, so that texts
// without a date or a year take known values.
class DateTimeParseTest : public ::testing::Test
{
protected:
    TimeZoneScope m_zone{testing_zone::kWestern};
    // 16:00 UTC is noon at UTC-4, far from midnight, so the UTC date and the local date are both
    // August 15.
    base::ClockScope m_clock{DateTime(2024, 8, 15, 16, 0, 0, DateTimeKind::Utc)};

    // Turns the clock reading of a UTC text into the value Parse should give: 19:08:09 on May 6
    // becomes 15:08:09 with kind Local.
    static DateTime Local(const DateTime& utc) { return DateTime::SpecifyKind(utc, DateTimeKind::Utc).ToLocalTime(); }
};

// Writes the values in three cultures and reads each text back twice: TryParse has to recognize
// the form unaided, while ParseExact gets the format letter. The hour 19 makes the en-US text rely
// on its PM; losing it would read back as 7.
TEST_F(DateTimeParseTest, EveryStandardFormat_RoundTripsInEachCulture)
{
    struct Case
    {
        const char* format;
        // Parts the format leaves out must match what the parser supplies: "M" takes the year 2024
        // from the clock, "Y" takes day 1, and "t" takes the clock's date, August 15.
        DateTime value; // holds only what the format writes
        bool statesUtc; // the text says UTC, so Parse gives the local time of that instant
    } cases[] = {
        {"d", DateTime(2024, 5, 6), false},
        {"D", DateTime(2024, 5, 6), false},
        {"f", DateTime(2024, 5, 6, 19, 8, 0), false},
        {"F", DateTime(2024, 5, 6, 19, 8, 9), false},
        {"g", DateTime(2024, 5, 6, 19, 8, 0), false},
        {"G", DateTime(2024, 5, 6, 19, 8, 9), false},
        {"M", DateTime(2024, 5, 6), false},
        {"Y", DateTime(2024, 5, 1), false},
        {"t", DateTime(2024, 8, 15, 19, 8, 0), false},
        {"T", DateTime(2024, 8, 15, 19, 8, 9), false},
        {"s", DateTime(2024, 5, 6, 19, 8, 9), false},
        {"u", DateTime(2024, 5, 6, 19, 8, 9), true},
        {"r", DateTime(2024, 5, 6, 19, 8, 9), true},
        {"o", DateTime(2024, 5, 6, 19, 8, 9).AddTicks(1234567), false},
        {"G", DateTime(1, 1, 1), false},
        {"o", DateTime::MaxValue, false},
    };
    for (const Culture* culture : {&Culture::Invariant(), &Culture::EnUS(), &Culture::DeDE()}) {
        for (const Case& c : cases) {
            std::string text = c.value.ToString(c.format, *culture);
            SCOPED_TRACE("'" + culture->name + "' " + c.format + " \"" + text + "\"");

            DateTime parsed;
            // Fatal, because the checks below need a successfully parsed value.
            ASSERT_TRUE(DateTime::TryParse(text, *culture, parsed));
            DateTime expected = c.statesUtc ? Local(c.value) : c.value;
            EXPECT_EQ(parsed.Ticks(), expected.Ticks());
            // Text that names UTC comes back as Local; text without a zone stays Unspecified.
            EXPECT_EQ(parsed.Kind(), c.statesUtc ? DateTimeKind::Local : DateTimeKind::Unspecified);

            // Read with its own format, the "Z" of "u" and the "GMT" of "r" are plain literals.
            DateTime exact = DateTime::ParseExact(text, c.format, *culture);
            EXPECT_EQ(exact.Ticks(), c.value.Ticks());
            EXPECT_EQ(exact.Kind(), DateTimeKind::Unspecified);
        }
    }
}

// Reading turns either zone suffix into local time, so a UTC original does not get its kind back,
// only its instant: 19:08:09.1234567Z is read as 15:08:09.1234567 local and converts back to the
// same UTC ticks.
TEST_F(DateTimeParseTest, RoundTripFormat_KeepsTheInstantOfEveryKind)
{
    const DateTime value = DateTime(2024, 5, 6, 19, 8, 9).AddTicks(1234567);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local}) {
        SCOPED_TRACE(static_cast<int>(kind));
        DateTime original = DateTime::SpecifyKind(value, kind);
        std::string text = original.ToString("o", Culture::Invariant());
        // The text is read under cultures other than the one it was written with, which works
        // because "o" ignores the culture.
        for (DateTime parsed :
             {DateTime::Parse(text, Culture::DeDE()), DateTime::ParseExact(text, "o", Culture::EnUS())}) {
            EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
            EXPECT_EQ(parsed.ToUniversalTime().Ticks(), original.ToUniversalTime().Ticks());
        }
    }
}

// A text with an offset is converted to the fixture's zone: 07:08-0530 is 12:38 UTC, then 08:38 at
// UTC-4, with kind Local. The January GMT case lands five hours back instead, at 02:08:09, because
// winter time applies to that date. Texts without an offset keep their reading and stay
// Unspecified.
TEST_F(DateTimeParseTest, Parse_AcceptsIsoAndOtherWrittenForms)
{
    const Culture& inv = Culture::Invariant();
    const Culture& en = Culture::EnUS();
    const Culture& de = Culture::DeDE();
    struct Case
    {
        const char* text;
        const Culture* culture;
        // An eighth fractional digit rounds to the nearest tick, so .12345675 gives 1234568 ticks.
        // Shorter fractions count from the left, so .123456 gives 1234560.
        DateTime expected;
        DateTimeKind kind;
    } cases[] = {
        {"2024-05-06 07:08:09", &inv, DateTime(2024, 5, 6, 7, 8, 9), DateTimeKind::Unspecified},
        {"2024-05-06 07:08:09", &en, DateTime(2024, 5, 6, 7, 8, 9), DateTimeKind::Unspecified},
        {"2024-05-06 07:08:09", &de, DateTime(2024, 5, 6, 7, 8, 9), DateTimeKind::Unspecified},
        {"2024-05-06T07:08:09.5Z", &inv, DateTime(2024, 5, 6, 3, 8, 9, 500), DateTimeKind::Local},
        {"2024-05-06T07:08:09+02:00", &inv, DateTime(2024, 5, 6, 1, 8, 9), DateTimeKind::Local},
        {"2024-05-06T07:08:09.123456+02:00", &inv, DateTime(2024, 5, 6, 1, 8, 9).AddTicks(1234560),
         DateTimeKind::Local},
        {"2024-05-06T07:08-0530", &inv, DateTime(2024, 5, 6, 8, 38, 0), DateTimeKind::Local},
        {"2024-01-06 07:08:09 GMT", &inv, DateTime(2024, 1, 6, 2, 8, 9), DateTimeKind::Local},
        {"2024-05-06T07:08:09.12345675", &inv, DateTime(2024, 5, 6, 7, 8, 9).AddTicks(1234568),
         DateTimeKind::Unspecified},
        {"2024/05/06", &en, DateTime(2024, 5, 6), DateTimeKind::Unspecified},
        {"2024/05/06 07:08", &de, DateTime(2024, 5, 6, 7, 8, 0), DateTimeKind::Unspecified},
        {"2024-5-6", &inv, DateTime(2024, 5, 6), DateTimeKind::Unspecified},
        {" \t2024-05-06  ", &inv, DateTime(2024, 5, 6), DateTimeKind::Unspecified},
        {"05/06/2024 07:08:09", &inv, DateTime(2024, 5, 6, 7, 8, 9), DateTimeKind::Unspecified},
        {"05/06/2024 07:08:09", &en, DateTime(2024, 5, 6, 7, 8, 9), DateTimeKind::Unspecified},
        {"monday, MAY 6, 2024", &en, DateTime(2024, 5, 6), DateTimeKind::Unspecified},
        {"Mon, May 6, 2024", &en, DateTime(2024, 5, 6), DateTimeKind::Unspecified},
        {"5/6/2024 12:30 am", &en, DateTime(2024, 5, 6, 0, 30, 0), DateTimeKind::Unspecified},
        {"5/6/2024 12:30 PM", &en, DateTime(2024, 5, 6, 12, 30, 0), DateTimeKind::Unspecified},
        {"5/6/2024 19:30", &en, DateTime(2024, 5, 6, 19, 30, 0), DateTimeKind::Unspecified},
        {"6.5.2024 7:08", &de, DateTime(2024, 5, 6, 7, 8, 0), DateTimeKind::Unspecified},
        {"Mon, 6 May 2024 07:08:09 GMT", &de, DateTime(2024, 5, 6, 3, 8, 9), DateTimeKind::Local},
        {"19:08", &de, DateTime(2024, 8, 15, 19, 8, 0), DateTimeKind::Unspecified},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.culture->name + "' " + c.text);
        DateTime parsed = DateTime::Parse(c.text, *c.culture);
        // Ticks and kind are checked apart, since comparing the two values directly would let a
        // wrong kind pass.
        EXPECT_EQ(parsed.Ticks(), c.expected.Ticks());
        EXPECT_EQ(parsed.Kind(), c.kind);
    }
}

// Covers blank text, impossible days, hours and minutes, trailing words, a weekday that
// contradicts the date, and the separators of another culture. "13:00 PM" fails because a
// designator needs a twelve-hour value, whereas "19:30" without one is accepted in the test above.
TEST_F(DateTimeParseTest, Parse_RejectsWhatIsNoDateOfThatCulture)
{
    const Culture& inv = Culture::Invariant();
    const Culture& en = Culture::EnUS();
    const Culture& de = Culture::DeDE();
    struct Case
    {
        const char* text;
        const Culture* culture;
    } cases[] = {
        {"", &inv},
        {"   ", &inv},
        {"0", &en},
        {"garbage", &en},
        {"2024-13-01", &inv},
        {"2024-02-30", &inv},
        {"2023-02-29 10:00", &inv},
        {"2024-05-06 24:00:00", &inv},
        {"2024-05-06 07:60", &inv},
        {"2024-05-06T", &inv},
        {"2024-05-06 07:08:09 later", &inv},
        {"2024-05-06T07:08:09+15:00", &inv},
        {"Tuesday, May 6, 2024", &en}, // 2024-05-06 was a Monday
        {"5/6/2024 13:00 PM", &en},
        {"May", &en},
        {"05.06.2024", &en},
        {"5/6/2024", &de},
        {"06.05.24.1", &de},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.culture->name + "' " + c.text);
        // A marker value shows that a failed TryParse leaves its output argument as it was.
        DateTime untouched(2000, 1, 1);
        EXPECT_FALSE(DateTime::TryParse(c.text, *c.culture, untouched));
        EXPECT_EQ(untouched, DateTime(2000, 1, 1));
        // The throwing form must refuse the same texts as the Try form.
        EXPECT_THROW((void)DateTime::Parse(c.text, *c.culture), base::FormatException);
    }
    // Caught by hand because the message, which quotes the rejected text, is checked too;
    // EXPECT_THROW looks only at the type.
    try {
        (void)DateTime::Parse("soon", inv);
        ADD_FAILURE() << "no exception";
    } catch (const base::FormatException& e) {
        EXPECT_EQ(e.Message(), "String 'soon' was not recognized as a valid DateTime.");
    }
}

// The overloads without a culture follow the scope: the German form is read, and the en-US form is
// refused although it would be valid under its own culture.
TEST_F(DateTimeParseTest, Parse_WithoutCulture_UsesTheCurrentOne)
{
    base::CultureScope culture(Culture::DeDE());
    EXPECT_EQ(DateTime::Parse("06.05.2024 07:08:09"), DateTime(2024, 5, 6, 7, 8, 9));
    DateTime parsed;
    EXPECT_FALSE(DateTime::TryParse("5/6/2024 7:08:09 AM", parsed));
}

// Two letters demand two digits while one letter takes one or two: MM refuses "5", but M accepts
// both "5" and "05". Spaces must match exactly, .fff wants its three digits, and .FFF lets the
// fraction be absent together with its point. Month names match regardless of letter case.
TEST_F(DateTimeParseTest, ParseExact_FollowsThePatternStrictly)
{
    const Culture& inv = Culture::Invariant();
    const Culture& en = Culture::EnUS();
    const Culture& de = Culture::DeDE();
    // Year 1 serves as the failure mark, so no case may expect that date as a real result.
    const DateTime none(1, 1, 1);
    struct Case
    {
        const char* text;
        const char* format;
        const Culture* culture;
        // Two-digit years split between 29 and 30: 29 reads as 2029, 30 as 1930. A field given
        // twice must agree, so day 06 followed by 5 fails and followed by 6 passes. An offset of
        // +02 puts midnight on May 6 at 22:00 UTC on May 5, which is 18:00 at UTC-4.
        DateTime expected; // `none`: must fail
    } cases[] = {
        {"20240506070809", "yyyyMMddHHmmss", &inv, DateTime(2024, 5, 6, 7, 8, 9)},
        {"06.05.2024", "dd/MM/yyyy", &de, DateTime(2024, 5, 6)},
        {"06/05/2024", "dd/MM/yyyy", &de, none},
        {"5/6/2024", "MM/dd/yyyy", &inv, none},
        {"5/6/2024", "M/d/yyyy", &inv, DateTime(2024, 5, 6)},
        {"05/06/2024", "M/d/yyyy", &inv, DateTime(2024, 5, 6)},
        {"2024-05-06 07:08:09", "yyyy-MM-dd HH:mm:ss", &inv, DateTime(2024, 5, 6, 7, 8, 9)},
        {"2024-05-06  07:08:09", "yyyy-MM-dd HH:mm:ss", &inv, none},
        {" 2024-05-06", "yyyy-MM-dd", &inv, none},
        {"2024-05-06 ", "yyyy-MM-dd", &inv, none},
        {"07:08:09", "HH:mm:ss.FFF", &inv, DateTime(2024, 8, 15, 7, 8, 9)},
        {"07:08:09.5", "HH:mm:ss.FFF", &inv, DateTime(2024, 8, 15, 7, 8, 9, 500)},
        {"07:08:09.5", "HH:mm:ss.fff", &inv, none},
        {"07:08:09.500", "HH:mm:ss.fff", &inv, DateTime(2024, 8, 15, 7, 8, 9, 500)},
        {"29-01-01", "yy-MM-dd", &inv, DateTime(2029, 1, 1)},
        {"30-01-01", "yy-MM-dd", &inv, DateTime(1930, 1, 1)},
        {"May 06", "M", &inv, DateTime(2024, 5, 6)},
        {"2024 may", "Y", &inv, DateTime(2024, 5, 1)},
        {"MAY 06 2024", "MMM dd yyyy", &inv, DateTime(2024, 5, 6)},
        {"Mai 06 2024", "MMMM dd yyyy", &de, DateTime(2024, 5, 6)},
        {"Mai 06 2024", "MMM dd yyyy", &de, DateTime(2024, 5, 6)},
        {"M\xC3\xA4rz 06 2024", "MMMM dd yyyy", &de, DateTime(2024, 3, 6)},
        {"Monday 2024-05-07", "dddd yyyy-MM-dd", &inv, none},
        {"12:30 AM", "hh:mm tt", &en, DateTime(2024, 8, 15, 0, 30, 0)},
        {"1:30 P", "h:mm t", &en, DateTime(2024, 8, 15, 13, 30, 0)},
        {"2024-05-06 5", "yyyy-MM-dd d", &inv, none},
        {"2024-05-06 6", "yyyy-MM-dd d", &inv, DateTime(2024, 5, 6)},
        {"'2024'", "\\'yyyy\\'", &inv, DateTime(2024, 1, 1)},
        {"at 2024", "'at' yyyy", &inv, DateTime(2024, 1, 1)},
        {"2024-05-06 +02", "yyyy-MM-dd zz", &inv, DateTime(2024, 5, 5, 18, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " \"" + c.text + "\"");
        DateTime parsed;
        // The Try form runs for both outcomes; the throwing form is called only where failure is
        // expected.
        bool ok = DateTime::TryParseExact(c.text, c.format, *c.culture, parsed);
        if (c.expected == none) {
            EXPECT_FALSE(ok);
            EXPECT_THROW((void)DateTime::ParseExact(c.text, c.format, *c.culture), base::FormatException);
        } else {
            ASSERT_TRUE(ok);
            EXPECT_EQ(parsed.Ticks(), c.expected.Ticks());
        }
    }
}

// An unusable format is reported the same way as text that does not match: ParseExact throws
// FormatException and TryParseExact returns false. "U" can be written by ToString but is refused
// here for reading.
TEST_F(DateTimeParseTest, ParseExact_BadFormat_ThrowsButTryGivesFalse)
{
    for (const char* format : {"", "Q", "U", "'open", "ffffffff"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)DateTime::ParseExact("2024", format, Culture::Invariant()), base::FormatException);
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParseExact("2024", format, Culture::Invariant(), parsed));
    }
}

} // namespace
