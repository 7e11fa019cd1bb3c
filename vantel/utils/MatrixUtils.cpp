/*
 * Reads a transform's parts straight from the matrix's columns; they rebuild the same matrix only
 * when its first three columns are perpendicular to each other.
 */
#include "vantel/utils/MatrixUtils.h"

#include "platform/engine/math/Vector4.h"

namespace QX::Vantel::Utils {

bool MatrixUtils::DecomposeMatrix(const engine::Matrix4x4& matrix, engine::Vector3& position,
                                  engine::Quaternion& rotation, engine::Vector3& scale)
{
    const engine::Vector4 right = matrix.GetColumn(0);
    const engine::Vector4 up = matrix.GetColumn(1);
    const engine::Vector4 forward = matrix.GetColumn(2);
    const engine::Vector4 translation = matrix.GetColumn(3);
    position = {translation.x, translation.y, translation.z};
    rotation = engine::Quaternion::LookRotation({forward.x, forward.y, forward.z}, {up.x, up.y, up.z});
    // Lengths are never negative, so a mirroring matrix still yields positive scales.
    scale = {right.magnitude(), up.magnitude(), forward.magnitude()};
    return true;
}

} // namespace QX::Vantel::Utils
