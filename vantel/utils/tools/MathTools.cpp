/*
 * Turns second counts into clock text, rolls percentages, measures distances, and bounds or
 * interpolates numbers. Nothing is kept between calls. Both percent rolls take their draw from one
 * helper, and the list roll hands it to an overload with the draw as a parameter, so a known draw
 * gives a repeatable index.
 */
#include "vantel/utils/tools/MathTools.h"

#include "platform/engine/math/SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace Tools {

namespace {

// Two digits at least: a "0" in front of 0 to 9.
std::string TwoDigits(int64_t value)
{
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

int32_t DrawPercent()
{
    engine::SeededRandom random;
    return random.Next(1, 100);
}

} // namespace

std::string MathTools::GetDownTimeStr(int64_t time, bool openHours, bool openDays)
{
    // An expired count-down shows zeros rather than negative parts.
    const int64_t t = std::max<int64_t>(time, 0);
    const int64_t days = t / 86400;
    const std::string hours = TwoDigits((t / 3600) % 24);
    const std::string minutes = TwoDigits((t / 60) % 60);
    const std::string seconds = TwoDigits(t % 60);
    if (!openHours) {
        return minutes + ":" + seconds;
    }
    // Hours are already reduced modulo 24, so whole days drop out here: 93784 seconds give
    // "02:03:04", against "01:02:03:04" with days shown.
    if (!openDays) {
        return hours + ":" + minutes + ":" + seconds;
    }
    const std::string dayText = (t <= 863999 ? "0" : "") + std::to_string(days);
    return dayText + ":" + hours + ":" + minutes + ":" + seconds;
}

bool MathTools::ProbabilityCanHappen(int32_t value)
{
    // A value of 0 or less never succeeds, since the draw starts at 1.
    return value >= DrawPercent();
}

int32_t MathTools::RandomByProbability(std::span<const float> probability)
{
    return RandomByProbability(probability, DrawPercent());
}

int32_t MathTools::RandomByProbability(std::span<const float> probability, int32_t draw)
{
    if (probability.empty()) {
        return -1;
    }
    float sum = 0.0f;
    for (float p : probability) {
        sum += p;
    }
    // The float sum must be exactly 100, so three shares of 33.3 are refused.
    if (sum != 100.0f) {
        return -1;
    }
    float total = 0.0f;
    for (std::size_t i = 0; i < probability.size(); ++i) {
        total += probability[i];
        // Shares 20, 30 and 50 with draw 45 run to 20, then 50, and return index 1. A zero share
        // adds nothing, so a draw of 1 or more never lands on it.
        if (total >= static_cast<float>(draw)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

float MathTools::Calculate(float x0, float y0, std::optional<float> z0, float x1, float y1, std::optional<float> z1)
{
    const float dx = x0 - x1;
    const float dy = y0 - y1;
    const float dz = z0 && z1 ? *z0 - *z1 : 0.0f;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float MathTools::Clamp(float value, float f1, float f2) noexcept
{
    const float low = f1 < f2 ? f1 : f2;
    const float high = f1 < f2 ? f2 : f1;
    return value < low ? low : (value > high ? high : value);
}

int32_t MathTools::Clamp(int32_t value, int32_t f1, int32_t f2) noexcept
{
    const int32_t low = f1 < f2 ? f1 : f2;
    const int32_t high = f1 < f2 ? f2 : f1;
    return value < low ? low : (value > high ? high : value);
}

bool MathTools::IsClamp(float value, float f1, float f2) noexcept
{
    // The larger bound is left out, so equal bounds match no value.
    const float low = f1 < f2 ? f1 : f2;
    const float high = f1 < f2 ? f2 : f1;
    return low <= value && value < high;
}

bool MathTools::ClampIn(float value, float f1, float f2) noexcept
{
    const float low = f1 < f2 ? f1 : f2;
    const float high = f1 < f2 ? f2 : f1;
    return low <= value && value <= high;
}

float MathTools::FloatLerp(float startValue, float endValue, float duration) noexcept
{
    return startValue + (endValue - startValue) * duration;
}

float MathTools::FloatLerp01(float Min, float Max, float value) noexcept
{
    // Equal bounds would otherwise divide zero by zero below.
    if (Max == Min) {
        return 0.0f;
    }
    // Reversed bounds work too: Min 10, Max 0 and value 2.5 give -7.5 / -10 = 0.75.
    return (Clamp(value, Min, Max) - Min) / (Max - Min);
}

} // namespace Tools
