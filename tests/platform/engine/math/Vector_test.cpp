/*
 * Pins down the arithmetic of the float and integer vector types: which operators and conversions
 * exist, where tolerances lie, and what happens at limits. Operator rules are checked while
 * compiling, the rest by comparing results with values worked out by hand. Equality of the float
 * vectors is itself approximate, and EXPECT_EQ on them relies on it, so a change to that operator
 * shifts the strictness of many other checks here.
 */
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Taking Vector3 by value lets a Vector4 in through its implicit conversion, which drops w. A
// caller that cares about w must check it separately.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Another vector type must never join in through an implicit conversion, and an int vector must not
// silently cut a float factor.
template <typename A, typename B>
concept Multipliable = requires(A a, B b)
{
    // The product is only tested for compiling and is never evaluated. A missing operator makes
    // the concept false instead of breaking the build.
    a* b;
};
static_assert(!Multipliable<Vector3, Vector3>);
static_assert(!Multipliable<Vector4, Vector4>);
static_assert(Multipliable<Vector2, Vector2>);
// The float and double cases must find no operator at all; if one were added, or a factor
// converted to int, this assertion would stop the build.
static_assert(!Multipliable<Vector2Int, float>);
static_assert(!Multipliable<double, Vector3Int>);
static_assert(Multipliable<Vector2Int, int>);

// The cut-off is a length of 1e-5: 9e-6 collapses to zero, while 2e-5 already gives a full unit
// vector. For (3, 0, -4) the length is 5, hence (0.6, 0, -0.8).
TEST(VectorNormalized, LengthBelowOneHundredThousandth_GivesZero)
{
    struct Case
    {
        Vector3 value;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},   {{1e-6f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 9e-6f, 0.0f}, {0.0f, 0.0f, 0.0f}},  {{0.0f, 2e-5f, 0.0f}, {0.0f, 1.0f, 0.0f}},
        {{3.0f, 0.0f, -4.0f}, {0.6f, 0.0f, -0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value.x << ", " << c.value.y << ", " << c.value.z);
        ExpectNear(c.value.normalized(), c.expected);
        // Normalize() changes the vector itself while normalized() returns a new one, so both
        // paths must agree at the cut-off.
        Vector3 inPlace = c.value;
        inPlace.Normalize();
        ExpectNear(inPlace, c.expected);
        const Vector4 wide = Vector4(c.value).normalized();
        ExpectNear(wide, c.expected);
        EXPECT_EQ(wide.w, 0.0f);
    }
    EXPECT_EQ(Vector2(9e-6f, 0.0f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector2(0.0f, 2e-5f).normalized(), Vector2::up());
}

TEST(VectorEquality, SquaredDistanceBelowOneTenBillionth_IsEqual)
{
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // Floats near 3 lie about 2.4e-7 apart, so the offset of 5e-6 survives rounding and the
    // tolerance is what makes the two equal.
    EXPECT_TRUE(a == Vector3(1.0f, 2.0f, 3.000005f)); // squared distance 2.5e-11
    EXPECT_FALSE(a == Vector3(1.0f, 2.0f, 3.00002f)); // 4e-10
    EXPECT_TRUE(a != Vector3(1.0f, 2.0f, 3.00002f));
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.000005f, 1.0f));
    // w counts like the other components: 0.0001 squared is 1e-8, far above the 1e-10 bound.
    EXPECT_FALSE(Vector4(0.0f, 0.0f, 0.0f, 1.0f) == Vector4(0.0f, 0.0f, 0.0f, 1.0001f));
}

TEST(VectorIndexer, OutOfRange_ThrowsWithTypeName)
{
    Vector3 v(4.0f, 5.0f, 6.0f);
    // The non-const indexer hands out a reference, so writing to v[1] must reach y.
    v[1] = 7.0f;
    EXPECT_EQ(v.y, 7.0f);
    EXPECT_EQ(v[2], 6.0f);
    try {
        (void)v[3];
        FAIL() << "no exception";
    } catch (const base::IndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Invalid Vector3 index!");
    }
    const Vector2 flat(1.0f, 2.0f);
    EXPECT_THROW((void)flat[-1], base::IndexOutOfRangeException);
    const Vector4 wide;
    EXPECT_THROW((void)wide[4], base::IndexOutOfRangeException);
    const Vector2Int cell(1, 2);
    EXPECT_THROW((void)cell[2], base::IndexOutOfRangeException);
}

