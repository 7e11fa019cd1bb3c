#pragma once
// The frame's time readings, written by the loop once per frame (and per fixed step). Inside a fixed
// step, deltaTime reads the fixed step and time reads fixedTime. Times are kept in double and read as
// float as the game expects; the *AsDouble readings give the full precision.

#include <cstdint>

namespace engine {

class Time
{
public:
    Time() = delete;

    // Scaled seconds since the last frame (the fixed step inside a fixed step).
    static float deltaTime() noexcept;
    // Seconds since the last frame, before the time scale; limited to maximumDeltaTime.
    static float unscaledDeltaTime() noexcept;
    // 1 is real speed, 0 freezes scaled time (and fixed steps). Throws ArgumentOutOfRangeException when
    // negative or not a number.
    static float timeScale() noexcept;
    static void SetTimeScale(float scale);
    // Length of a fixed step, 0.02 s; must be above 0 (else ArgumentOutOfRangeException).
    static float fixedDeltaTime() noexcept;
    static void SetFixedDeltaTime(float seconds);
    // The longest frame the loop accounts for, 1/3 s; longer frames count as this long.
    static float maximumDeltaTime() noexcept;
    static void SetMaximumDeltaTime(float seconds);

    // Scaled seconds since start-up (fixedTime inside a fixed step).
    static float time() noexcept;
    static double timeAsDouble() noexcept;
    static float unscaledTime() noexcept;
    static double unscaledTimeAsDouble() noexcept;
    // Scaled time of the latest fixed step.
    static float fixedTime() noexcept;
    static double fixedTimeAsDouble() noexcept;
    // Seconds of frame time handed to the loop since start-up, before any limit.
    static float realtimeSinceStartup() noexcept;
    static double realtimeSinceStartupAsDouble() noexcept;
    // Frames begun so far; 1 during the first frame.
    static int64_t frameCount() noexcept;
    static bool inFixedTimeStep() noexcept;

private:
    friend class Loop;

    // Starts a frame that lasted `deltaTime` seconds.
    static void BeginFrame(double deltaTime) noexcept;
    // Moves to the next fixed step when one is due; false when fixedTime has caught up with time.
    static bool BeginFixedStep() noexcept;
    static void EndFixedSteps() noexcept;
    static void Reset() noexcept;
};

} // namespace engine
