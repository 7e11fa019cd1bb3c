/*
 * Pins the text that DateTime::ToString and the composite formatter produce for standard, custom
 * and zone-aware formats. One shared sample with seven fractional digits runs through tables of
 * format, culture and expected text. Zone tests install a time zone for the length of a scope, and
 * the default-culture test does the same with the current culture, so those results depend on the
 * scope alive at the time of the call.
 */
#include "platform/base/DateTimeFormat.h"

#include "platform/base/CompositeFormat.h"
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
using base::TimeSpan;
using testing_zone::TimeZoneScope;

// Monday 2024-05-06 07:08:09.1234567
const DateTime kMorning = DateTime(2024, 5, 6, 7, 8, 9).AddTicks(1234567);

// A single-letter format selects a whole pattern from the culture, so "d" gives "5/6/2024" in
// en-US and "06.05.2024" in de-DE. The sample's one-digit day, month and hour show which patterns
// pad.
TEST(DateTimeFormat, StandardFormats_PerCulture)
{
    const Culture& inv = Culture::Invariant();
    const Culture& en = Culture::EnUS();
    const Culture& de = Culture::DeDE();
    struct Case
    {
        const Culture* culture;
        const char* format;
        const char* expected;
    } cases[] = {
        {&inv, "d", "05/06/2024"},
        {&inv, "D", "Monday, 06 May 2024"},
        {&inv, "f", "Monday, 06 May 2024 07:08"},
        {&inv, "F", "Monday, 06 May 2024 07:08:09"},
        {&inv, "g", "05/06/2024 07:08"},
        {&inv, "G", "05/06/2024 07:08:09"},
        {&inv, "M", "May 06"},
        {&inv, "Y", "2024 May"},
        {&inv, "t", "07:08"},
        {&inv, "T", "07:08:09"},
        {&en, "d", "5/6/2024"},
        {&en, "D", "Monday, May 6, 2024"},
        {&en, "f", "Monday, May 6, 2024 7:08 AM"},
        {&en, "F", "Monday, May 6, 2024 7:08:09 AM"},
        {&en, "g", "5/6/2024 7:08 AM"},
        {&en, "G", "5/6/2024 7:08:09 AM"},
        {&en, "m", "May 6"},
        {&en, "y", "May 2024"},
        {&en, "t", "7:08 AM"},
        {&en, "T", "7:08:09 AM"},
        {&de, "d", "06.05.2024"},
        {&de, "D", "Montag, 6. Mai 2024"},
        {&de, "f", "Montag, 6. Mai 2024 07:08"},
        {&de, "F", "Montag, 6. Mai 2024 07:08:09"},
        {&de, "g", "06.05.2024 07:08"},
        {&de, "G", "06.05.2024 07:08:09"},
        {&de, "M", "6. Mai"},
        {&de, "Y", "Mai 2024"},
        {&de, "t", "07:08"},
        {&de, "T", "07:08:09"},
        // The fixed forms ignore the culture.
        {&de, "s", "2024-05-06T07:08:09"},
        {&de, "u", "2024-05-06 07:08:09Z"},
        {&de, "r", "Mon, 06 May 2024 07:08:09 GMT"},
        {&de, "R", "Mon, 06 May 2024 07:08:09 GMT"},
        {&de, "o", "2024-05-06T07:08:09.1234567"},
        {&en, "O", "2024-05-06T07:08:09.1234567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.culture->name + " " + c.format);
        EXPECT_EQ(kMorning.ToString(c.format, *c.culture), c.expected);
    }
}

// Hours read as their remainder by 12, with 0 written as 12: 15 becomes 3, while 0 and 12 differ
// only by AM and PM.
TEST(DateTimeFormat, TwelveHourClock_MidnightAndNoonReadTwelve)
{
    const Culture& en = Culture::EnUS();
    EXPECT_EQ(DateTime(2024, 12, 25, 15, 4, 5).ToString("G", en), "12/25/2024 3:04:05 PM");
    EXPECT_EQ(DateTime(2024, 12, 25, 0, 0, 0).ToString("T", en), "12:00:00 AM");
    EXPECT_EQ(DateTime(2024, 12, 25, 12, 0, 0).ToString("T", en), "12:00:00 PM");
    // A single t writes just the first letter of the designator.
    EXPECT_EQ(DateTime(2024, 12, 25, 15, 4, 5).ToString("h t", en), "3 P");
    // A culture without designators writes none.
    EXPECT_EQ(DateTime(2024, 12, 25, 15, 4, 5).ToString("h:mm tt", Culture::DeDE()), "3:04 ");
}

// The number of letters sets the width: year 2009 is 9 for y, 09 for yy and 02009 for yyyyy.
// Lowercase f keeps trailing zeros and uppercase F drops them, so 1200000 ticks read 1200000 and
// 12. A leading % makes a lone letter a custom format; without it "d" would be the short date.
TEST(DateTimeFormat, CustomFormats)
{
    const Culture& inv = Culture::Invariant();
    const Culture& de = Culture::DeDE();
    const DateTime wholeSecond(2009, 3, 1, 18, 5, 7);
    struct Case
    {
        DateTime value;
        const char* format;
        const Culture* culture;
        const char* expected;
    } cases[] = {
        {kMorning, "yyyy-MM-dd HH:mm:ss", &inv, "2024-05-06 07:08:09"},
        {kMorning, "MM/dd/yyyy HH:mm:ss", &inv, "05/06/2024 07:08:09"},
        {kMorning, "MM/dd/yyyy HH:mm:ss", &de, "05.06.2024 07:08:09"}, // '/' is the culture's date separator
        {kMorning, "yyyyMMddHHmmss", &inv, "20240506070809"},
        {wholeSecond, "y yy yyy yyyy yyyyy", &inv, "9 09 2009 2009 02009"},
        {wholeSecond, "%d|%M|%h|%H|%m|%s", &inv, "1|3|6|18|5|7"},
        {wholeSecond, "ddd dddd MMM MMMM", &inv, "Sun Sunday Mar March"},
        {wholeSecond, "ddd dddd MMM MMMM", &de, "So Sonntag M\xC3\xA4r M\xC3\xA4rz"},
        {wholeSecond, "hh tt", &inv, "06 PM"},
        {kMorning, "f ff fff ffffff fffffff", &inv, "1 12 123 123456 1234567"},
        {DateTime(2024, 1, 1).AddTicks(1200000), "FFFFFFF|fffffff", &inv, "12|1200000"},
        {wholeSecond, "ss.FFF", &inv, "07"}, // no digits, no point
        {wholeSecond, "ss,FFF", &inv, "07,"},
        {wholeSecond, "'yyyy' \"MM\" \\d \\\\", &inv, "yyyy MM d \\"},
        {wholeSecond, "'it''s'", &inv, "its"},
        {wholeSecond, "HH:mm 'Uhr'", &de, "18:05 Uhr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format, *c.culture), c.expected);
    }
}

// The offset follows the value's own date: a local day in May prints -04:00 and one in January
// -05:00.
TEST(DateTimeFormat, ZoneSpecifiers_DependOnKind)
{
    TimeZoneScope zone(testing_zone::kWestern);
    const Culture& inv = Culture::Invariant();
    // SpecifyKind only relabels. The clock reading stays 07:08:09 in both values, so their "o"
    // texts differ in the zone part alone.
    const DateTime local = DateTime::SpecifyKind(kMorning, DateTimeKind::Local);
    const DateTime utc = DateTime::SpecifyKind(kMorning, DateTimeKind::Utc);
    EXPECT_EQ(local.ToString("o", inv), "2024-05-06T07:08:09.1234567-04:00");
    EXPECT_EQ(utc.ToString("o", inv), "2024-05-06T07:08:09.1234567Z");
    EXPECT_EQ(kMorning.ToString("o", inv), "2024-05-06T07:08:09.1234567");
    EXPECT_EQ(local.ToString("z|zz|zzz", inv), "-4|-04|-04:00");
    EXPECT_EQ(DateTime(2024, 1, 6, 0, 0, 0, DateTimeKind::Local).ToString("zzz", inv), "-05:00");
    EXPECT_EQ(kMorning.ToString("zzz", inv), "-04:00"); // unspecified: the local zone
    EXPECT_EQ(utc.ToString("z|zzz|K", inv), "+0|+00:00|Z");
    {
        // The offset is worked out when the text is written, not when the value is made, so the
        // same local value now prints +02:00.
        TimeZoneScope central(testing_zone::kCentral);
        EXPECT_EQ(local.ToString("%K", inv), "+02:00");
    }
    // "u" and "r" write the value as it is, whatever its kind.
    EXPECT_EQ(local.ToString("u", inv), "2024-05-06 07:08:09Z");
    // Unlike "u", "U" converts to UTC first: 07:08:09 at -04:00 becomes 11:08:09. This also relies
    // on the western zone being back after the inner scope.
    EXPECT_EQ(local.ToString("U", Culture::EnUS()), "Monday, May 6, 2024 11:08:09 AM");
}

TEST(DateTimeFormat, BadFormats_ThrowFormatException)
{
    // Covers unknown single letters, unclosed quotes, an escape or % with nothing to act on, and
    // eight fraction letters where ticks give only seven decimal places.
    for (const char* format : {"Q", "e", "'open", "\"open", "yyyy\\", "%", "%%", "ffffffff", "FFFFFFFF"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW((void)kMorning.ToString(format, Culture::Invariant()), base::FormatException);
    }
}

TEST(DateTimeFormat, DefaultsAndHook_UseGeneralFormat)
{
    {
        base::CultureScope culture(Culture::DeDE());
        EXPECT_EQ(kMorning.ToString(), "06.05.2024 07:08:09");
        EXPECT_EQ(kMorning.ToString("d"), "06.05.2024");
    }
    {
        base::CultureScope culture(Culture::EnUS());
        EXPECT_EQ(kMorning.ToString(), "5/6/2024 7:08:09 AM");
    }
    // The unqualified call finds FormatValue through the namespace of its DateTime argument.
    EXPECT_EQ(FormatValue(kMorning, "", Culture::Invariant()), "05/06/2024 07:08:09");
    EXPECT_EQ(FormatValue(kMorning, "yyyy-MM-dd", Culture::DeDE()), "2024-05-06");
    // The slash in the first item turns into the German dot, and the bare {0} falls back to the
    // general format. The escaped colon is a literal in the TimeSpan format.
    EXPECT_EQ(base::Format(Culture::DeDE(), "{0:dd/MM} {0} {1:hh\\:mm}", kMorning, TimeSpan(0, 2, 3, 0)),
              "06.05 06.05.2024 07:08:09 02:03");
    // The en-US pattern leaves day and month unpadded but still writes year 1 with four digits.
    EXPECT_EQ(DateTime::MinValue.ToString("G", Culture::EnUS()), "1/1/0001 12:00:00 AM");
    EXPECT_EQ(DateTime::MaxValue.ToString("o", Culture::Invariant()), "9999-12-31T23:59:59.9999999");
}

} // namespace
