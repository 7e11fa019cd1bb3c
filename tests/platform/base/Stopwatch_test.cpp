/*
 * Checks elapsed-time counting against a simulated clock, so no test has to wait. The fixture
 * installs that clock, and the stopwatch sees time pass when a test calls Advance between
 * starting, stopping and reading.
 */
#include "platform/base/Stopwatch.h"

#include "platform/base/ClockScope.h"
#include "platform/base/DateTime.h"

#include <gtest/gtest.h>

namespace {

using base::ClockScope;
using base::DateTime;
using base::Stopwatch;
using base::TimeSpan;

class StopwatchTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so each one starts at this instant and no
    // advance carries over.
    ClockScope m_clock{DateTime(2024, 5, 6)};
};

TEST_F(StopwatchTest, Elapsed_CountsOnlyRunningIntervals)
{
    Stopwatch watch = Stopwatch::StartNew();
    EXPECT_TRUE(watch.IsRunning());
    m_clock.Advance(TimeSpan(0, 0, 1));
    watch.Stop();
    m_clock.Advance(TimeSpan(0, 0, 5));
    EXPECT_EQ(watch.Elapsed(), TimeSpan(0, 0, 1));
    watch.Start();
    m_clock.Advance(TimeSpan::FromMilliseconds(250));
    EXPECT_EQ(watch.Elapsed(), TimeSpan::FromMilliseconds(1250)); // read while running
    EXPECT_TRUE(watch.IsRunning());
}

TEST_F(StopwatchTest, RepeatedStartOrStop_ChangesNothing)
{
    Stopwatch watch;
    watch.Stop();
    EXPECT_FALSE(watch.IsRunning());
    watch.Start();
    m_clock.Advance(TimeSpan(0, 0, 2));
    watch.Start(); // must not restart the interval
    m_clock.Advance(TimeSpan(0, 0, 1));
    watch.Stop();
    watch.Stop();
    EXPECT_EQ(watch.Elapsed(), TimeSpan(0, 0, 3));
}

TEST_F(StopwatchTest, ResetAndRestart_ClearTheElapsedTime)
{
    Stopwatch watch = Stopwatch::StartNew();
    m_clock.Advance(TimeSpan(0, 0, 2));
    watch.Reset();
    EXPECT_FALSE(watch.IsRunning());
    // Time that passes after Reset must not count, because Reset also stops the watch.
    m_clock.Advance(TimeSpan(0, 0, 2));
    EXPECT_EQ(watch.ElapsedTicks(), 0);

    watch.Start();
    m_clock.Advance(TimeSpan(0, 0, 2));
    watch.Restart();
    EXPECT_TRUE(watch.IsRunning());
    // One tick short of 2 ms at 10,000 ticks per millisecond, so the millisecond reading must
    // truncate to 1.
    m_clock.Advance(TimeSpan(19999));
    EXPECT_EQ(watch.ElapsedTicks(), 19999);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1);
}

TEST_F(StopwatchTest, ClockSteppingBack_NeverGivesNegativeTime)
{
    Stopwatch watch = Stopwatch::StartNew();
    // The raw difference is now minus one second; the reading is held at zero, both running and
    // stopped.
    m_clock.Advance(TimeSpan(0, 0, -1));
    EXPECT_EQ(watch.ElapsedTicks(), 0);
    watch.Stop();
    EXPECT_EQ(watch.ElapsedTicks(), 0);
}

} // namespace
