/*
 * Steps the engine loop with chosen frame lengths and checks the clocks against worked values,
 * both from outside and from within component callbacks. Each case resets the loop and creates a
 * new probe, so times and counts start at zero.
 */
#include "platform/engine/Time.h"

#include "EngineFixture.h"
#include "platform/base/Exceptions.h"

#include <cmath>

namespace engine::testing {
namespace {

// Records what Time reads inside its callbacks.
class TimeProbe : public MonoBehaviour
{
public:
    int fixedSteps = 0;
    bool fixedReadsFixedStep = true;
    // No frame gives a negative delta, so this value remaining means Update never ran.
    float lastUpdateDelta = -1.0f;

protected:
    void FixedUpdate() override
    {
        ++fixedSteps;
        // Inside a fixed step the ordinary clock must read as the fixed one. One mismatch keeps
        // the flag false for good.
        fixedReadsFixedStep = fixedReadsFixedStep && Time::deltaTime() == Time::fixedDeltaTime() &&
                              Time::time() == Time::fixedTime() && Time::inFixedTimeStep();
    }
    void Update() override { lastUpdateDelta = Time::deltaTime(); }
};

class TimeTest : public EngineTest
{
};

TEST_F(TimeTest, Frames_AdvanceScaledAndUnscaledTimeAndFixedSteps)
{
    struct Case
    {
        const char* name;
        float scale;
        double dt;
        int frames;
        double time;
        double unscaledTime;
        int fixedSteps;
    };
    // With a fixed step of 0.02, four frames of 0.05 make 0.2 seconds and 10 steps, or 20 at
    // double speed. The 2.0 second frame is cut to 0.3333333, which holds 16 whole steps.
    const Case cases[] = {
        {"real speed", 1.0f, 0.05, 4, 0.2, 0.2, 10},
        {"double speed", 2.0f, 0.05, 4, 0.4, 0.2, 20},
        {"frozen: scaled time and fixed steps stop", 0.0f, 0.05, 4, 0.0, 0.2, 0},
        {"a long frame counts as maximumDeltaTime", 1.0f, 2.0, 1, 0.3333333, 0.3333333, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loop::Reset();
        auto* probe = GameObject::Create("probe")->AddComponent<TimeProbe>();
        Time::SetTimeScale(c.scale);
        Step(c.frames, c.dt);
        EXPECT_NEAR(Time::timeAsDouble(), c.time, 1e-6);
        EXPECT_NEAR(Time::unscaledTimeAsDouble(), c.unscaledTime, 1e-6);
        // Real time is neither scaled nor cut: the long frame counts here as its full 2 seconds.
        EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), c.dt * c.frames, 1e-9);
        EXPECT_EQ(probe->fixedSteps, c.fixedSteps);
        EXPECT_TRUE(probe->fixedReadsFixedStep);
        EXPECT_NEAR(probe->lastUpdateDelta, std::min(c.dt, 0.3333333) * c.scale, 1e-6);
        EXPECT_EQ(Time::frameCount(), c.frames);
        EXPECT_FALSE(Time::inFixedTimeStep());
    }
}

TEST_F(TimeTest, Settings_RejectValuesOutOfRange)
{
    EXPECT_THROW(Time::SetTimeScale(-1.0f), base::ArgumentOutOfRangeException);
    // NaN compares false with everything, so a plain test for a negative value would let it
    // through.
    EXPECT_THROW(Time::SetTimeScale(std::nanf("")), base::ArgumentOutOfRangeException);
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), base::ArgumentOutOfRangeException);
    // A rejected value must leave the setting as it was, here at its default.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(Time::maximumDeltaTime(), 0.3333333f);
}

} // namespace
} // namespace engine::testing
