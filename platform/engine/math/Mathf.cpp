#include "platform/engine/math/Mathf.h"

#include <cstdint>

namespace engine {

namespace {

// A well-mixed 32-bit hash of a lattice point, so that neighbouring cells get unrelated gradients.
std::uint32_t HashCell(std::int32_t ix, std::int32_t iy)
{
    std::uint32_t h = static_cast<std::uint32_t>(ix) * 0x8DA6B343u ^ static_cast<std::uint32_t>(iy) * 0xD8163841u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The dot product of one of eight unit gradients with the offset (dx, dy) from the lattice point.
float Gradient(std::uint32_t hash, float dx, float dy)
{
    constexpr float kDiagonal = 0.70710678f;
    switch (hash & 7u) {
    case 0:
        return dx;
    case 1:
        return -dx;
    case 2:
        return dy;
    case 3:
        return -dy;
    case 4:
        return kDiagonal * (dx + dy);
    case 5:
        return kDiagonal * (-dx + dy);
    case 6:
        return kDiagonal * (dx - dy);
    default:
        return kDiagonal * (-dx - dy);
    }
}

// 6t^5 - 15t^4 + 10t^3: flat first and second derivatives at the cell edges.
float Fade(float t)
{
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

} // namespace

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime)
{
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x), good for the small steps of a frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Mathf::PerlinNoise(float x, float y)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const std::int32_t ix = CastToInt(fx);
    const std::int32_t iy = CastToInt(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    // Wrapping neighbours keep the lattice well-defined at the int32 ends.
    const auto next = [](std::int32_t i) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(i) + 1u); };
    const float n00 = Gradient(HashCell(ix, iy), dx, dy);
    const float n10 = Gradient(HashCell(next(ix), iy), dx - 1.0f, dy);
    const float n01 = Gradient(HashCell(ix, next(iy)), dx, dy - 1.0f);
    const float n11 = Gradient(HashCell(next(ix), next(iy)), dx - 1.0f, dy - 1.0f);
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float nx0 = n00 + (n10 - n00) * u;
    const float nx1 = n01 + (n11 - n01) * u;
    const float noise = nx0 + (nx1 - nx0) * v;
    // Unit gradients keep 2D noise within +-sqrt(1/2); scale that onto [0, 1].
    return Clamp01(0.5f + noise * 0.70710678f);
}

} // namespace engine
