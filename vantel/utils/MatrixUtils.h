#pragma once

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace QX::Vantel::Utils {

class MatrixUtils
{
public:
    MatrixUtils() = delete;

    // Splits a transformation matrix: position from column 3, rotation looking along column 2 with column 1
    // as up, scale the lengths of columns 0 to 2 (all four components). Always true.
    static bool DecomposeMatrix(const engine::Matrix4x4& matrix, engine::Vector3& position,
                                engine::Quaternion& rotation, engine::Vector3& scale);
};

} // namespace QX::Vantel::Utils
