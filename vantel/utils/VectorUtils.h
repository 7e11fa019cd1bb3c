#pragma once
// Arithmetic on the engine's vectors in single precision. Angles are in degrees; "turning in XZ" works in
// the ground plane and leaves y alone. Casts from float to integer cut toward zero (saturating).

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

#include <cstdint>

namespace QX::Vantel::Utils {

class VectorUtils
{
public:
    VectorUtils() = delete;

    // (x cos a - z sin a, y, x sin a + z cos a).
    static engine::Vector3 Vector3RotateInXZ(engine::Vector3 dir, float angle);
    // The opposite turn: (x cos a + z sin a, y, z cos a - x sin a).
    static engine::Vector3 Vector3RotateInXZ2(engine::Vector3 dir, float angle);
    // position turned about center as by Vector3RotateInXZ2; y stays the position's own.
    static engine::Vector3 PostionRotateInXZ(engine::Vector3 pos, engine::Vector3 center, float angle);
    // For unit vectors: the angle between them in degrees, or 360 minus it when
    // dir.x * aimDir.z - dir.z * aimDir.x >= 0 (0 and 180 stay); NaN when the dot product leaves [-1, 1].
    static float GetRotationAngle(engine::Vector3 dir, engine::Vector3 aimDir);
    // 360 added once below -360, taken once above 360, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    // The distance between a and b after both are scaled component-wise by the multipliers.
    static float DistanceScale(engine::Vector3 a, engine::Vector3 b, float multiplierX = 1.0f, float multiplierY = 1.0f,
                               float multiplierZ = 1.0f);
    static float DistanceScale(engine::Vector3 a, engine::Vector3 b, engine::Vector3 multiplier);
    static engine::Vector3 MidPoint(engine::Vector3 a, engine::Vector3 b);
    // The signed difference of angle from angleOffset, clamped to [minAngle, maxAngle], added to
    // angleOffset + 360: the result lies one full turn above the plain clamped angle (10 in +-45 gives 370).
    static float ClampRotation(float angle, float minAngle, float maxAngle, float angleOffset = 0.0f);
    // The angle brought into [0, 360).
    static float WrapAngle(float angle);

    static engine::Vector3 Abs(engine::Vector3 v);
    // Each component clamped to its own bounds.
    static engine::Vector3 Clamp(engine::Vector3 v, engine::Vector3 min, engine::Vector3 max);
    static engine::Vector2 Clamp(engine::Vector2 v, engine::Vector2 min, engine::Vector2 max);
    // Keeps the component of largest magnitude and zeroes the others; ties go to x, then y.
    static engine::Vector3 AlignToNearestWorldAxis(engine::Vector3 v);
    // Per component 1 for zero and positive values, -1 for negative ones.
    static engine::Vector3 Sign(engine::Vector3 v);

    // Per component round(v / size) * size + offset, halves to the even neighbour; FloorToGrid and
    // CeilToGrid floor and ceil instead. A size of 0 gives NaN or infinities.
    static engine::Vector3 SnapToGrid(engine::Vector3 v, float gridX, float gridY, float gridZ, float offsetX = 0.0f,
                                      float offsetY = 0.0f, float offsetZ = 0.0f);
    static engine::Vector3 FloorToGrid(engine::Vector3 v, float gridX, float gridY, float gridZ, float offsetX = 0.0f,
                                       float offsetY = 0.0f, float offsetZ = 0.0f);
    static engine::Vector3 CeilToGrid(engine::Vector3 v, float gridX, float gridY, float gridZ, float offsetX = 0.0f,
                                      float offsetY = 0.0f, float offsetZ = 0.0f);
    // Per component MathUtils::Wrap(component, min, max): each lies in [0, max - min).
    static engine::Vector3 WrapVector(engine::Vector3 position, engine::Vector3 min, engine::Vector3 max);

    // (x, y, z, 1).
    static engine::Color ToColor(engine::Vector3 v);
    // (x, y, z, w).
    static engine::Color ToColour(engine::Vector4 v);

    static engine::Vector2 Min(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector3 Min(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector2 Max(engine::Vector2 a, engine::Vector2 b);
    static engine::Vector3 Max(engine::Vector3 a, engine::Vector3 b);
    // Afterwards min holds the component-wise minimum of both and max the maximum.
    static void GetMinMax(engine::Vector3& min, engine::Vector3& max);

    // The forward axis (0, 0, 1) turned by the rotation of these Euler angles.
    static engine::Vector3 VectorToWorldDirection(float x, float y, float z);
    static engine::Vector3 VectorToWorldDirection(engine::Vector3 eulerAngles);

    // True when range.x <= value <= range.y; the range is not reordered.
    static bool Contains(engine::Vector2 range, float value);

    static engine::Vector3 ToV3(engine::Vector2 v, float z = 0.0f);
    static engine::Vector3 ToV3(engine::Vector2Int v, float z = 0.0f);
    static engine::Vector2 ToV2(engine::Vector3 v);
    static engine::Vector2 ToV2(engine::Vector2Int v);
    static engine::Vector3Int ToV3I(engine::Vector3 v);
    static engine::Vector2Int ToV2I(engine::Vector3 v);
    static engine::Vector2Int ToV2I(engine::Vector2 v);

    // A copy with one component replaced.
    static engine::Vector3 SetX(engine::Vector3 v, float x);
    static engine::Vector3 SetY(engine::Vector3 v, float y);
    static engine::Vector3 SetZ(engine::Vector3 v, float z);
    static engine::Vector3Int SetX(engine::Vector3Int v, std::int32_t x);
    static engine::Vector3Int SetY(engine::Vector3Int v, std::int32_t y);
    static engine::Vector3Int SetZ(engine::Vector3Int v, std::int32_t z);

    // v moved straight toward other by at most distance, never past it.
    static engine::Vector2 MoveTowards(engine::Vector2 v, engine::Vector2 other, float distance);
    // The same on float copies, each component of the result cut toward zero.
    static engine::Vector2Int MoveTowards(engine::Vector2Int v, engine::Vector2Int other, float distance);
};

} // namespace QX::Vantel::Utils
