/*
 * Gives several value types the same static operations, so ValueTween can be written once as a
 * template. ValueTween uses Add when it works out its ends, Lerp on each render and Snap last,
 * just before the setter. Nothing here holds state, and a new value type needs its own
 * specialisation with all three operations.
 */
#pragma once
// The arithmetic a value tween needs of its value type: interpolation by an eased share (which may leave
// [0, 1] for overshooting eases), addition for relative ends, and rounding for snapping.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tween::detail {

// Left undefined so that a type without a specialisation fails to compile.
template <class T> struct ValueOps;

template <> struct ValueOps<float>
{
    // A share outside 0 to 1 extrapolates: from 10 to 20 at 1.2 gives 22.
    static float Lerp(float a, float b, float e) { return a + (b - a) * e; }
    static float Add(float a, float b) { return a + b; }
    static float Snap(float v) { return engine::Mathf::Round(v); }
};

// Whole numbers interpolate in double and round to the nearest (halves to even), saturating at the ends.
template <> struct ValueOps<int32_t>
{
    static int32_t Saturate(double v) { return engine::Mathf::CastToInt(std::nearbyint(v)); }
    static int32_t Lerp(int32_t a, int32_t b, float e)
    {
        // Widening before the subtraction keeps b - a from overflowing int32_t. From 0 to 5 at 0.5
        // gives 2.5, which rounds to 2.
        return Saturate(static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * e);
    }
    static int32_t Add(int32_t a, int32_t b) { return Saturate(static_cast<double>(a) + static_cast<double>(b)); }
    // Lerp and Add have already rounded, so snapping changes nothing.
    static int32_t Snap(int32_t v) { return v; }
};

template <> struct ValueOps<engine::Vector2>
{
    static engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float e)
    {
        // The unclamped form matters: a clamped one would cut off the overshoot and hold the value
        // at its end.
        return engine::Vector2::LerpUnclamped(a, b, e);
    }
    static engine::Vector2 Add(engine::Vector2 a, engine::Vector2 b) { return a + b; }
    static engine::Vector2 Snap(engine::Vector2 v) { return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y)}; }
};

template <> struct ValueOps<engine::Vector3>
{
    static engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float e)
    {
        return engine::Vector3::LerpUnclamped(a, b, e);
    }
    static engine::Vector3 Add(engine::Vector3 a, engine::Vector3 b) { return a + b; }
    // Each axis rounds on its own. Punch and shake tweens call this on start plus offset, so the
    // written value is whole even when the start is not.
    static engine::Vector3 Snap(engine::Vector3 v)
    {
        return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z)};
    }
};

template <> struct ValueOps<engine::Vector4>
{
    static engine::Vector4 Lerp(engine::Vector4 a, engine::Vector4 b, float e)
    {
        return engine::Vector4::LerpUnclamped(a, b, e);
    }
    static engine::Vector4 Add(engine::Vector4 a, engine::Vector4 b) { return a + b; }
    static engine::Vector4 Snap(engine::Vector4 v)
    {
        return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z),
                engine::Mathf::Round(v.w)};
    }
};

template <> struct ValueOps<engine::Color>
{
    static engine::Color Lerp(engine::Color a, engine::Color b, float e)
    {
        return engine::Color::LerpUnclamped(a, b, e);
    }
    static engine::Color Add(engine::Color a, engine::Color b) { return a + b; }
    // Channels stay unrounded, so turning on snapping has no effect on a colour tween.
    static engine::Color Snap(engine::Color v) { return v; }
};

} // namespace tween::detail