TEST(VectorConversions, BetweenSizesAndFromInts_FillOrDropComponents)
{
    // Copy-initialisation compiles only while the conversion is implicit, so these lines guard
    // that as well as the values. Missing components become 0 and surplus ones are dropped.
    const Vector3 fromFlat = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromFlat.z, 0.0f);
    const Vector2 flat = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(flat.y, 2.0f);
    const Vector4 wide = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(wide.z, 3.0f);
    EXPECT_EQ(wide.w, 0.0f);
    const Vector3 narrow = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(narrow.z, 3.0f);
    const Vector2 fromInt = Vector2Int(-3, 4);
    EXPECT_EQ(fromInt.x, -3.0f);
    const Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(fromInt3.z, 3.0f);
    const Vector3Int widened = Vector2Int(5, 6);
    EXPECT_EQ(widened, Vector3Int(5, 6, 0));
    // Going from three integers to two is written as an explicit cast, unlike the conversions
    // above.
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(7, 8, 9)), Vector2Int(7, 8));
}

// Angle is unsigned, from 0 to 180 degrees, and SignedAngle adds a direction about the axis. About
// up, forward to right is +90 and the way back is -90. For opposite vectors the cross product is
// zero and gives no direction, and the result counts as +180. Vector length has no influence, and
// a zero vector yields 0 instead of NaN.
TEST(VectorAngle, AngleAndSignedAngle_DegreesAndZeroForDegenerate)
{
    struct Case
    {
        Vector3 from;
        Vector3 to;
        float angle;
        float signedAboutUp;
    };
    const Case cases[] = {
        {Vector3::forward(), Vector3::right(), 90.0f, 90.0f},
        {Vector3::right(), Vector3::forward(), 90.0f, -90.0f},
        {Vector3::forward(), Vector3::back(), 180.0f, 180.0f},
        {Vector3::forward(), {1.0f, 0.0f, 1.0f}, 45.0f, 45.0f},
        {Vector3::forward(), Vector3::forward() * 3.0f, 0.0f, 0.0f},
        {Vector3::zero(), Vector3::right(), 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << ", " << c.to.y << ", " << c.to.z);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::up()), c.signedAboutUp, 1e-3f);
    }
    // In two dimensions the counter-clockwise turn from right to up is the positive one.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1.0f, 0.0f), Vector2(-1.0f, 1.0f)), 135.0f, 1e-3f);
}

TEST(VectorGeometry, CrossReflectProject_KnownResults)
{
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
    // Reflection is v - 2 * dot(v, n) * n: the dot product is -1, so 2 is added to y and -1
    // becomes 1.
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2::Reflect({1.0f, -2.0f}, Vector2::up()), Vector2(1.0f, 2.0f));
    // The axis needn't have unit length: dot 15 over squared length 25 is 0.6, and 0.6 * 5 gives
    // 3.
    EXPECT_EQ(Vector3::Project({2.0f, 3.0f, 4.0f}, {0.0f, 5.0f, 0.0f}), Vector3(0.0f, 3.0f, 0.0f));
    // A zero axis would mean dividing by zero. Project answers with zero, and ProjectOnPlane
    // below, which removes that projection, therefore returns its input unchanged.
    EXPECT_EQ(Vector3::Project({2.0f, 3.0f, 4.0f}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({2.0f, 3.0f, 4.0f}, {0.0f, 2.0f, 0.0f}), Vector3(2.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector3::ProjectOnPlane({2.0f, 3.0f, 4.0f}, Vector3::zero()), Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_EQ(Vector4::Project({1.0f, 2.0f, 3.0f, 4.0f}, {0.0f, 0.0f, 0.0f, 2.0f}), Vector4(0.0f, 0.0f, 0.0f, 4.0f));
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, -1.0f}), Vector3(2.0f, 1.0f, -3.0f));
    EXPECT_EQ(Vector3::Min({1.0f, 5.0f, -2.0f}, {3.0f, 2.0f, -1.0f}), Vector3(1.0f, 2.0f, -2.0f));
    EXPECT_EQ(Vector3::Max({1.0f, 5.0f, -2.0f}, {3.0f, 2.0f, -1.0f}), Vector3(3.0f, 5.0f, -1.0f));
}

TEST(VectorMovement, MoveTowardsClampMagnitudeLerp_StopAtLimits)
{
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {10.0f, 0.0f, 0.0f}, 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    // The target is only about 1.41 away, so a step of 5 lands exactly on it instead of passing
    // it.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {1.0f, 1.0f, 0.0f}, 5.0f), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), {0.0f, -4.0f}, 1.0f), Vector2(0.0f, -1.0f));
    EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), {0.0f, 0.0f, 0.0f, 2.0f}, 0.5f), Vector4(0.0f, 0.0f, 0.0f, 0.5f));
    // A length of 5 is scaled down to 1, whereas the next vector, of length 0.5, is already within
    // the limit and isn't stretched.
    EXPECT_EQ(Vector3::ClampMagnitude({3.0f, 0.0f, 4.0f}, 1.0f), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(Vector3::ClampMagnitude({0.3f, 0.0f, 0.4f}, 1.0f), Vector3(0.3f, 0.0f, 0.4f));
    // Lerp limits the factor 2 to 1 and stops at the end point; LerpUnclamped goes on to twice the
    // distance.
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one() * 2.0f);
    EXPECT_FLOAT_EQ(Vector3::Distance({1.0f, 2.0f, 3.0f}, {4.0f, 6.0f, 3.0f}), 5.0f);
}

