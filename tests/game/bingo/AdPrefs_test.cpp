/*
 * Checks the stored advert state: counters, the last revenue and instants saved as text. The
 * fixture's preferences are shared by the accessors under test and the direct PlayerPrefs calls,
 * so a test can plant a raw value and read it through AdPrefs, or the other way round. Tests on
 * instants replace the clock, time zone and culture through scope objects, which must stay alive
 * while the times are written and read.
 */
#include "game/bingo/AdPrefs.h"

#include "platform/base/ClockScope.h"
#include "platform/base/Culture.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "tests/platform/base/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <limits>

namespace BingoGame {
namespace {

class AdPrefsTest : public testing::GamePrefsTest
{
};

TEST_F(AdPrefsTest, Counters_CountOneEachUnderTheirOwnKeysAndSaturate)
{
    // Each row ties a stored key to its add and get functions, so a pair wired to another
    // counter's key fails: its raw value would not be 2, or its count would not start at 0.
    const struct
    {
        const char* key;
        int32_t (*add)();
        int32_t (*get)();
    } cases[] = {
        {"revardeAdShowNumber", &AdPrefs::AddRewardAdShowNumberAmount, &AdPrefs::RewardAdShowNumber},
        {"revardeAdCompleteNumber", &AdPrefs::AddRewardAdCompleteNumberAmount, &AdPrefs::RewardAdCompleteNumber},
        {"InterAdShowNumber", &AdPrefs::AddInterAdShowNumberAmount, &AdPrefs::InterdAdShowNumber},
        {"InterAdCompleteNumber", &AdPrefs::AddInterAdCompleteNumberAmount, &AdPrefs::InterdAdCompleteNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.get(), 0);
        EXPECT_EQ(c.add(), 1);
        EXPECT_EQ(c.add(), 2);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 2);
        // Plants the largest value so that one more step would overflow; the counter must stay at
        // 2147483647 and not wrap to a negative number.
        engine::PlayerPrefs::SetInt(c.key, std::numeric_limits<int32_t>::max());
        EXPECT_EQ(c.add(), std::numeric_limits<int32_t>::max());
    }
}

TEST_F(AdPrefsTest, LastInterAdTimeAndRevenue_StartAtTheirDefaultsAndKeepWhatIsSet)
{
    // With nothing stored, the time reads as MinValue and the revenue as zero.
    EXPECT_EQ(AdPrefs::LastInterAdTime(), base::DateTime::MinValue);
    EXPECT_EQ(AdPrefs::GetAdRevenue(), 0.0f);
    AdPrefs::UpdateLastInterAdTime();
    AdPrefs::SetAdRevenue(0.0125f);
    EXPECT_GT(AdPrefs::LastInterAdTime(), base::DateTime::MinValue);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(AdPrefs::LastInterAdTimer));
    EXPECT_EQ(AdPrefs::GetAdRevenue(), 0.0125f);
}

TEST_F(AdPrefsTest, Instants_KeepTheirMomentAcrossCultureAndTimeZoneChanges)
{
    base::ClockScope clock(base::DateTime(2025, 3, 9, 12, 30, 15, base::DateTimeKind::Utc));
    {
        // The inner block writes under one zone and culture, and its end drops both before the
        // reading side sets others. A text holding local time or a culture's own date order would
        // be read back as another moment.
        testing_zone::TimeZoneScope zone(testing_zone::kCentral);
        base::CultureScope culture(base::Culture::DeDE());
        AdPrefs::SetInstant(AdPrefs::insertAdProtectTime, base::DateTime::Now());
        AdPrefs::UpdateLastInterAdTime();
    }
    testing_zone::TimeZoneScope zone(testing_zone::kWestern);
    base::CultureScope culture(base::Culture::EnUS());
    // The clock moves 59 seconds between writing and reading, so the difference below must be
    // exactly 59; a zone mistake would show up as whole hours.
    clock.Advance(base::TimeSpan::FromSeconds(59));
    for (const char* key : {AdPrefs::insertAdProtectTime, AdPrefs::LastInterAdTimer}) {
        SCOPED_TRACE(key);
        const std::optional<base::DateTime> stored = AdPrefs::GetInstant(key);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ((base::DateTime::UtcNow() - stored->ToUniversalTime()).TotalSeconds(), 59.0);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(AdPrefs::LastInterAdTimer), "2025-03-09T12:30:15.0000000Z");
}

TEST_F(AdPrefsTest, GetInstant_CountsUnreadableTextsAsMissingAndPullsFutureTimesBackToNow)
{
    // With local time equal to UTC, the expected values can be written as plain clock times,
    // whichever of the two a text is in.
    testing_zone::TimeZoneScope zone("UTC0");
    base::ClockScope clock(base::DateTime(2025, 3, 9, 12, 0, 0, base::DateTimeKind::Utc));
    const struct
    {
        const char* text;
        std::optional<base::DateTime> read;
        const char* storedAfter;
    } cases[] = {
        {"not a date", std::nullopt, "not a date"},
        {"", std::nullopt, ""},
        {"0001-01-01T00:00:00.0000000", std::nullopt, "0001-01-01T00:00:00.0000000"},
        // Written in the general form by an earlier build: still read, as local time.
        {"03/09/2025 11:00:00", base::DateTime(2025, 3, 9, 11, 0, 0), "03/09/2025 11:00:00"},
        {"2025-03-09T11:59:00.0000000Z", base::DateTime(2025, 3, 9, 11, 59, 0), "2025-03-09T11:59:00.0000000Z"},
        // The clock was put back a day.
        {"2025-03-10T12:00:00.0000000Z", base::DateTime(2025, 3, 9, 12, 0, 0), "2025-03-09T12:00:00.0000000Z"},
    };
    // A text that reads as missing stays stored as it was, and so does a past time. Only the
    // future one is rewritten: noon on the 10th, read at noon on the 9th, comes back as noon on
    // the 9th and is saved so.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::PlayerPrefs::SetString(AdPrefs::LastInterAdTimer, c.text);
        const std::optional<base::DateTime> read = AdPrefs::GetInstant(AdPrefs::LastInterAdTimer);
        ASSERT_EQ(read.has_value(), c.read.has_value());
        if (read) {
            // Ticks are compared so that the check rests on the clock value alone and not on the
            // kind of the date.
            EXPECT_EQ(read->Ticks(), c.read->Ticks());
        }
        EXPECT_EQ(AdPrefs::LastInterAdTime() == base::DateTime::MinValue, !c.read.has_value());
        EXPECT_EQ(engine::PlayerPrefs::GetString(AdPrefs::LastInterAdTimer), c.storedAfter);
    }
}

} // namespace
} // namespace BingoGame
