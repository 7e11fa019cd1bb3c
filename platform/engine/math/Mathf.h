#pragma once
// Scalar float math in single precision. Rounding sends halves to the even neighbour and every
// float-to-int conversion goes through CastToInt, which saturates instead of being undefined.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

namespace engine {

class Mathf
{
public:
    Mathf() = delete;

    static constexpr float PI = 3.14159265358979f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive (denormal) float.
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Deg2Rad = 0.017453292f;
    static constexpr float Rad2Deg = 57.29578f;

    // Truncates toward zero; NaN gives 0 and values outside the int32 range give its nearest end.
    static constexpr std::int32_t CastToInt(float f)
    {
        if (f != f) {
            return 0;
        }
        if (f >= 2147483648.0f) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (f <= -2147483648.0f) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(f);
    }
    // The same for doubles, so that a double is never narrowed to float before the cut.
    static constexpr std::int32_t CastToInt(double d)
    {
        if (d != d) {
            return 0;
        }
        if (d >= 2147483647.0) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (d <= -2147483648.0) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<std::int32_t>(d);
    }

    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    // Natural logarithm.
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float p) { return std::log(f) / std::log(p); }
    static float Log10(float f) { return std::log10(f); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
    // Abs of int32 min has no int32 answer; it saturates to int32 max.
    static constexpr std::int32_t Abs(std::int32_t value)
    {
        if (value == std::numeric_limits<std::int32_t>::min()) {
            return std::numeric_limits<std::int32_t>::max();
        }
        return value < 0 ? -value : value;
    }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr std::int32_t Min(std::int32_t a, std::int32_t b) { return a < b ? a : b; }
    static constexpr std::int32_t Max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
    // The smallest / largest of the values; 0 for an empty list.
    static constexpr float Min(std::span<const float> values)
    {
        return Pick(values, [](float a, float b) { return a < b; });
    }
    static constexpr float Max(std::span<const float> values)
    {
        return Pick(values, [](float a, float b) { return a > b; });
    }
    static constexpr float Min(std::initializer_list<float> values)
    {
        return Min(std::span(values.begin(), values.size()));
    }
    static constexpr float Max(std::initializer_list<float> values)
    {
        return Max(std::span(values.begin(), values.size()));
    }
    static constexpr std::int32_t Min(std::span<const std::int32_t> values)
    {
        return Pick(values, [](std::int32_t a, std::int32_t b) { return a < b; });
    }
    static constexpr std::int32_t Max(std::span<const std::int32_t> values)
    {
        return Pick(values, [](std::int32_t a, std::int32_t b) { return a > b; });
    }
    static constexpr std::int32_t Min(std::initializer_list<std::int32_t> values)
    {
        return Min(std::span(values.begin(), values.size()));
    }
    static constexpr std::int32_t Max(std::initializer_list<std::int32_t> values)
    {
        return Max(std::span(values.begin(), values.size()));
    }

    static constexpr float Clamp(float value, float min, float max)
    {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
    static constexpr std::int32_t Clamp(std::int32_t value, std::int32_t min, std::int32_t max)
    {
        if (value < min) {
            return min;
        }
        if (value > max) {
            return max;
        }
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // a + (b - a) * t with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // Lerp in degrees along the shorter way round.
    static float LerpAngle(float a, float b, float t)
    {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return a + delta * Clamp01(t);
    }
    // Moves current toward target by at most maxDelta, never past it; a negative maxDelta moves away.
    static constexpr float MoveTowards(float current, float target, float maxDelta)
    {
        if (Abs(target - current) <= maxDelta) {
            return target;
        }
        return current + Sign(target - current) * maxDelta;
    }
    // MoveTowards for degrees, taking the shorter way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta)
    {
        const float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) {
            return target;
        }
        return MoveTowards(current, current + delta, maxDelta);
    }
    // The shortest signed difference from current to target in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    // Hermite interpolation from `from` to `to`, t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped approach of target over about smoothTime seconds, speed capped at maxSpeed.
    // currentVelocity carries state between calls; deltaTime <= 0 leaves everything unchanged.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);

    // t wrapped into [0, length].
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // t bounced between 0 and length.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // 1 for zero and positive values, -1 for negative ones (and NaN).
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest whole number, halves to the even neighbour, whatever the rounding mode.
    static float Round(float f)
    {
        if (!std::isfinite(f)) {
            return f;
        }
        return f - std::remainder(f, 1.0f);
    }
    static std::int32_t FloorToInt(float f) { return CastToInt(std::floor(f)); }
    static std::int32_t CeilToInt(float f) { return CastToInt(std::ceil(f)); }
    static std::int32_t RoundToInt(float f) { return CastToInt(Round(f)); }

    // |a - b| below a millionth of the larger magnitude (or a few denormals near zero).
    static constexpr bool Approximately(float a, float b)
    {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // True for 1, 2, 4, ...; false for zero and negative values.
    static constexpr bool IsPowerOfTwo(std::int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value; 0 for value <= 0 and for values above 2^30 (no int32 answer).
    static constexpr std::int32_t NextPowerOfTwo(std::int32_t value)
    {
        if (value <= 0 || value > (1 << 30)) {
            return 0;
        }
        std::int32_t power = 1;
        while (power < value) {
            power <<= 1;
        }
        return power;
    }
    // The power of two nearest value, the larger on a tie; 0 for value <= 0.
    static constexpr std::int32_t ClosestPowerOfTwo(std::int32_t value)
    {
        if (value <= 0) {
            return 0;
        }
        if (value > (1 << 30)) {
            return 1 << 30;
        }
        const std::int32_t next = NextPowerOfTwo(value);
        const std::int32_t previous = next >> 1;
        return value - previous < next - value ? previous : next;
    }

    // Smooth 2D gradient noise in [0, 1], the same for the same point in every run.
    static float PerlinNoise(float x, float y);

private:
    template <typename T, typename Less> static constexpr T Pick(std::span<const T> values, Less better)
    {
        if (values.empty()) {
            return T{};
        }
        T best = values[0];
        for (const T value : values) {
            if (better(value, best)) {
                best = value;
            }
        }
        return best;
    }
};

} // namespace engine
