#pragma once
// Scalar, vector and rotation arithmetic in single precision (double only where a signature says so), and
// the game's large-number text ("1.23M"). Angles are in degrees. The large-number suffix table is built on
// first use and only read afterwards; the smoothing Lerp forms read the frame's delta time and the random
// helpers draw from the engine's shared generator, so those belong to the main thread.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace QX::Vantel::Utils {

class MathUtils
{
public:
    MathUtils() = delete;

    static constexpr float ROUNDING_EPSILON = 0.0001f;

    // Suffix i stands for 1000^(i + 1): "K", "M", "B", "T", then "AA", "AB" ... "AZ", "BA" ... "DZ".
    static const std::array<std::string, 108>& toLargeNumSign();

    // -999 to 999 as plain digits; otherwise the leading group of thousands, "." and the next two digits
    // (cut, not rounded) when showDecimals, and its suffix: 1234 gives "1.23K", 999999 "999.99K".
    static std::string ToLargeNum(std::int32_t value, bool showDecimals = true);
    static std::string ToLargeNum(std::int64_t value);
    // Values strictly between -1000 and 1000 (and NaN, infinities) as their general text in the current
    // culture; others rounded to a whole number (halves away from zero, after the cut to 7 or 15
    // significant digits) and then as above, decimals shown.
    static std::string ToLargeNum(float value);
    static std::string ToLargeNum(double value);

    // value - (max - min) * floor(value / (max - min)): in [0, max - min), min is not added back.
    static float Wrap(float value, float min, float max);
    // The same in single precision, rounded half to even; equal bounds give 0.
    static std::int32_t Wrap(std::int32_t value, std::int32_t min, std::int32_t max);
    // floor(value + threshold) and ceil(value - threshold), threshold ROUNDING_EPSILON by default.
    static float ApproxFloor(float value);
    static float ApproxFloor(float value, float threshold);
    static float ApproxCeil(float value);
    static float ApproxCeil(float value, float threshold);
    // 2 to the power ceil(ln(value) / 0.6931472); 1 below 1, 0 for values <= 0 or NaN, int32 max past its
    // range.
    static std::int32_t CeilToPow2(float value);
    // Unclamped; equal bounds give infinities or NaN.
    static double InverseLerp(double a, double b, double value);
    static double Lerp(double a, double b, double t);
    // min(max(value, min), max): max when min is above max.
    static double Clamp(double value, double min, double max);
    // True when value lies between min and max inclusive, the bounds in either order.
    static bool ClampIn(double value, double min, double max);
    static bool InRange(std::int32_t value, std::int32_t min, std::int32_t max);
    static float Normalize(float value, float min, float max);
    static float Map(float value, float min, float max, float targetMin, float targetMax);
    static float Remap(float x, float A, float B, float C, float D);
    // Raised to min only when clampMin, then lowered to max only when clampMax.
    static float Clamp(float value, float min, float max, bool clampMin, bool clampMax);
    // Brought once into [-360, 360] from either side, then clamped to [minimumAngle, maximumAngle].
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    // from moved toward to by amount, never past it.
    static float Approach(float from, float to, float amount);
    // An overshooting ease from `from` (time 0) that settles on `to` at time 1; time is clamped to [0, 1].
    static float Spring(float from, float to, float time);

    // Frame-rate independent smoothing: the share rate of the distance to target is covered per sixtieth
    // of a second of the frame's delta time (0.01 s when that is 0). Rate 0 stays, rate 1 jumps.
    static float Lerp(float value, float target, float rate);
    static engine::Vector2 Lerp(engine::Vector2 value, engine::Vector2 target, float rate);
    static engine::Vector3 Lerp(engine::Vector3 value, engine::Vector3 target, float rate);
    static engine::Vector4 Lerp(engine::Vector4 value, engine::Vector4 target, float rate);
    static engine::Quaternion Lerp(engine::Quaternion value, engine::Quaternion target, float rate);
    static engine::Color Lerp(engine::Color value, engine::Color target, float rate);
    static engine::Color32 Lerp(engine::Color32 value, engine::Color32 target, float rate);

