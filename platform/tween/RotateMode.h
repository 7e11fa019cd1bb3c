#pragma once

namespace tween {

// How a rotation tween reads its end angles (Euler degrees): Fast turns each axis the shorter way round
// to the end angle; FastBeyond360 turns through the angles as given, so 720 is two whole turns.
enum class RotateMode
{
    Fast = 0,
    FastBeyond360 = 1,
};

} // namespace tween
