/*
 * Builds rotations from Euler angles, an axis, a viewing direction or a pair of directions, blends
 * and compares them, and turns them back into angles or text. Angles are degrees at the interface
 * and half angles in radians inside. Inputs without a usable direction or length fall back to the
 * identity. Since q and -q are the same rotation, the comparison and the blends allow for the sign
 * and take the shorter way. Euler and eulerAngles must keep the same axis order, Ry * Rx * Rz, to
 * undo each other.
 */
#include "platform/engine/math/Quaternion.h"

#include "platform/base/NumberFormat.h"

#include <cmath>

namespace engine {

namespace {

// An angle in degrees wrapped into [0, 360); -0 becomes 0.
float Wrap360(float degrees)
{
    // fmod keeps the sign of its input, so -90 stays -90 and needs the turn added to become 270.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative such as -0.000001 rounds to exactly 360 when the turn is added, which would
    // break the half-open range.
    if (wrapped >= 360.0f || wrapped == 0.0f) {
        return 0.0f;
    }
    return wrapped;
}

// The quaternion of a rotation matrix given as its three orthonormal columns (x, y and z axes).
Quaternion FromAxes(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis)
{
    const float m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
    const float m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
    const float m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
    // For a unit quaternion the trace is 4w^2 - 1, so a positive trace means that w is large
    // enough to divide by.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to stay well-conditioned.
    if (trace > 0.0f) {
        // Here s is 4w, and each difference of mirrored entries is 4w times one component. The
        // identity has trace 3, so s is 4 and w is 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // A half turn about x has trace -1, so w is 0 and can't be the divisor; here s is 4 and x
        // comes out as 1.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

} // namespace

// The angles describe the same rotation but need not be the ones given to Euler, because x is kept
// within 90 degrees of 0 before wrapping. Euler(100, 0, 0) reads back as about (80, 180, 180).
Vector3 Quaternion::eulerAngles() const
{
    const Quaternion q = Normalize(*this);
    // The matrix entries of Ry * Rx * Rz that isolate each angle.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // atan2 stays accurate near 90 degrees, where asin loses precision and could be handed a value
    // just above 1 through rounding.
    const float xRadians = std::atan2(-m12, std::sqrt(m02 * m02 + m22 * m22));
    float yRadians = 0.0f;
    float zRadians = 0.0f;
    if (std::fabs(m12) < 0.9999995f) {
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        yRadians = std::atan2(m02, m22);
        zRadians = std::atan2(m10, m11);
    } else {
        // x at +-90: y and z turn about the same axis; fold everything into y.
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        // With z left at 0 the first column is that of Ry alone, (cos y, 0, -sin y), so these two
        // entries give y.
        yRadians = std::atan2(-m20, m00);
    }
    return {Wrap360(xRadians * Mathf::Rad2Deg), Wrap360(yRadians * Mathf::Rad2Deg), Wrap360(zRadians * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalize(Quaternion q)
{
    const float length = std::sqrt(Dot(q, q));
    // A zero length would otherwise divide 0 by 0 and fill the result with NaN.
    if (length < Mathf::Epsilon) {
        return identity();
    }
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
    const Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
    const Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first: z, then x, then y. eulerAngles relies on this order.
    return qy * qx * qz;
}

// The axis may have any length, as it is normalized first. For 90 degrees the half angle is 45, so
// both the sine and the cosine are about 0.7071.
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const Vector3 unit = Vector3::Normalize(axis);
    if (unit == Vector3::zero()) {
        return identity();
    }
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards)
{
    const Vector3 zAxis = Vector3::Normalize(forward);
    if (zAxis == Vector3::zero()) {
        return identity();
    }
    // The order of the operands sets the handedness: up (0, 1, 0) crossed with forward (0, 0, 1)
    // gives right (1, 0, 0). upwards need not be perpendicular to forward, because the y axis is
    // rebuilt from the other two.
    const Vector3 xAxis = Vector3::Normalize(Vector3::Cross(upwards, zAxis));
    // upwards is zero or parallel to forward, so the roll is undetermined; turn the forward axis
    // straight onto zAxis instead.
    if (xAxis == Vector3::zero()) {
        return FromToRotation(Vector3::forward(), zAxis);
    }
    return FromAxes(xAxis, Vector3::Cross(zAxis, xAxis), zAxis);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    const Vector3 f = Vector3::Normalize(from);
    const Vector3 t = Vector3::Normalize(to);
    if (f == Vector3::zero() || t == Vector3::zero()) {
        return identity();
    }
    const float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        // f lies along the x axis, so its cross product with right vanishes; up is then
        // perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), f);
        }
        axis.Normalize();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(f, t);
    // This is twice the cosine of half the angle, and c has the length of the full sine, so c / s
    // has the sine of the half angle. At 90 degrees s is about 1.414, giving 0.707 for both parts.
    const float s = std::sqrt((1.0f + d) * 2.0f);
    return Normalize({c.x / s, c.y / s, c.z / s, s * 0.5f});
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // out of its domain.
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which makes RotateTowards snap to
    // its target.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float cosine = Dot(a, b);
    // Negating b keeps its rotation but puts it on the nearer side, so the blend turns the shorter
    // way.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Close rotations: sin(theta) is too small to divide by; the straight line is as good.
    if (cosine < 0.9995f) {
        const float theta = std::acos(cosine);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// Follows the chord instead of the arc, so the turning speed varies slightly with t, but no
// trigonometry is needed.
Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    if (Dot(a, b) < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // Turning 30 of 90 degrees gives t = 1/3; the cap at 1 prevents overshoot. A negative
    // maxDegreesDelta gives a negative t and turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::string Quaternion::ToString() const
{
    return ToString({}, base::Culture::Invariant());
}

std::string Quaternion::ToString(std::string_view format) const
{
    return ToString(format, base::Culture::Invariant());
}

std::string Quaternion::ToString(std::string_view format, const base::Culture& culture) const
{
    // The shorter overloads end here, so this is the one place that sets the default of five
    // decimals.
    const std::string_view f = format.empty() ? std::string_view("F5") : format;
    return "(" + base::ToString(x, f, culture) + ", " + base::ToString(y, f, culture) + ", " +
           base::ToString(z, f, culture) + ", " + base::ToString(w, f, culture) + ")";
}

std::string FormatValue(Quaternion value, std::string_view spec, const base::Culture& culture)
{
    // An empty spec takes the invariant form, so culture matters only when a spec is given.
    return spec.empty() ? value.ToString() : value.ToString(spec, culture);
}

} // namespace engine
