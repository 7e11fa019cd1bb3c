#pragma once
// The game's small number helpers: count-down texts, percent rolls, distances and clamps.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Tools {

class MathTools
{
public:
    MathTools() = delete;

    // The count-down text of time seconds: "dd:hh:mm:ss" with openHours and openDays, "hh:mm:ss" (hours
    // within the day) with openHours alone, otherwise "mm:ss" (minutes within the hour). Each part takes
    // at least two digits; days more from ten days on. A negative time counts as 0.
    static std::string GetDownTimeStr(int64_t time, bool openHours, bool openDays);

    // True when value is at least a uniform draw from 1 to 99, from a new clock-seeded generator.
    static bool ProbabilityCanHappen(int32_t value);
    // The index at which the running total of the percentages first reaches a uniform draw from 1 to 99
    // (a new clock-seeded generator); -1 when the list is empty, does not add up to exactly 100, or no
    // total reaches the draw.
    static int32_t RandomByProbability(std::span<const float> probability);
    // The same with the draw given.
    static int32_t RandomByProbability(std::span<const float> probability, int32_t draw);

    // The straight-line distance between (x0, y0) and (x1, y1); the z difference counts only when both z0
    // and z1 are given.
    static float Calculate(float x0, float y0, std::optional<float> z0, float x1, float y1, std::optional<float> z1);

    static int32_t Max(int32_t a, int32_t b) noexcept { return a > b ? a : b; }
    static float Max(float a, float b) noexcept { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) noexcept { return a < b ? a : b; }
    static float Min(float a, float b) noexcept { return a < b ? a : b; }

    // value held between the smaller and the larger of f1 and f2, whatever their order.
    static float Clamp(float value, float f1, float f2) noexcept;
    static int32_t Clamp(int32_t value, int32_t f1, int32_t f2) noexcept;
    // smaller bound <= value < larger bound.
    static bool IsClamp(float value, float f1, float f2) noexcept;
    // smaller bound <= value <= larger bound.
    static bool ClampIn(float value, float f1, float f2) noexcept;

    // startValue + (endValue - startValue) * duration, unclamped.
    static float FloatLerp(float startValue, float endValue, float duration) noexcept;
    // Where value, held between the bounds, lies from Min (0) to Max (1); 0 when the bounds are equal.
    static float FloatLerp01(float Min, float Max, float value) noexcept;
};

} // namespace Tools
