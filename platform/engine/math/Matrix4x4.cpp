/*
 * Gives Matrix4x4 its checked element access, determinant and inverse, projection and transform
 * builders, and the product of two matrices. Indexed writes, SetColumn included, end in
 * operator[], which goes through the kFields table, while the arithmetic names the fields
 * directly. The determinant and the inverse share the Minors helper, which is rebuilt on each
 * call, so nothing is cached that a later field write could make stale. TRS starts from Rotate and
 * edits its columns, and the product is built from matrix times column.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

// The fields in flat (column-major) order: well-defined element access without pointer arithmetic.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

} // namespace

// The const overload and both (row, column) operators come through here, so the order of kFields
// has to match row + 4 * column. Row 2 of column 1, for example, is index 6, which is m21.
float& Matrix4x4::operator[](int index)
{
    if (index < 0 || index > 15) {
        throw base::IndexOutOfRangeException("Invalid matrix index!");
    }
    return this->*kFields[index];
}

Vector4 Matrix4x4::GetColumn(int index) const
{
    switch (index) {
    case 0:
        return {m00, m10, m20, m30};
    case 1:
        return {m01, m11, m21, m31};
    case 2:
        return {m02, m12, m22, m32};
    case 3:
        return {m03, m13, m23, m33};
    default:
        throw base::IndexOutOfRangeException("Invalid column index!");
    }
}

void Matrix4x4::SetColumn(int index, Vector4 column)
{
    // Checked here so that a bad index is reported as a column; operator() would report it as a
    // matrix index.
    if (index < 0 || index > 3) {
        throw base::IndexOutOfRangeException("Invalid column index!");
    }
    (*this)(0, index) = column.x;
    (*this)(1, index) = column.y;
    (*this)(2, index) = column.z;
    (*this)(3, index) = column.w;
}

Vector4 Matrix4x4::GetRow(int index) const
{
    switch (index) {
    case 0:
        return {m00, m01, m02, m03};
    case 1:
        return {m10, m11, m12, m13};
    case 2:
        return {m20, m21, m22, m23};
    case 3:
        return {m30, m31, m32, m33};
    default:
        throw base::IndexOutOfRangeException("Invalid row index!");
    }
}

namespace {

// Both determinant and inverse expand along the 2 x 2 minors of the top two rows (s) and the bottom
// two rows (c): det = s0 c5 - s1 c4 + s2 c3 + s3 c2 - s4 c1 + s5 c0.
struct Minors
{
    // The suffixes 0 to 5 stand for the column pairs 01, 02, 03, 12, 13 and 23. Each s is
    // multiplied by the c of the two columns it leaves out, so s0 goes with c5 and s1 with c4.
    float s0, s1, s2, s3, s4, s5;
    float c0, c1, c2, c3, c4, c5;

    explicit Minors(const Matrix4x4& m)
        : s0(m.m00 * m.m11 - m.m10 * m.m01), s1(m.m00 * m.m12 - m.m10 * m.m02), s2(m.m00 * m.m13 - m.m10 * m.m03),
          s3(m.m01 * m.m12 - m.m11 * m.m02), s4(m.m01 * m.m13 - m.m11 * m.m03), s5(m.m02 * m.m13 - m.m12 * m.m03),
          c0(m.m20 * m.m31 - m.m30 * m.m21), c1(m.m20 * m.m32 - m.m30 * m.m22), c2(m.m20 * m.m33 - m.m30 * m.m23),
          c3(m.m21 * m.m32 - m.m31 * m.m22), c4(m.m21 * m.m33 - m.m31 * m.m23), c5(m.m22 * m.m33 - m.m32 * m.m23)
    {
    }
    float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

} // namespace

float Matrix4x4::determinant() const
{
    return Minors(*this).Determinant();
}

Matrix4x4 Matrix4x4::inverse() const
{
    const Minors minors(*this);
    // The names bind by position, so reordering the fields of Minors would silently mix up the
    // values used below.
    const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = minors;
    const float det = minors.Determinant();
    // Only a determinant of exactly zero counts as singular, so a nearly singular matrix still
    // gets an inverse, with very large entries. An infinite or NaN determinant also gives the zero
    // matrix.
    if (det == 0.0f || !std::isfinite(det)) {
        return zero();
    }
    const float k = 1.0f / det;
    Matrix4x4 r;
    // Adjugate divided by the determinant. Columns 0 and 1 of the result pair the top two rows
    // with c, and columns 2 and 3 pair the bottom two rows with s. For a uniform scale of 2, c5 is
    // 2 and det is 8, so m00 = 2 * 2 / 8 = 0.5.
    r.m00 = (m11 * c5 - m12 * c4 + m13 * c3) * k;
    r.m01 = (-m01 * c5 + m02 * c4 - m03 * c3) * k;
    r.m02 = (m31 * s5 - m32 * s4 + m33 * s3) * k;
    r.m03 = (-m21 * s5 + m22 * s4 - m23 * s3) * k;
    r.m10 = (-m10 * c5 + m12 * c2 - m13 * c1) * k;
    r.m11 = (m00 * c5 - m02 * c2 + m03 * c1) * k;
    r.m12 = (-m30 * s5 + m32 * s2 - m33 * s1) * k;
    r.m13 = (m20 * s5 - m22 * s2 + m23 * s1) * k;
    r.m20 = (m10 * c4 - m11 * c2 + m13 * c0) * k;
    r.m21 = (-m00 * c4 + m01 * c2 - m03 * c0) * k;
    r.m22 = (m30 * s4 - m31 * s2 + m33 * s0) * k;
    r.m23 = (-m20 * s4 + m21 * s2 - m23 * s0) * k;
    r.m30 = (-m10 * c3 + m11 * c1 - m12 * c0) * k;
    r.m31 = (m00 * c3 - m01 * c1 + m02 * c0) * k;
    r.m32 = (-m30 * s3 + m31 * s1 - m32 * s0) * k;
    r.m33 = (m20 * s3 - m21 * s1 + m22 * s0) * k;
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const
{
    const Vector3 affine = MultiplyPoint3x4(point);
    // With a last row of 0, 0, 0, 1 this is 1 and the result equals MultiplyPoint3x4. A point
    // whose w is 0, such as z = 0 under Perspective, has no finite image.
    const float w = 1.0f / (m30 * point.x + m31 * point.y + m32 * point.z + m33);
    return affine * w;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix4x4 m = Rotate(rotation);
    // Scaling the columns of the rotation equals multiplying by Scale on the right, so the scale
    // acts before the rotation. Scaling rows instead would stretch along the rotated axes.
    m.m00 *= scale.x;
    m.m10 *= scale.x;
    m.m20 *= scale.x;
    m.m01 *= scale.y;
    m.m11 *= scale.y;
    m.m21 *= scale.y;
    m.m02 *= scale.z;
    m.m12 *= scale.z;
    m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

// Each term is a product of two components, so q and -q give the same matrix. For 90 degrees about
// z, zz and wz are both 0.5, so m00 is 0 and m10 is 1: the x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q)
{
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.m00 = 1.0f - 2.0f * (yy + zz);
    m.m10 = 2.0f * (xy + wz);
    m.m20 = 2.0f * (xz - wy);
    m.m01 = 2.0f * (xy - wz);
    m.m11 = 1.0f - 2.0f * (xx + zz);
    m.m21 = 2.0f * (yz + wx);
    m.m02 = 2.0f * (xz + wy);
    m.m12 = 2.0f * (yz - wx);
    m.m22 = 1.0f - 2.0f * (xx + yy);
    m.m33 = 1.0f;
    return m;
}

// Opposite planes must differ, since each extent is a divisor. With zNear 1 and zFar 3, m22 is -1
// and m23 is -2, so z = -1 maps to -1 and z = -3 maps to 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 m;
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar)
{
    const float f = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 m;
    m.m00 = f / aspect;
    m.m11 = f;
    m.m22 = (zFar + zNear) / (zNear - zFar);
    m.m23 = 2.0f * zFar * zNear / (zNear - zFar);
    // Puts -z into w, so the divide in MultiplyPoint shrinks distant points; m33 has to stay 0 for
    // that. With zNear 1 and zFar 3, z = -3 gives (6 - 3) / 3 = 1.
    m.m32 = -1.0f;
    return m;
}

// Each column of the product is a applied to that column of b, so for a point b acts first and a
// second.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    return {a * b.GetColumn(0), a * b.GetColumn(1), a * b.GetColumn(2), a * b.GetColumn(3)};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int column = 0; column < 4; ++column) {
        if (!(a.GetColumn(column) == b.GetColumn(column))) {
            return false;
        }
    }
    return true;
}

} // namespace engine
