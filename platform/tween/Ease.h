#pragma once

namespace tween {

// The named eases: each maps the elapsed fraction of a loop (0 to 1) to the share of the change applied.
// Every ease starts at 0 and ends at 1; Elastic and Back overshoot on the way. Unset stands for the
// library's default ease (Tweens::DefaultEase). The Flash family runs `amplitude` strokes (1 by default)
// that alternate between the start and the end value; the ease of each stroke is linear for Flash and
// quadratic in, out and in-out for the other three, so an odd count ends at the end value and an even one
// back at the start. The numbers are the serialized values.
enum class Ease
{
    Unset = 0,
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
};

} // namespace tween
