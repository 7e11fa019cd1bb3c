/*
 * Stateless helpers for games: short texts for large numbers, clamping and remapping, smoothing
 * over frames, random draws, plane and space geometry, and Bezier curves. The ToLargeNum overloads
 * reduce their value to a digit string and share GetToLargeNum, which picks the suffix from a
 * table built once. The smoothing Lerp overloads all go through LerpRate, which reads the engine's
 * frame time, while the dice and random-vector helpers draw from engine::Random. The longer Bezier
 * forms are repeated linear blends, and the point lists sample them at even steps of t.
 */
#include "vantel/utils/MathUtils.h"

#include "platform/base/Culture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/NumberFormat.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"

#include <cmath>
#include <limits>

namespace QX::Vantel::Utils {

namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// The custom format "#" gives the rounded whole number as bare digits (with "-"), without grouping.
template <typename T> std::string LargeNumDigits(T value)
{
    return base::ToString(value, "#", base::Culture::Invariant());
}

} // namespace

const std::array<std::string, 108>& MathUtils::toLargeNumSign()
{
    // Built at the first call and shared afterwards. Entry n stands for 1000 to the power n + 1.
    // After "T" come the letter pairs: entry 4 is "AA", 29 is "AZ", 30 is "BA" and 107 is "DZ".
    // The largest double has 309 digits and needs entry 101, so the table covers every caller.
    static const std::array<std::string, 108> table = [] {
        std::array<std::string, 108> signs{"K", "M", "B", "T"};
        for (std::size_t i = 4; i < signs.size(); ++i)
            signs[i] = {static_cast<char>('A' + (i - 4) / 26), static_cast<char>('A' + (i - 4) % 26)};
        return signs;
    }();
    return table;
}

std::string MathUtils::ToLargeNum(std::int32_t value, bool showDecimals)
{
    // Shorter numbers must not reach GetToLargeNum, which needs at least four digits. Comparing
    // with both bounds also avoids negating the int32 minimum, which would overflow.
    if (value >= -999 && value <= 999)
        return base::ToString(value);
    // The invariant culture keeps the sign a plain "-", the character GetToLargeNum looks for.
    return GetToLargeNum(base::ToString(value, base::Culture::Invariant()), showDecimals);
}

std::string MathUtils::ToLargeNum(std::int64_t value)
{
    if (value >= -999 && value <= 999)
        return base::ToString(value);
    return GetToLargeNum(base::ToString(value, base::Culture::Invariant()), true);
}

std::string MathUtils::ToLargeNum(float value)
{
    // Infinity and NaN have no digits to count, so they are printed directly along with the small
    // values.
    if ((value > -1000.0f && value < 1000.0f) || !std::isfinite(value))
        return base::ToString(value);
    return GetToLargeNum(LargeNumDigits(value), true);
}

std::string MathUtils::ToLargeNum(double value)
{
    if ((value > -1000.0 && value < 1000.0) || !std::isfinite(value))
        return base::ToString(value);
    return GetToLargeNum(LargeNumDigits(value), true);
}

// Cuts the digit string instead of dividing, so further digits are dropped, not rounded. "1234567"
// has length 7, giving index 1 and one leading digit: "1.23M". "12345" gives index 0 and two
// leading digits: "12.34K", or "12K" without decimals.
std::string MathUtils::GetToLargeNum(std::string_view digits, bool showDecimals)
{
    std::string out;
    // The sign is moved to the output first, so that it does not count as a digit: "-1234" becomes
    // "-1.23K".
    if (!digits.empty() && digits.front() == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    const auto length = static_cast<std::int32_t>(digits.size());
    const auto index = static_cast<std::size_t>(std::floor(static_cast<float>(length - 4) / 3.0f));
    const auto leading = static_cast<std::size_t>((length - 4) % 3 + 1);
    out.append(digits.substr(0, leading));
    if (showDecimals) {
        out += '.';
        // What follows the leading digits is a multiple of three digits long and at least three,
        // so two are present.
        out.append(digits.substr(leading, 2));
    }
    out += toLargeNumSign()[index];
    return out;
}

float MathUtils::Wrap(float value, float min, float max)
{
    const float range = max - min;
    return value - range * std::floor(value / range);
}

std::int32_t MathUtils::Wrap(std::int32_t value, std::int32_t min, std::int32_t max)
{
    return Mathf::RoundToInt(Wrap(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max)));
}

