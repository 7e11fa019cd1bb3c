/*
 * Schedules callbacks with TimeTools and steps the engine loop by hand, so that the expected call
 * counts follow from frame lengths and frame counts alone. The first test freezes and then
 * restores the time scale to tell the scaled clock from the real one; the second counts repeated
 * calls.
 */
#include "vantel/core/tools/TimeTools.h"

#include "tests/vantel/core/CoreFixture.h"
#include "platform/engine/Time.h"

#include <any>

namespace QX::Vantel::testing {
namespace {

using TimeToolsTest = CoreTest;

TEST_F(TimeToolsTest, Delay_WaitsOnTheChosenClockThenCallsOnce)
{
    int scaled = 0;
    int unscaled = 0;
    std::any received;
    TimeTools::Delay(1.0f, [&scaled] { ++scaled; });
    TimeTools::Delay(
        1.0f, [&unscaled] { ++unscaled; }, true);
    TimeTools::Delay(1.0f, base::Action<std::any>([&received](std::any value) { received = value; }), std::any(7));
    TimeTools::Delay(0.5f, base::Action<>(), false); // nothing to call
    tasks::Task<bool> complete = TimeTools::DelayComplete(1.0f);

    engine::Time::SetTimeScale(0.0f);
    // Twelve frames of 0.1 make 1.2 seconds, past the delay of 1.0 with room for rounding in the
    // summed frame times.
    for (int i = 0; i < 12; ++i) {
        engine::Loop::Step(0.1);
    }
    EXPECT_EQ(unscaled, 1) << "real game time passed";
    EXPECT_EQ(scaled, 0) << "scaled time stood still";
    EXPECT_FALSE(complete.IsCompleted());

    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 12; ++i) {
        engine::Loop::Step(0.1);
    }
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::any_cast<int>(received), 7);
    ASSERT_TRUE(complete.IsCompleted());
    EXPECT_TRUE(complete.Result());
}

TEST_F(TimeToolsTest, Loop_CallsOncePerIntervalOfGameTimeForTheRestOfTheRun)
{
    struct Case
    {
        float interval;
        double frame;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {1.0f, 0.25, 40, 10}, // once per second
        {0.0f, 0.25, 10, 10}, // at least a frame apart
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        int calls = 0;
        // The callback holds a reference to this turn's counter, so the loop must be gone before
        // the turn ends. Forty frames of 0.25 are 10 seconds, hence 10 calls at interval 1; at
        // interval 0, ten frames give 10.
        TimeTools::Loop(c.interval, [&calls] { ++calls; });
        for (int i = 0; i < c.frames; ++i) {
            engine::Loop::Step(c.frame);
        }
        EXPECT_EQ(calls, c.expected);
        RestartEngine(); // the loop cannot be stopped otherwise
    }
}

} // namespace
} // namespace QX::Vantel::testing
