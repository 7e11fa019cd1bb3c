/*
 * Turns, clamps, snaps and converts vectors and angles, mostly one component at a time. Nothing is
 * kept between calls: arguments come in by value and results go out by value, except in GetMinMax,
 * which rewrites its two references. WrapIntoTurn does the wrapping for WrapAngle and
 * ClampRotation, and PerComponent does the grid arithmetic for the three grid methods, which
 * differ only in the rounding function they hand it. The integer MoveTowards goes through the
 * float one and casts back.
 */
#include "vantel/utils/VectorUtils.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "vantel/utils/MathUtils.h"

#include <cmath>
#include <numbers>

namespace QX::Vantel::Utils {

namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

// value brought into [0, 360) by adding whole turns and taking the remainder. A value far below zero is
// first reduced with fmod (exact), so that the turns added never stall on values that 360 cannot move.
float WrapIntoTurn(float value)
{
    if (value < -360.0f) {
        value = std::fmod(value, 360.0f);
    }
    // At most one turn is added, since the value is at least -360 here. A tiny negative such as
    // -1e-10 rounds to exactly 360 in the addition; the remainder below turns that into 0 and
    // keeps the result under 360.
    while (value < 0.0f) {
        value += 360.0f;
    }
    // + 0 turns the -0 of an exact negative multiple into 0.
    return std::fmod(value, 360.0f) + 0.0f;
}

// The offset is added after rounding, so it shifts the result but has no part in choosing the grid
// line: 7 on a grid of 5 with offset 1 rounds 1.4 to 1 and gives 6.
Vector3 PerComponent(Vector3 v, float gridX, float gridY, float gridZ, Vector3 offset, float (*round)(float))
{
    return {round(v.x / gridX) * gridX + offset.x, round(v.y / gridY) * gridY + offset.y,
            round(v.z / gridZ) * gridZ + offset.z};
}

} // namespace

// Turning (1, 0, 0) by 90 gives (0, 0, 1), apart from rounding; Vector3RotateInXZ2 gives (0, 0,
// -1).
Vector3 VectorUtils::Vector3RotateInXZ(Vector3 dir, float angle)
{
    const float radians = angle * Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {dir.x * cos - dir.z * sin, dir.y, dir.x * sin + dir.z * cos};
}

Vector3 VectorUtils::Vector3RotateInXZ2(Vector3 dir, float angle)
{
    const float radians = angle * Mathf::Deg2Rad;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {dir.x * cos + dir.z * sin, dir.y, dir.z * cos - dir.x * sin};
}

// Turns the difference from center, then adds center back in x and z only. Position (2, 5, 0)
// about (1, 0, 0) by 90 has the difference (1, 5, 0), which turns to (0, 5, -1), so the result is
// (1, 5, -1).
Vector3 VectorUtils::PostionRotateInXZ(Vector3 pos, Vector3 center, float angle)
{
    const Vector3 turned = Vector3RotateInXZ2(pos - center, angle);
    return {center.x + turned.x, pos.y, center.z + turned.z};
}

// For unit vectors in the ground plane, the result is the angle by which Vector3RotateInXZ2 turns
// dir onto aimDir. From (1, 0, 0) to (0, 0, 1) the arc cosine gives 90 and the sign test gives 1,
// hence 270.
float VectorUtils::GetRotationAngle(Vector3 dir, Vector3 aimDir)
{
    const float radians = std::acos(Vector3::Dot(dir, aimDir));
    const float angle = static_cast<float>(static_cast<double>(radians) * (180.0 / std::numbers::pi));
    // For equal directions the sign test below yields 0, which would turn an angle of 0 into 360.
    if (angle == 0.0f || angle == 180.0f) {
        return angle;
    }
    return dir.x * aimDir.z - dir.z * aimDir.x >= 0.0f ? 360.0f - angle : angle;
}

// With limits -90 and 90, 370 becomes 10 and stays; 800 becomes 440 and is then clamped to 90.
float VectorUtils::ClampAngle(float angle, float min, float max)
{
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Mathf::Clamp(angle, min, max);
}