float MathUtils::ApproxFloor(float value)
{
    return ApproxFloor(value, ROUNDING_EPSILON);
}

float MathUtils::ApproxFloor(float value, float threshold)
{
    // Adding threshold first lets a value just below a whole number reach it: 2.995 with threshold
    // 0.01 gives 3, not 2.
    return std::floor(value + threshold);
}

float MathUtils::ApproxCeil(float value)
{
    return ApproxCeil(value, ROUNDING_EPSILON);
}

float MathUtils::ApproxCeil(float value, float threshold)
{
    // The mirror of ApproxFloor: 3.005 with threshold 0.01 gives 3, not 4.
    return std::ceil(value - threshold);
}

std::int32_t MathUtils::CeilToPow2(float value)
{
    // Written as a negation so that NaN also returns 0 and never reaches the logarithm.
    if (!(value > 0.0f))
        return 0;
    // Below 1 the power would be a fraction; 1 is the smallest whole power of two.
    const float exponent = std::ceil(std::log(value) / 0.6931472f);
    // Dividing by ln 2 turns the natural logarithm into base 2. For 5 the exponent is 2.32,
    // rounded up to 3, and the result is 8.
    return exponent <= 0.0f ? 1 : Mathf::CastToInt(std::pow(2.0f, exponent));
}

double MathUtils::InverseLerp(double a, double b, double value)
{
    // Not clamped: values outside a..b give results outside 0..1. a and b must differ, since the
    // division has no finite result otherwise.
    return (value - a) / (b - a);
}

double MathUtils::Lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

double MathUtils::Clamp(double value, double min, double max)
{
    // The upper bound is applied last, so max wins when min is greater than max. NaN fails the
    // first comparison and becomes min before the upper bound is applied.
    const double raised = value > min ? value : min;
    return raised < max ? raised : max;
}

bool MathUtils::ClampIn(double value, double min, double max)
{
    // The bounds may come in either order, unlike in InRange, where min above max accepts nothing.
    if (min > max)
        std::swap(min, max);
    return value >= min && value <= max;
}

bool MathUtils::InRange(std::int32_t value, std::int32_t min, std::int32_t max)
{
    return min <= value && value <= max;
}

float MathUtils::Normalize(float value, float min, float max)
{
    return (value - min) / (max - min);
}

float MathUtils::Map(float value, float min, float max, float targetMin, float targetMax)
{
    // The scale is computed first, then applied: 5 from 0..10 to 100..200 gives 5 * 10 + 100 =
    // 150. Nothing is clamped, and min must differ from max.
    return (value - min) * ((targetMax - targetMin) / (max - min)) + targetMin;
}

float MathUtils::Remap(float x, float A, float B, float C, float D)
{
    return (x - A) / (B - A) * (D - C) + C;
}

float MathUtils::Clamp(float value, float min, float max, bool clampMin, bool clampMax)
{
    if (clampMin && value < min)
        value = min;
    if (clampMax && value > max)
        value = max;
    return value;
}

float MathUtils::ClampAngle(float angle, float minimumAngle, float maximumAngle)
{
    // Takes off at most one turn before clamping: 370 with limits -60 and 60 becomes 10, where a
    // plain clamp would give 60.
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return Mathf::Clamp(angle, minimumAngle, maximumAngle);
}

