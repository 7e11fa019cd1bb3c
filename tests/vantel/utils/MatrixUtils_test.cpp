/*
 * Splits a transform matrix back into position, rotation and scale. The first test builds matrices
 * from known parts and requires the same parts back, and the second sets an entry that such
 * matrices leave at zero. Results come through three output arguments, and the return value
 * reports success.
 */
#include "vantel/utils/MatrixUtils.h"

#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using QX::Vantel::Utils::MatrixUtils;

TEST(MatrixUtilsTests, DecomposeMatrix_RecoversPositionRotationAndScale)
{
    struct Case
    {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, -2, 3}, {30, 45, 60}, {2, 3, 4}},
        {{-5, 0.5f, 9}, {-80, 170, 10}, {0.5f, 0.5f, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        // The matrix and the expected rotation share this quaternion. The result is compared by
        // angle and not by components, because a quaternion and its negation describe the same
        // rotation.
        const Quaternion rotation = Quaternion::Euler(c.euler);
        const Matrix4x4 matrix = Matrix4x4::TRS(c.position, rotation, c.scale);
        Vector3 position;
        Quaternion decomposed;
        Vector3 scale;
        ASSERT_TRUE(MatrixUtils::DecomposeMatrix(matrix, position, decomposed, scale));
        EXPECT_NEAR(position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(position.y, c.position.y, 1e-5f);
        EXPECT_NEAR(position.z, c.position.z, 1e-5f);
        EXPECT_NEAR(Quaternion::Angle(decomposed, rotation), 0.0f, 0.05f);
        EXPECT_NEAR(scale.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(scale.z, c.scale.z, 1e-5f);
    }
}

TEST(MatrixUtilsTests, DecomposeMatrix_MeasuresScaleOverAllFourComponents)
{
    // A projective column entry counts toward the column's length.
    Matrix4x4 matrix = Matrix4x4::identity();
    // The first column becomes (1, 0, 0, 1), whose length is the square root of 2. The other
    // columns are untouched, so the y scale stays exactly 1 and the rotation stays the identity.
    matrix.m30 = 1.0f;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    EXPECT_TRUE(MatrixUtils::DecomposeMatrix(matrix, position, rotation, scale));
    EXPECT_NEAR(scale.x, 1.41421356f, 1e-5f);
    EXPECT_EQ(scale.y, 1.0f);
    EXPECT_TRUE(rotation == Quaternion::identity());
}

} // namespace