float VectorUtils::DistanceScale(Vector3 a, Vector3 b, float multiplierX, float multiplierY, float multiplierZ)
{
    return DistanceScale(a, b, Vector3(multiplierX, multiplierY, multiplierZ));
}

// A multiplier of 0 drops an axis: (1, 0, 1) measures the distance in the ground plane.
float VectorUtils::DistanceScale(Vector3 a, Vector3 b, Vector3 multiplier)
{
    return Vector3::Distance(Vector3::Scale(a, multiplier), Vector3::Scale(b, multiplier));
}

Vector3 VectorUtils::MidPoint(Vector3 a, Vector3 b)
{
    return a + (b - a) * 0.5f;
}

// Shifting by half a turn before wrapping and back afterwards puts the difference in [-180, 180),
// so the limits work on both sides of angleOffset. With offset 0 and limits of 45 either way, 350
// wraps to 170, becomes -10, and comes out as 180 - 10 + 180 = 350.
float VectorUtils::ClampRotation(float angle, float minAngle, float maxAngle, float angleOffset)
{
    const float offset = angleOffset + 180.0f;
    const float difference = WrapIntoTurn(angle - offset) - 180.0f;
    return offset + Mathf::Clamp(difference, minAngle, maxAngle) + 180.0f;
}

float VectorUtils::WrapAngle(float angle)
{
    return WrapIntoTurn(angle);
}

Vector3 VectorUtils::Abs(Vector3 v)
{
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
}

Vector3 VectorUtils::Clamp(Vector3 v, Vector3 min, Vector3 max)
{
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y), Mathf::Clamp(v.z, min.z, max.z)};
}

Vector2 VectorUtils::Clamp(Vector2 v, Vector2 min, Vector2 max)
{
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
}

// Magnitudes serve only for the comparison; the kept component has its sign, so (1, -3, 2) gives
// (0, -3, 0).
Vector3 VectorUtils::AlignToNearestWorldAxis(Vector3 v)
{
    const Vector3 size = Abs(v);
    if (size.x >= size.y && size.x >= size.z) {
        return {v.x, 0.0f, 0.0f};
    }
    if (size.y >= size.z) {
        return {0.0f, v.y, 0.0f};
    }
    return {0.0f, 0.0f, v.z};
}

Vector3 VectorUtils::Sign(Vector3 v)
{
    return {Mathf::Sign(v.x), Mathf::Sign(v.y), Mathf::Sign(v.z)};
}

// On a grid of 2, 5 is 2.5 cells and snaps to 4, while 7 is 3.5 cells and snaps to 8.
Vector3 VectorUtils::SnapToGrid(Vector3 v, float gridX, float gridY, float gridZ, float offsetX, float offsetY,
                                float offsetZ)
{
    return PerComponent(v, gridX, gridY, gridZ, {offsetX, offsetY, offsetZ}, &Mathf::Round);
}

// Floors toward negative infinity, not toward zero: -7 on a grid of 5 gives -10, where CeilToGrid
// gives -5.
Vector3 VectorUtils::FloorToGrid(Vector3 v, float gridX, float gridY, float gridZ, float offsetX, float offsetY,
                                 float offsetZ)
{
    return PerComponent(v, gridX, gridY, gridZ, {offsetX, offsetY, offsetZ}, &Mathf::Floor);
}

Vector3 VectorUtils::CeilToGrid(Vector3 v, float gridX, float gridY, float gridZ, float offsetX, float offsetY,
                                float offsetZ)
{
    return PerComponent(v, gridX, gridY, gridZ, {offsetX, offsetY, offsetZ}, &Mathf::Ceil);
}

Vector3 VectorUtils::WrapVector(Vector3 position, Vector3 min, Vector3 max)
{
    return {MathUtils::Wrap(position.x, min.x, max.x), MathUtils::Wrap(position.y, min.y, max.y),
            MathUtils::Wrap(position.z, min.z, max.z)};
}

engine::Color VectorUtils::ToColor(Vector3 v)
{
    return {v.x, v.y, v.z, 1.0f};
}