float MathUtils::Approach(float from, float to, float amount)
{
    // Min and Max stop the step at the target, so a non-negative amount never overshoots: from 9
    // towards 10 by 3 gives 10.
    if (from < to)
        return Mathf::Min(from + amount, to);
    return Mathf::Max(from - amount, to);
}

float MathUtils::Spring(float from, float to, float time)
{
    // Keeps 1 - t non-negative, since a negative base with the power 2.2 would give NaN.
    const float t = Mathf::Clamp01(time);
    // s is 0 at time 0 and 1 at time 1, so the ends are met, but it passes 1 on the way: at time
    // 0.5 it is about 1.05, which makes the overshoot.
    const float s = (std::sin(t * Mathf::PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) *
                    (1.0f + 1.2f * (1.0f - t));
    return from + (to - from) * s;
}

// Returns the share of the gap that remains after this frame, (1 - rate) to the power 60 * dt, so
// the speed does not depend on the frame rate. With rate 0.1, one frame of 1/30 second leaves
// 0.81, the same as two frames of 1/60 second leaving 0.9 each.
float MathUtils::LerpRate(float rate)
{
    float dt = engine::Time::deltaTime();
    // With rate 1 the logarithm is minus infinity, and multiplying it by a zero dt would give NaN.
    // The substitute also means that values keep moving while deltaTime is zero.
    if (dt == 0.0f)
        dt = 0.01f;
    return std::exp2(std::log2(1.0f - Mathf::Clamp01(rate)) * 60.0f * dt);
}

float MathUtils::Lerp(float value, float target, float rate)
{
    // The remaining share scales the distance from the target: 0 towards 10, with 0.9 left, gives
    // 10 - 10 * 0.9 = 1.
    return target + (value - target) * Mathf::Clamp01(LerpRate(rate));
}

engine::Vector2 MathUtils::Lerp(Vector2 value, Vector2 target, float rate)
{
    const float k = Mathf::Clamp01(LerpRate(rate));
    return {target.x + (value.x - target.x) * k, target.y + (value.y - target.y) * k};
}

engine::Vector3 MathUtils::Lerp(Vector3 value, Vector3 target, float rate)
{
    const float k = Mathf::Clamp01(LerpRate(rate));
    return {target.x + (value.x - target.x) * k, target.y + (value.y - target.y) * k,
            target.z + (value.z - target.z) * k};
}

engine::Vector4 MathUtils::Lerp(engine::Vector4 value, engine::Vector4 target, float rate)
{
    // The target goes first because LerpRate gives the share of the old value to keep, not the
    // share to advance. The overloads below rely on the same order.
    return engine::Vector4::Lerp(target, value, LerpRate(rate));
}

engine::Quaternion MathUtils::Lerp(engine::Quaternion value, engine::Quaternion target, float rate)
{
    return engine::Quaternion::Lerp(target, value, LerpRate(rate));
}

engine::Color MathUtils::Lerp(engine::Color value, engine::Color target, float rate)
{
    return engine::Color::Lerp(target, value, LerpRate(rate));
}

engine::Color32 MathUtils::Lerp(engine::Color32 value, engine::Color32 target, float rate)
{
    return engine::Color32::Lerp(target, value, LerpRate(rate));
}

float MathUtils::RoundToNearestHalf(float a)
{
    return a - std::fmod(a, 0.5f);
}

float MathUtils::RoundToDecimal(float value, std::int32_t numberOfDecimals)
{
    const float scaled = value * 10.0f * static_cast<float>(numberOfDecimals);
    return Mathf::Round(scaled) / static_cast<float>(numberOfDecimals * 10);
}

float MathUtils::RoundToClosest(float value, std::span<const float> possibleValues, bool pickSmallestDistance)
{
    if (possibleValues.empty())
        return 0.0f;
    float closest = possibleValues[0];
    for (const float candidate : possibleValues) {
        const float distance = std::fabs(candidate - value);
        const float best = std::fabs(closest - value);
        if (distance < best) {
            closest = candidate;
        } else if (distance == best && value >= 0.0f) {
            if (pickSmallestDistance ? candidate < closest : candidate > closest)
                closest = candidate;
        }
    }
    return closest;
}

std::int32_t MathUtils::Sum(std::span<const std::int32_t> values)
{
    // Summed unsigned so that overflow wraps, where signed overflow would be undefined.
    std::uint32_t sum = 0;
    for (const std::int32_t value : values)
        sum += static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>(sum);
}

std::int32_t MathUtils::RollADice(std::int32_t numberOfSides)
{
    // Range's upper end is excluded; at int32 max it cannot be one past the last side.
    if (numberOfSides == std::numeric_limits<std::int32_t>::max())
        return engine::Random::Range(0, numberOfSides) + 1;
    // Six sides call Range(1, 7), which gives 1 to 6.
    return engine::Random::Range(1, numberOfSides + 1);
}

bool MathUtils::Chance(std::int32_t percent)
{
    return engine::Random::Range(0, 100) <= percent;
}

engine::Vector2 MathUtils::Vector3ToVector2(Vector3 v)
{
    return {v.x, v.y};
}

engine::Vector3 MathUtils::Vector2ToVector3(Vector2 v)
{
    return {v.x, v.y, 0.0f};
}

engine::Vector3 MathUtils::Vector2ToVector3(Vector2 v, float newZValue)
{
    return {v.x, v.y, newZValue};
}

engine::Vector3 MathUtils::RoundVector3(Vector3 v)
{
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}

engine::Vector2 MathUtils::RandomVector2(Vector2 min, Vector2 max)
{
    // x is drawn before y, and swapping the draws would change the points that a given random
    // sequence produces.
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    return {x, y};
}

engine::Vector3 MathUtils::RandomVector3(Vector3 min, Vector3 max)
{
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

// Turns the point in the x-y plane, from +x towards +y for a positive angle, and returns z as 0
// whatever the inputs hold. (2, 1) around (1, 1) by 90 degrees gives about (1, 2). The overloads
// below rotate in space and keep depth.
engine::Vector3 MathUtils::RotatePointAroundPivot(Vector3 point, Vector3 pivot, float angle)
{
    const float radians = angle * Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    const float dx = point.x - pivot.x;
    const float dy = point.y - pivot.y;
    return {pivot.x + dx * cos - dy * sin, pivot.y + dx * sin + dy * cos, 0.0f};
}

engine::Vector3 MathUtils::RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles)
{
    return RotatePointAroundPivot(point, pivot, engine::Quaternion::Euler(angles));
}

engine::Vector3 MathUtils::RotatePointAroundPivot(Vector3 point, Vector3 pivot, engine::Quaternion rotation)
{
    // The offset from the pivot is rotated, not the point itself, which would turn it around the
    // origin.
    return pivot + rotation * (point - pivot);
}

engine::Vector2 MathUtils::RotateVector2(Vector2 v, float angle)
{
    if (angle == 0.0f)
        return v;
    const float radians = angle * Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float MathUtils::AngleBetween(Vector2 A, Vector2 B)
{
    // The product of both lengths, with a single square root. When it is nearly zero the division
    // is skipped and the angle starts as 0.
    const float m = std::sqrt(A.sqrMagnitude() * B.sqrMagnitude());
    float angle = 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would give NaN.
    if (m >= 1e-15f)
        angle = std::acos(Mathf::Clamp(Vector2::Dot(A, B) / m, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // acos cannot tell the two sides apart, so the sign of the cross product does. The result is
    // the clockwise angle from A to B: from (1, 0) to (0, 1) it is 270, to (0, -1) it is 90.
    const float crossZ = A.x * B.y - A.y * B.x;
    return crossZ > 0.0f ? 360.0f - angle : angle;
}

engine::Vector3 MathUtils::ProjectPointOnLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd)
{
    Vector3 direction = lineEnd - lineStart;
    const float length = direction.magnitude();
    // Coinciding ends leave the direction undivided and zero, so the result is lineStart and not
    // NaN.
    if (length > 1e-6f)
        direction /= length;
    // Limits the result to the segment: with ends at x = 0 and x = 10, a point at x = 12 projects
    // to the end at 10. DistanceBetweenPointAndLine therefore measures to the segment too.
    const float along = Mathf::Clamp(Vector3::Dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * along;
}

float MathUtils::DistanceBetweenPointAndLine(Vector3 point, Vector3 lineStart, Vector3 lineEnd)
{
    return (point - ProjectPointOnLine(point, lineStart, lineEnd)).magnitude();
}

engine::Vector3 MathUtils::DirectionFromAngle(float angle, float additionalAngle)
{
    const float radians = (angle + additionalAngle) * Mathf::Deg2Rad;
    // Angle 0 points along +z and 90 along +x. The 2D form below starts from +y instead.
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

engine::Vector3 MathUtils::DirectionFromAngle2D(float angle, float additionalAngle)
{
    const float radians = (angle + additionalAngle) * Mathf::Deg2Rad;
    return {std::sin(radians), std::cos(radians), 0.0f};
}

engine::Vector3 MathUtils::BezierPoint(Vector3 p0, Vector3 p1, float t)
{
    return p0 * (1.0f - t) + p1 * t;
}

engine::Vector3 MathUtils::BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t)
{
    const float u = 1.0f - t;
    const Vector3 a = p0 * u + p1 * t;
    const Vector3 b = p1 * u + p2 * t;
    return a * u + b * t;
}

engine::Vector3 MathUtils::BezierPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t)
{
    const float u = 1.0f - t;
    // A cubic is the blend of the two quadratics over its first and last three points.
    return BezierPoint(p0, p1, p2, t) * u + BezierPoint(p1, p2, p3, t) * t;
}

engine::Vector3 MathUtils::BezierPoint(float t, std::span<const Vector3> points)
{
    if (points.empty())
        throw base::ArgumentOutOfRangeException("index");
    std::vector<Vector3> level(points.begin(), points.end());
    const float u = 1.0f - t;
    while (level.size() > 1) {
        // Each pass blends neighbours in place. Going upwards is required, because level[i + 1]
        // must still hold the previous pass's point when it is read. Each pass leaves one point
        // fewer, until the curve point remains.
        for (std::size_t i = 0; i + 1 < level.size(); ++i)
            level[i] = level[i] * u + level[i + 1] * t;
        level.pop_back();
    }
    return level[0];
}

std::vector<engine::Vector3> MathUtils::GetBeizerPointList(Vector3 startPoint, Vector3 controlPoint, Vector3 endPoint,
                                                           std::int32_t segmentNum)
{
    // Checked before the cast, which would turn a negative count into a huge reservation.
    if (segmentNum < 0)
        throw base::OverflowException();
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(segmentNum));
    // Starts at 1, so the start point is not in the list, while the last t is exactly 1. Four
    // segments give t = 0.25, 0.5, 0.75 and 1, and zero segments give an empty list.
    for (std::int32_t i = 1; i <= segmentNum; ++i)
        points.push_back(
            BezierPoint(startPoint, controlPoint, endPoint, static_cast<float>(i) / static_cast<float>(segmentNum)));
    return points;
}

std::vector<engine::Vector3> MathUtils::GetBeizerPointList(std::int32_t segmentNum, std::span<const Vector3> points)
{
    if (segmentNum < 0)
        throw base::OverflowException();
    std::vector<Vector3> curve;
    curve.reserve(static_cast<std::size_t>(segmentNum));
    // An empty points span throws from BezierPoint at the first step, but with segmentNum 0 the
    // loop never runs and the result is empty.
    for (std::int32_t i = 1; i <= segmentNum; ++i)
        curve.push_back(BezierPoint(static_cast<float>(i) / static_cast<float>(segmentNum), points));
    return curve;
}

} // namespace QX::Vantel::Utils
