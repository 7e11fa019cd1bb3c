/*
 * Keeps one process-wide clock that the loop advances and other code reads. BeginFrame adds a
 * frame's length to the running sums, then BeginFixedStep is called until it returns false, each
 * success moving fixedTime one step closer to time. While a step is open, the time and deltaTime
 * readings switch to the fixed values.
 */
#include "platform/engine/Time.h"

#include "platform/base/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct TimeState
{
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.3333333f;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

// A function-local static is built on first use, so code running during static initialisation can
// already read it.
TimeState& State()
{
    static TimeState state;
    return state;
}

// A frame's scaled time and the fixed steps' sums drift apart by rounding only; this absorbs that.
constexpr double kFixedTolerance = 1e-9;

} // namespace

float Time::deltaTime() noexcept
{
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}

float Time::unscaledDeltaTime() noexcept
{
    return static_cast<float>(State().unscaledDeltaTime);
}

float Time::timeScale() noexcept
{
    return State().timeScale;
}

void Time::SetTimeScale(float scale)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(scale >= 0.0f)) {
        throw base::ArgumentOutOfRangeException("value", "Time scale must be 0 or more.");
    }
    State().timeScale = scale;
}

float Time::fixedDeltaTime() noexcept
{
    return State().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds)
{
    if (!(seconds > 0.0f)) {
        throw base::ArgumentOutOfRangeException("value", "The fixed step must be above 0.");
    }
    State().fixedDeltaTime = seconds;
}

float Time::maximumDeltaTime() noexcept
{
    return State().maximumDeltaTime;
}

void Time::SetMaximumDeltaTime(float seconds)
{
    if (!(seconds > 0.0f)) {
        throw base::ArgumentOutOfRangeException("value", "The maximum frame time must be above 0.");
    }
    State().maximumDeltaTime = seconds;
}

float Time::time() noexcept
{
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() noexcept
{
    const TimeState& s = State();
    return s.inFixedStep ? s.fixedTime : s.time;
}

float Time::unscaledTime() noexcept
{
    return static_cast<float>(State().unscaledTime);
}

double Time::unscaledTimeAsDouble() noexcept
{
    return State().unscaledTime;
}

float Time::fixedTime() noexcept
{
    return static_cast<float>(State().fixedTime);
}

double Time::fixedTimeAsDouble() noexcept
{
    return State().fixedTime;
}

float Time::realtimeSinceStartup() noexcept
{
    return static_cast<float>(State().realtime);
}

double Time::realtimeSinceStartupAsDouble() noexcept
{
    return State().realtime;
}

int64_t Time::frameCount() noexcept
{
    return State().frameCount;
}

bool Time::inFixedTimeStep() noexcept
{
    return State().inFixedStep;
}

void Time::BeginFrame(double deltaTime) noexcept
{
    TimeState& s = State();
    // Negative, NaN and infinite lengths count as 0; a single NaN would otherwise stay in the sums
    // until Reset.
    const double raw = std::isfinite(deltaTime) ? std::max(deltaTime, 0.0) : 0.0;
    s.realtime += raw;
    // With the default limit and a time scale of 2, a 0.5 s frame adds 0.5 to realtime, about
    // 0.333 to unscaledTime and about 0.667 to time.
    s.unscaledDeltaTime = std::min(raw, static_cast<double>(s.maximumDeltaTime));
    s.deltaTime = s.unscaledDeltaTime * static_cast<double>(s.timeScale);
    s.unscaledTime += s.unscaledDeltaTime;
    s.time += s.deltaTime;
    s.inFixedStep = false;
    ++s.frameCount;
}

bool Time::BeginFixedStep() noexcept
{
    TimeState& s = State();
    const double step = static_cast<double>(s.fixedDeltaTime);
    // With a 0.02 step and time at 0.05, steps run at 0.02 and 0.04; 0.06 is too far, so the
    // remaining 0.01 waits for a later frame.
    if (s.fixedTime + step > s.time + kFixedTolerance) {
        s.inFixedStep = false;
        return false;
    }
    s.fixedTime += step;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedSteps() noexcept
{
    // Closes a step when the caller stops before BeginFixedStep has returned false; otherwise
    // deltaTime would keep reading the fixed step.
    State().inFixedStep = false;
}

void Time::Reset() noexcept
{
    // Settings such as the time scale return to their defaults too, not only the sums.
    State() = TimeState{};
}

} // namespace engine