// The velocity is both input and output, so the same variable has to be passed on from frame to
// frame. At 3 units per second a frame of 1/60 s may cover 0.05. The start is about 4.58 away,
// some 92 frames at full speed, which leaves 400 frames ample time to settle.
TEST(VectorSmoothDamp, Approach_ArrivesWithoutOvershootAndKeepsSpeedLimit)
{
    const Vector3 target(4.0f, -2.0f, 1.0f);
    Vector3 position;
    Vector3 velocity;
    for (int frame = 0; frame < 400; ++frame) {
        const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.25f, 3.0f, 1.0f / 60.0f);
        ASSERT_LE(Vector3::Distance(next, position), 3.0f / 60.0f + 1e-4f);
        ASSERT_LE(Vector3::Distance(next, target), Vector3::Distance(position, target) + 1e-6f);
        position = next;
    }
    ExpectNear(position, target, 1e-3f);
    Vector2 velocity2(1.0f, 1.0f);
    // With no time elapsed neither position nor velocity may change; a velocity derived as
    // distance over time would be 0 / 0 here.
    EXPECT_EQ(Vector2::SmoothDamp({1.0f, 2.0f}, {5.0f, 5.0f}, velocity2, 0.3f, Mathf::Infinity, 0.0f),
              Vector2(1.0f, 2.0f));
    EXPECT_EQ(velocity2, Vector2(1.0f, 1.0f));
}

TEST(VectorIntRounding, FromFloatVectors_HalvesToEvenAndSaturate)
{
    // Ties go to the even neighbour: 0.5 to 0, 1.5 to 2 and, on the next line, 2.5 to 2.
    EXPECT_EQ(Vector2Int::RoundToInt({0.5f, 1.5f}), Vector2Int(0, 2));
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -0.5f}), Vector2Int(2, 0));
    // 3e10 is beyond int32, where a plain C++ cast is undefined, so the result has to stop at the
    // largest int.
    EXPECT_EQ(Vector3Int::RoundToInt({-1.5f, -2.5f, 3e10f}), Vector3Int(-2, -2, 2147483647));
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.99f}), Vector2Int(-1, 1));
    // The smallest int is spelled as a subtraction because 2147483648 doesn't fit an int, so its
    // negation would have a wider type.
    EXPECT_EQ(Vector3Int::CeilToInt({-0.5f, 1.01f, -1e10f}), Vector3Int(0, 2, -2147483647 - 1));
}

TEST(VectorIntArithmetic, LargeValues_WrapAndMeasureWithoutOverflow)
{
    const Vector2Int big(2000000000, 2000000000);
    // The true sum 4000000000 wraps by 4294967296 to -294967296.
    EXPECT_EQ(big + big, Vector2Int(-294967296, -294967296));
    // Squaring 2000000000 gives 4e18, far past int32, so the squares need a wider type. Floats of
    // this size are 256 apart, hence the tolerance of 300.
    EXPECT_NEAR(big.magnitude(), 2828427124.7f, 300.0f);
    // Even the difference, 4e9, exceeds int32, so it must be widened before subtracting.
    EXPECT_NEAR(Vector2Int::Distance({-2000000000, 0}, {2000000000, 0}), 4e9f, 1e3f);
    EXPECT_NEAR(Vector3Int(-2000000000, 0, 2000000000).magnitude(), 2828427124.7f, 300.0f);
    // The quotient 2147483648 doesn't fit an int. Built-in division would be undefined here, so
    // the operator has to treat -1 specially and wrap back to the smallest int.
    EXPECT_EQ(Vector2Int(-2147483647 - 1, 3) / -1, Vector2Int(-2147483647 - 1, -3));
    EXPECT_THROW((void)(Vector3Int(1, 2, 3) / 0), base::Exception);
    EXPECT_EQ(Vector3Int(1, 2, 3) * Vector3Int(2, 3, -1), Vector3Int(2, 6, -3));
    EXPECT_EQ(-Vector2Int(1, -2), Vector2Int(-1, 2));
}

TEST(VectorIntClamp, EachComponent_ToItsOwnRange)
{
    Vector3Int v(-5, 5, 50);
    v.Clamp({0, 0, 0}, {10, 3, 20});
    EXPECT_EQ(v, Vector3Int(0, 3, 20));
    Vector2Int w(7, -7);
    w.Clamp({-1, -1}, {1, 1});
    EXPECT_EQ(w, Vector2Int(1, -1));
    EXPECT_EQ(Vector2Int::Min({1, 9}, {4, 2}), Vector2Int(1, 2));
    EXPECT_EQ(Vector3Int::Max({1, 9, 0}, {4, 2, 0}), Vector3Int(4, 9, 0));
    // 4 + 9 + 36 is 49, whose root is 7.
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {2, 3, 6}), 7.0f);
}

} // namespace
} // namespace engine