engine::Color VectorUtils::ToColour(engine::Vector4 v)
{
    return {v.x, v.y, v.z, v.w};
}

Vector2 VectorUtils::Min(Vector2 a, Vector2 b)
{
    return Vector2::Min(a, b);
}

Vector3 VectorUtils::Min(Vector3 a, Vector3 b)
{
    return Vector3::Min(a, b);
}

Vector2 VectorUtils::Max(Vector2 a, Vector2 b)
{
    return Vector2::Max(a, b);
}

Vector3 VectorUtils::Max(Vector3 a, Vector3 b)
{
    return Vector3::Max(a, b);
}

void VectorUtils::GetMinMax(Vector3& min, Vector3& max)
{
    // The minimum waits in a local because the next line still needs the old min. For (1, 5, 0)
    // and (3, 2, 0), storing it first would make the maximum (3, 2, 0) instead of (3, 5, 0).
    const Vector3 lowest = Vector3::Min(min, max);
    max = Vector3::Max(min, max);
    min = lowest;
}

Vector3 VectorUtils::VectorToWorldDirection(float x, float y, float z)
{
    return engine::Quaternion::Euler(x, y, z) * Vector3::forward();
}

Vector3 VectorUtils::VectorToWorldDirection(Vector3 eulerAngles)
{
    return VectorToWorldDirection(eulerAngles.x, eulerAngles.y, eulerAngles.z);
}

// Both ends count as inside. A range such as (5, 1) contains no value, and NaN lies in no range.
bool VectorUtils::Contains(Vector2 range, float value)
{
    return range.x <= value && value <= range.y;
}

Vector3 VectorUtils::ToV3(Vector2 v, float z)
{
    return {v.x, v.y, z};
}

Vector3 VectorUtils::ToV3(Vector2Int v, float z)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y), z};
}

Vector2 VectorUtils::ToV2(Vector3 v)
{
    return {v.x, v.y};
}

Vector2 VectorUtils::ToV2(Vector2Int v)
{
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

// The cut goes toward zero on both sides, so 1.9 gives 1 and -1.9 gives -1; this is not a floor.
Vector3Int VectorUtils::ToV3I(Vector3 v)
{
    return {Mathf::CastToInt(v.x), Mathf::CastToInt(v.y), Mathf::CastToInt(v.z)};
}

Vector2Int VectorUtils::ToV2I(Vector3 v)
{
    return {Mathf::CastToInt(v.x), Mathf::CastToInt(v.y)};
}

Vector2Int VectorUtils::ToV2I(Vector2 v)
{
    return {Mathf::CastToInt(v.x), Mathf::CastToInt(v.y)};
}

Vector3 VectorUtils::SetX(Vector3 v, float x)
{
    // v is the method's own copy, so the caller's vector stays as it was.
    v.x = x;
    return v;
}

Vector3 VectorUtils::SetY(Vector3 v, float y)
{
    v.y = y;
    return v;
}

Vector3 VectorUtils::SetZ(Vector3 v, float z)
{
    v.z = z;
    return v;
}

Vector3Int VectorUtils::SetX(Vector3Int v, std::int32_t x)
{
    v.x = x;
    return v;
}

Vector3Int VectorUtils::SetY(Vector3Int v, std::int32_t y)
{
    v.y = y;
    return v;
}

Vector3Int VectorUtils::SetZ(Vector3Int v, std::int32_t z)
{
    v.z = z;
    return v;
}

Vector2 VectorUtils::MoveTowards(Vector2 v, Vector2 other, float distance)
{
    return Vector2::MoveTowards(v, other, distance);
}

// The cut comes after the move: from (0, 0) toward (10, 0) by 2.5 gives 2.5 and then 2, while the
// way back from (10, 0) gives 7.5 and then 7. Components beyond 2^24 may already lose precision in
// the float copies.
Vector2Int VectorUtils::MoveTowards(Vector2Int v, Vector2Int other, float distance)
{
    return ToV2I(Vector2::MoveTowards(ToV2(v), ToV2(other), distance));
}

} // namespace QX::Vantel::Utils