    // a cut toward zero to a multiple of 0.5.
    static float RoundToNearestHalf(float a);
    // round(value * 10 * n) / (n * 10), halves to even: one decimal gives tenths, two give multiples of
    // 0.05, zero gives NaN.
    static float RoundToDecimal(float value, std::int32_t numberOfDecimals);
    // The element nearest value; on a tie (value >= 0 only) the smaller when pickSmallestDistance, else the
    // larger; an empty array gives 0.
    static float RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance = false);
    // The sum, wrapping on overflow.
    static std::int32_t Sum(std::span<const std::int32_t> values);
    // Uniform in [1, numberOfSides].
    static std::int32_t RollADice(std::int32_t numberOfSides);
    // True when a uniform draw from 0 to 99 is at most percent.
    static bool Chance(std::int32_t percent);

    static engine::Vector2 Vector3ToVector2(engine::Vector3 v);
    static engine::Vector3 Vector2ToVector3(engine::Vector2 v);
    static engine::Vector3 Vector2ToVector3(engine::Vector2 v, float newZValue);
    // Each component rounded half to even.
    static engine::Vector3 RoundVector3(engine::Vector3 v);
    // Each component uniform between the bounds, both included, x first.
    static engine::Vector2 RandomVector2(engine::Vector2 min, engine::Vector2 max);
    static engine::Vector3 RandomVector3(engine::Vector3 min, engine::Vector3 max);
    // Turned counter-clockwise about pivot in the x-y plane; the result's z is always 0.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, float angle);
    // pivot + rotation * (point - pivot), the rotation from Euler angles or given.
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot, engine::Vector3 angles);
    static engine::Vector3 RotatePointAroundPivot(engine::Vector3 point, engine::Vector3 pivot,
                                                  engine::Quaternion rotation);
    // Turned counter-clockwise; unchanged when angle is exactly 0.
    static engine::Vector2 RotateVector2(engine::Vector2 v, float angle);
    // The clockwise turn from A to B in [0, 360); 0 when either is (nearly) zero.
    static float AngleBetween(engine::Vector2 A, engine::Vector2 B);
    // The nearest point of the segment; lineStart for a segment shorter than 1e-6.
    static engine::Vector3 ProjectPointOnLine(engine::Vector3 point, engine::Vector3 lineStart,
                                              engine::Vector3 lineEnd);
    static float DistanceBetweenPointAndLine(engine::Vector3 point, engine::Vector3 lineStart, engine::Vector3 lineEnd);
    // (sin a, 0, cos a) and (sin a, cos a, 0) with a = angle + additionalAngle.
    static engine::Vector3 DirectionFromAngle(float angle, float additionalAngle);
    static engine::Vector3 DirectionFromAngle2D(float angle, float additionalAngle);

    // Bezier points by repeated interpolation, t not clamped.
    static engine::Vector3 BezierPoint(engine::Vector3 p0, engine::Vector3 p1, float t);
    static engine::Vector3 BezierPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector3 BezierPoint(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                       float t);
    // Any degree; throws ArgumentOutOfRangeException for an empty list.
    static engine::Vector3 BezierPoint(float t, std::span<const engine::Vector3> points);
    // segmentNum points at t = i / segmentNum for i = 1 .. segmentNum: the start is left out and the last
    // is the end. 0 gives none; a negative count throws OverflowException.
    static std::vector<engine::Vector3> GetBeizerPointList(engine::Vector3 startPoint, engine::Vector3 controlPoint,
                                                           engine::Vector3 endPoint, std::int32_t segmentNum);
    static std::vector<engine::Vector3> GetBeizerPointList(std::int32_t segmentNum,
                                                           std::span<const engine::Vector3> points);

private:
    static std::string GetToLargeNum(std::string_view digits, bool showDecimals = true);
    // The share of the distance left after this frame.
    static float LerpRate(float rate);
};

} // namespace QX::Vantel::Utils
