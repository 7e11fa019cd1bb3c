/*
 * Checks the replaceable wall and monotonic clocks, directly through their sources and through a
 * scope object that pins both. Sources are shared by the whole process, so a test that installs
 * one has to reset it before it ends, while a scope puts back what it found. The last test swaps
 * the source while other threads read it.
 */
#include "platform/base/Clock.h"

#include "platform/base/ClockScope.h"
#include "platform/base/DateTime.h"
#include "tests/platform/base/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using base::Clock;
using base::ClockScope;
using base::DateTime;
using base::DateTimeKind;
using base::TimeSpan;

TEST(Clock, Sources_ReplaceAndResetBothReadings)
{
    Clock::SetSource([] { return int64_t{42}; });
    Clock::SetMonotonicSource([] { return int64_t{7} * TimeSpan::TicksPerSecond; });
    EXPECT_EQ(Clock::UtcNowTicks(), 42);
    // DateTime takes its reading from the same source, so replacing the source moves both.
    EXPECT_EQ(DateTime::UtcNow().Ticks(), 42);
    EXPECT_EQ(Clock::MonotonicTicks(), 7 * TimeSpan::TicksPerSecond);
    EXPECT_DOUBLE_EQ(Clock::RealtimeSinceStartup(), 7.0);
    EXPECT_TRUE(Clock::GetSource());

    Clock::ResetSource();
    Clock::ResetMonotonicSource();
    EXPECT_FALSE(Clock::GetSource());
    EXPECT_FALSE(Clock::GetMonotonicSource());
    EXPECT_GT(Clock::UtcNowTicks(), DateTime(2020, 1, 1).Ticks());
    // The fixed reading must be gone; the real monotonic value is not predictable enough to
    // compare more closely.
    EXPECT_NE(Clock::MonotonicTicks(), 7 * TimeSpan::TicksPerSecond);
}

TEST(Clock, Scope_PinsThenMovesOnlyWhenTold)
{
    ClockScope clock(DateTime(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc));
    const double startedAt = Clock::RealtimeSinceStartup();
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 6, 7, 8, 9));
    // Exact equality is intended: a pinned clock gives the same reading until it is advanced.
    EXPECT_EQ(Clock::RealtimeSinceStartup(), startedAt);

    // Advance moves both clocks, the date by 1.5 s and the monotonic reading by the same amount.
    clock.Advance(TimeSpan::FromMilliseconds(1500));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 6, 7, 8, 10, 500));
    EXPECT_DOUBLE_EQ(Clock::RealtimeSinceStartup() - startedAt, 1.5);

    // Changing the device's date does not move the monotonic clock.
    clock.SetUtcNow(DateTime(2030, 1, 1));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 1, 1));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 1));
    EXPECT_DOUBLE_EQ(Clock::RealtimeSinceStartup() - startedAt, 1.5);
}

TEST(Clock, Scope_TakesALocalTimeAsItsInstant)
{
    testing_zone::TimeZoneScope zone(testing_zone::kWestern);
    ClockScope clock(DateTime(2024, 5, 6, 3, 0, 0, DateTimeKind::Local));
    // The zone is four hours behind UTC on this date, so 03:00 local is 07:00 UTC, and Now()
    // converts it back.
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 6, 7, 0, 0));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 5, 6, 3, 0, 0));
}

TEST(Clock, Scope_Nested_RestoresWhatWasInstalledBefore)
{
    Clock::SetSource([] { return int64_t{5}; });
    {
        ClockScope outer(DateTime(2024, 1, 1));
        {
            ClockScope inner(DateTime(2025, 1, 1));
            EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 1, 1));
        }
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 1, 1));
    }
    // The outer scope must bring back the hand-set source, not the system clock.
    EXPECT_EQ(Clock::UtcNowTicks(), 5);
    Clock::ResetSource();
}

TEST(Clock, Sources_ReplacedWhileOtherThreadsRead_ReadersSeeOnlyInstalledValues)
{
    std::atomic<bool> stop{false};
    // Readers count wrong values here, and the test asserts once after they have finished.
    std::atomic<int> strays{0};
    std::atomic<int64_t> reads{0};
    // Installed before the readers start, since a system clock reading would count as a stray.
    Clock::SetSource([] { return int64_t{1}; });
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                int64_t value = Clock::UtcNowTicks();
                if (value != 1 && value != 2)
                    ++strays;
                ++reads;
            }
        });
    }
    // Keep swapping until the readers have read many times, so reads and swaps overlap.
    for (int i = 0; i < 2000 || reads.load() < 20000; ++i) {
        int64_t value = 1 + i % 2;
        Clock::SetSource([value] { return value; });
    }
    stop = true;
    // Readers must be finished before the reset below, or they could read the system time and
    // count it as a stray.
    for (std::thread& reader : readers)
        reader.join();
    Clock::ResetSource();
    EXPECT_EQ(strays.load(), 0);
}

} // namespace
