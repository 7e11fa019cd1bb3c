/*
 * Checks 4x4 matrices against independently computed results: placements against direct vector and
 * quaternion arithmetic, inverses against the identity, projections against known points of their
 * volumes. The placement table feeds both the TRS and the inverse tests, so a new row is exercised
 * by both. Matrices act on column vectors, so in a product the right factor applies first, and
 * elements are stored column by column. The two ExpectNear overloads take the comparisons that
 * involve rounding, while values that must be exact use direct equality.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares by flat index, so a failure names the storage slot; slot i is row i % 4 of column i /
// 4.
void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f)
{
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
    }
}

struct Placement
{
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// Scales must stay non-zero, because the inverse test expects every row to be invertible. The last
// row mirrors x and passes a rotation axis that is not of unit length.
const Placement kPlacements[] = {
    {{0.0f, 0.0f, 0.0f}, Quaternion::identity(), {1.0f, 1.0f, 1.0f}},
    {{1.0f, 2.0f, 3.0f}, Quaternion::identity(), {1.0f, 1.0f, 1.0f}},
    {{-4.0f, 0.5f, 9.0f}, Quaternion::Euler(30.0f, 60.0f, 90.0f), {2.0f, 0.5f, 3.0f}},
    {{0.0f, -7.0f, 0.0f}, Quaternion::AngleAxis(135.0f, {1.0f, 2.0f, -1.0f}), {-1.0f, 1.0f, 4.0f}},
};

TEST(Matrix4x4Trs, MultiplyPoint_ScalesThenRotatesThenMoves)
{
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {0.3f, -2.0f, 5.0f}};
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        for (const Vector3 point : points) {
            SCOPED_TRACE(testing::Message() << point.x << ", " << point.y << ", " << point.z);
            // Scale comes first, along the object's own axes; swapping it with the rotation would
            // give another result for the uneven scales in the table.
            const Vector3 expected = p.position + p.rotation * Vector3::Scale(p.scale, point);
            ExpectNear(m.MultiplyPoint(point), expected);
            // A TRS matrix has the bottom row 0, 0, 0, 1, so w stays 1 and the variant without a
            // perspective divide must agree with the full one.
            ExpectNear(m.MultiplyPoint3x4(point), expected);
            // Vectors are directions, so the position is left out of the expected value.
            ExpectNear(m.MultiplyVector(point), p.rotation * Vector3::Scale(p.scale, point));
        }
        const Matrix4x4 composed =
            Matrix4x4::Translate(p.position) * Matrix4x4::Rotate(p.rotation) * Matrix4x4::Scale(p.scale);
        ExpectNear(composed, m);
        // Rotation and translation have determinant 1, leaving the product of the scales: 2 * 0.5
        // * 3 = 3 for the third row and -4 for the mirrored one.
        EXPECT_NEAR(m.determinant(), p.scale.x * p.scale.y * p.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4Inverse, TimesOriginal_GivesIdentityAndUndoesPoints)
{
    for (const Placement& p : kPlacements) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        const Matrix4x4 inverse = m.inverse();
        // Both orders are checked, since the inverse has to cancel from the left as well as from
        // the right.
        ExpectNear(m * inverse, Matrix4x4::identity());
        ExpectNear(inverse * m, Matrix4x4::identity());
        const Vector3 point(2.0f, -1.0f, 0.5f);
        ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(point)), point);
    }
    // A general (projective) matrix too.
    const Matrix4x4 projection = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 100.0f);
    // The looser tolerance leaves room for the rounding that comes with elements of very different
    // size.
    ExpectNear(projection * projection.inverse(), Matrix4x4::identity(), 1e-4f);
}

TEST(Matrix4x4Inverse, Singular_GivesZeroMatrix)
{
    // Flattening y loses information, so no inverse exists. Callers get the zero matrix rather
    // than infinities from dividing by a zero determinant.
    const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
    EXPECT_EQ(flat.determinant(), 0.0f);
    EXPECT_TRUE(flat.inverse() == Matrix4x4::zero());
    EXPECT_TRUE(Matrix4x4::zero().inverse() == Matrix4x4::zero());
}

TEST(Matrix4x4Product, Order_RightMatrixAppliesFirst)
{
    const Matrix4x4 move = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::AngleAxis(90.0f, Vector3::up()));
    const Vector3 point = Vector3::forward();
    // The turn takes forward (0, 0, 1) to (1, 0, 0), and the move then adds 10 to x.
    ExpectNear((move * turn).MultiplyPoint(point), {11.0f, 0.0f, 0.0f});
    // Here the move comes first and gives (10, 0, 1); the turn then sends x to -z and z to x,
    // which makes (1, 0, -10).
    ExpectNear((turn * move).MultiplyPoint(point), {1.0f, 0.0f, -10.0f});
    const Vector4 homogeneous = move * Vector4(1.0f, 2.0f, 3.0f, 1.0f);
    EXPECT_TRUE(homogeneous == Vector4(11.0f, 2.0f, 3.0f, 1.0f));
    // w = 0 is a direction: translation does not apply.
    EXPECT_TRUE(move * Vector4(1.0f, 2.0f, 3.0f, 0.0f) == Vector4(1.0f, 2.0f, 3.0f, 0.0f));
}

TEST(Matrix4x4Projection, PerspectiveAndOrtho_MapFrustumOntoClipCube)
{
    const float zNear = 0.5f;
    const float zFar = 50.0f;
    const Matrix4x4 perspective = Matrix4x4::Perspective(90.0f, 2.0f, zNear, zFar);
    // Looking down -z: the near plane goes to -1, the far plane to +1.
    ExpectNear(perspective.MultiplyPoint({0.0f, 0.0f, -zNear}), {0.0f, 0.0f, -1.0f});
    ExpectNear(perspective.MultiplyPoint({0.0f, 0.0f, -zFar}), {0.0f, 0.0f, 1.0f});
    // A 90 degree field of view: the top edge at distance d is at height d; aspect 2 widens x.
    EXPECT_NEAR(perspective.MultiplyPoint({0.0f, 3.0f, -3.0f}).y, 1.0f, 1e-5f);
    // At depth 3 the half height is 3, and aspect 2 makes the half width 6, so x = 6 lies on the
    // right edge.
    EXPECT_NEAR(perspective.MultiplyPoint({6.0f, 0.0f, -3.0f}).x, 1.0f, 1e-5f);

    const Matrix4x4 ortho = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 1.0f, 11.0f);
    ExpectNear(ortho.MultiplyPoint({-4.0f, -2.0f, -1.0f}), {-1.0f, -1.0f, -1.0f});
    ExpectNear(ortho.MultiplyPoint({4.0f, 2.0f, -11.0f}), {1.0f, 1.0f, 1.0f});
    // Depth 6 is midway between 1 and 11, and an orthographic depth is linear, so it maps to 0. A
    // perspective depth would not.
    ExpectNear(ortho.MultiplyPoint({0.0f, 0.0f, -6.0f}), {0.0f, 0.0f, 0.0f});
}

TEST(Matrix4x4Access, IndexersColumnsRows_AgreeOnColumnMajorLayout)
{
    Matrix4x4 m = Matrix4x4::Translate({7.0f, 8.0f, 9.0f});
    // The field name gives row then column, so this is row 2, column 1; the value 5 is unique in
    // the matrix and shows up any mix-up of the two.
    m.m21 = 5.0f;
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m[12], 7.0f); // column 3, row 0
    EXPECT_EQ(m[14], 9.0f);
    EXPECT_EQ(m(2, 1), 5.0f);
    EXPECT_EQ(m[6], 5.0f); // row 2 + 4 * column 1
    EXPECT_TRUE(m.GetColumn(3) == Vector4(7.0f, 8.0f, 9.0f, 1.0f));
    EXPECT_TRUE(m.GetRow(2) == Vector4(0.0f, 5.0f, 1.0f, 9.0f));
    m.SetColumn(0, {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(m.m30, 4.0f);
    // The call operator gives write access to the element itself, so the named field must show the
    // new value.
    m(1, 2) = -1.0f;
    EXPECT_EQ(m.m12, -1.0f);
    const Matrix4x4 t = m.transpose();
    EXPECT_EQ(t.m30, m.m03);
    EXPECT_EQ(t.m21, m.m12);

    // Row and column need their own checks: (4, 0) would be flat index 4, which is a valid slot in
    // the wrong column.
    EXPECT_THROW((void)m(4, 0), base::IndexOutOfRangeException);
    EXPECT_THROW((void)m(0, -1), base::IndexOutOfRangeException);
    EXPECT_THROW((void)m[16], base::IndexOutOfRangeException);
    EXPECT_THROW((void)m.GetColumn(4), base::IndexOutOfRangeException);
    EXPECT_THROW((void)m.GetRow(-1), base::IndexOutOfRangeException);
    EXPECT_THROW(m.SetColumn(4, {}), base::IndexOutOfRangeException);
}

} // namespace
} // namespace engine
