#pragma once
// A 4 x 4 float matrix. Fields are named mRC (row R, column C) and laid out column by column, so the
// flat index is row + 4 * column; column 3 holds the translation. Points are column vectors: M * p.

#include "platform/base/Exceptions.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

struct Matrix4x4
{
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y),
          m21(column1.z), m31(column1.w), m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
          m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w)
    {
    }

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity()
    {
        return {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}};
    }

    // Element at (row, column), each 0 to 3; otherwise IndexOutOfRangeException.
    float& operator()(int row, int column)
    {
        if (row < 0 || row > 3 || column < 0 || column > 3) {
            throw base::IndexOutOfRangeException("Invalid matrix index!");
        }
        return (*this)[row + column * 4];
    }
    float operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }
    // Element at the column-major flat index 0 to 15; otherwise IndexOutOfRangeException.
    float& operator[](int index);
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

    // Column 0 to 3 (3 is the translation); otherwise IndexOutOfRangeException.
    Vector4 GetColumn(int index) const;
    void SetColumn(int index, Vector4 column);
    // Row 0 to 3; otherwise IndexOutOfRangeException.
    Vector4 GetRow(int index) const;

    // The inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    constexpr Matrix4x4 transpose() const
    {
        return {{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}};
    }
    float determinant() const;

    // The point transformed with the projective divide by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // The point transformed as an affine map (the last row ignored); the fast path for TRS matrices.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const
    {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // The direction transformed by the upper 3 x 3 part (no translation).
    constexpr Vector3 MultiplyVector(Vector3 vector) const
    {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z, m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }

    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static constexpr Matrix4x4 Translate(Vector3 v)
    {
        Matrix4x4 m = identity();
        m.m03 = v.x;
        m.m13 = v.y;
        m.m23 = v.z;
        return m;
    }
    // The rotation matrix of q (assumed of unit length).
    static Matrix4x4 Rotate(Quaternion q);
    static constexpr Matrix4x4 Scale(Vector3 v)
    {
        Matrix4x4 m;
        m.m00 = v.x;
        m.m11 = v.y;
        m.m22 = v.z;
        m.m33 = 1.0f;
        return m;
    }
    // Orthographic projection onto clip space [-1, 1] in x, y and z, looking down -z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Perspective projection with a vertical field of view in degrees, onto clip space [-1, 1].
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v)
    {
        return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
    }
    // Approximate, column by column as Vector4 ==.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

} // namespace engine
