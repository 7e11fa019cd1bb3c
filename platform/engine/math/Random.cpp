#include "platform/engine/math/Random.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318531f;

Random::State StateFromSeed(std::int32_t seed)
{
    // Each word from the last by the classic 32-bit linear step, so no seed gives the all-zero state.
    constexpr std::uint32_t kMultiplier = 1812433253u;
    Random::State state;
    state.s0 = static_cast<std::uint32_t>(seed);
    state.s1 = state.s0 * kMultiplier + 1u;
    state.s2 = state.s1 * kMultiplier + 1u;
    state.s3 = state.s2 * kMultiplier + 1u;
    return state;
}

Random::State& SharedState()
{
    // Made on first use, so no other static's initialisation order matters.
    static Random::State state = [] {
        const auto ticks = std::chrono::system_clock::now().time_since_epoch().count() ^
                           std::chrono::steady_clock::now().time_since_epoch().count();
        const auto mixed = static_cast<std::uint64_t>(ticks);
        return StateFromSeed(static_cast<std::int32_t>(static_cast<std::uint32_t>(mixed ^ (mixed >> 32))));
    }();
    return state;
}

} // namespace

void Random::InitState(std::int32_t seed)
{
    SharedState() = StateFromSeed(seed);
}

Random::State Random::state()
{
    return SharedState();
}

void Random::SetState(State value)
{
    SharedState() = value;
}

std::uint32_t Random::NextUInt()
{
    State& s = SharedState();
    const std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max)
{
    if (min == max) {
        return min;
    }
    // Unsigned spans so that even [int32 min, int32 max) does not overflow.
    const std::uint32_t draw = NextUInt();
    const auto umin = static_cast<std::uint32_t>(min);
    const auto umax = static_cast<std::uint32_t>(max);
    if (min < max) {
        return static_cast<std::int32_t>(umin + draw % (umax - umin));
    }
    return static_cast<std::int32_t>(umin - draw % (umin - umax));
}

float Random::Range(float min, float max)
{
    const float t = value();
    // The weighted form hits both ends exactly at t = 0 and t = 1; the clamp stops rounding past them.
    const float result = (1.0f - t) * min + t * max;
    return min <= max ? Mathf::Clamp(result, min, max) : Mathf::Clamp(result, max, min);
}

float Random::value()
{
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

Vector2 Random::insideUnitCircle()
{
    const float angle = value() * kTwoPi;
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::insideUnitSphere()
{
    const Vector3 direction = onUnitSphere();
    return direction * std::cbrt(value());
}

Vector3 Random::onUnitSphere()
{
    // Uniform height and angle give a uniform surface (Archimedes' hat-box theorem).
    const float z = Range(-1.0f, 1.0f);
    const float angle = value() * kTwoPi;
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Quaternion Random::rotation()
{
    // Three uniforms mapped onto the unit 3-sphere (Shoemake's method).
    const float u1 = value();
    const float u2 = value() * kTwoPi;
    const float u3 = value() * kTwoPi;
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

Color Random::ColorHSV()
{
    const float h = value();
    const float s = value();
    const float v = value();
    return Color::HSVToRGB(h, s, v, true);
}

} // namespace engine
