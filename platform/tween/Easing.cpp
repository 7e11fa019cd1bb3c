/*
 * Turns a loop fraction into an eased share by clamping it once and then dispatching on the ease
 * to small stateless helpers. The four-argument Evaluate does all the work; the short form calls
 * it with NaN for both parameters, and Or replaces a NaN with the default of the family that was
 * reached. The helpers lean on that clamp and do not repeat it, so a new caller must hand them t
 * within 0 to 1.
 */
#include "platform/tween/Easing.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tween {

namespace {

constexpr float kPi = engine::Mathf::PI;
constexpr float kHalfPi = kPi * 0.5f;

float Power(float t, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= t;
    }
    return r;
}

float InPower(float t, int n)
{
    return Power(t, n);
}

float OutPower(float t, int n)
{
    return 1.0f - Power(1.0f - t, n);
}

// The halves meet at 0.5 for each power used here. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125,
// and t = 0.75 gives 1 - 0.5 * 0.5 * 0.5 = 0.875, its mirror image.
float InOutPower(float t, int n)
{
    return t < 0.5f ? Power(2.0f, n - 1) * Power(t, n) : 1.0f - Power(-2.0f * t + 2.0f, n) * 0.5f;
}

float OutBounce(float t)
{
    constexpr float kScale = 7.5625f;
    constexpr float kStep = 2.75f;
    if (t < 1.0f / kStep) {
        return kScale * t * t;
    }
    if (t < 2.0f / kStep) {
        t -= 1.5f / kStep;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kStep) {
        t -= 2.25f / kStep;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kStep;
    return kScale * t * t + 0.984375f;
}

// The phase shift that makes a sine of amplitude a start from the rest value.
float ElasticShift(float amplitude, float period)
{
    // asin needs an argument no larger than 1, which is why Evaluate raises the amplitude to at
    // least 1 first. Amplitude 1 with period 0.3 gives a quarter period, 0.075.
    return period / (2.0f * kPi) * std::asin(1.0f / amplitude);
}

float InElastic(float t, float a, float p)
{
    // The ends are returned exactly because the decaying wave is not zero there: at t = 0 its
    // factor is still 2^-10, so the value would start slightly off.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = ElasticShift(a, p);
    return -(a * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * 2.0f * kPi / p));
}

float OutElastic(float t, float a, float p)
{
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}

float InOutElastic(float t, float a, float p)
{
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = ElasticShift(a, p);
    // Maps t to -1..1 so that the wave grows up to the middle and decays after it. At u = 0 the
    // sine is -1 / a, so both branches give 0.5 whatever the amplitude.
    const float u = 2.0f * t - 1.0f;
    const float wave = std::sin((u - s) * 2.0f * kPi / p);
    if (u < 0.0f) {
        return -0.5f * a * std::pow(2.0f, 10.0f * u) * wave;
    }
    return 0.5f * a * std::pow(2.0f, -10.0f * u) * wave + 1.0f;
}

float InOutBack(float t, float s)
{
    // Both halves use the same k, and it cancels at t = 0.5, where each gives 0.5; the overshoot
    // can therefore change without opening a gap.
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

// `strokes` alternating runs between 0 and 1, each shaped by stroke(fraction of the run).
template <class Stroke> float Flash(float t, float strokes, Stroke stroke)
{
    const int count = std::max(1, static_cast<int>(std::lround(strokes)));
    const float scaled = t * static_cast<float>(count);
    int index = static_cast<int>(std::floor(scaled));
    // At t = 1 the floor equals count, which would start a stroke too many. Staying on the last
    // one with fraction 1 makes it finish: two strokes end at 1 - 1 = 0. Inside the range, two
    // linear strokes at t = 0.6 give scaled 1.2, index 1, fraction 0.2 and result 0.8.
    if (index >= count) {
        index = count - 1;
    }
    const float shaped = stroke(scaled - static_cast<float>(index));
    return index % 2 == 0 ? shaped : 1.0f - shaped;
}

// NaN means "not given", so 0 remains a usable value: an overshoot of 0 turns InBack into a plain
// cubic.
float Or(float value, float fallback)
{
    return std::isnan(value) ? fallback : value;
}

} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return Evaluate(ease, t, nan, nan);
}

float Easing::Evaluate(Ease ease, float t, float amplitude, float period)
{
    t = engine::Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * kHalfPi);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // 2^-10 is not 0, so the start needs its own case; OutExpo has the same need at t = 1.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f) {
            return t;
        }
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
        const float a = std::max(1.0f, Or(amplitude, kElasticAmplitude));
        // The period is a divisor in the wave, so zero and negative values fall back to the
        // default as well.
        const float p = Or(period, kElasticPeriod) > 0.0f ? Or(period, kElasticPeriod) : kElasticPeriod;
        if (ease == Ease::InElastic) {
            return InElastic(t, a, p);
        }
        return ease == Ease::OutElastic ? OutElastic(t, a, p) : InOutElastic(t, a, p);
    }
    case Ease::InBack: {
        const float s = Or(amplitude, kBackOvershoot);
        // Dips below 0 before rising: with the default overshoot, t = 0.5 gives about 0.338 -
        // 0.425 = -0.088.
        return (s + 1.0f) * t * t * t - s * t * t;
    }
    case Ease::OutBack: {
        const float s = Or(amplitude, kBackOvershoot);
        const float u = t - 1.0f;
        return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case Ease::InOutBack:
        return InOutBack(t, Or(amplitude, kBackOvershoot));
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Two half-size bounces joined at 0.5. At t = 0.25, OutBounce(0.5) is 0.765625, so the
        // result is 0.5 * 0.234375, about 0.117.
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::Flash:
        return Flash(t, Or(amplitude, 1.0f), [](float u) { return u; });
    case Ease::InFlash:
        return Flash(t, Or(amplitude, 1.0f), [](float u) { return InPower(u, 2); });
    case Ease::OutFlash:
        return Flash(t, Or(amplitude, 1.0f), [](float u) { return OutPower(u, 2); });
    case Ease::InOutFlash:
        return Flash(t, Or(amplitude, 1.0f), [](float u) { return InOutPower(u, 2); });
    }
    // Reached only by a number that matches no enumerator, which then behaves as linear.
    return t;
}

} // namespace tween
