/*
 * Checks curves built from keyframes: the values between keys, the mapping of time outside them,
 * and the upkeep of key order. Expected values are worked out by hand from the Hermite form, so
 * they don't depend on the code under test. The last test passes a curve through its field codec
 * with the keys shuffled.
 */
#include "platform/engine/AnimationCurve.h"

#include "platform/base/Exceptions.h"
#include "platform/engine/FieldValue.h"

#include <gtest/gtest.h>
#include <limits>

namespace engine::testing {
namespace {

TEST(AnimationCurve, Evaluate_FollowsTheHermiteOfItsKeys)
{
    const AnimationCurve flat({{0.0f, 0.0f}, {1.0f, 1.0f}});
    // Leaves (0, 0) rising at 2 per second, arrives at (2, 1) level: gap 2, s = 0.25 at t = 0.5, so
    // h10 * 2 * 2 + h01 * 1 = 0.140625 * 4 + 0.15625.
    const AnimationCurve sloped({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    // Keys given only a time and a value have flat tangents, so halfway between 0 and 1.5 the
    // curve is at 0.75.
    const AnimationCurve pop({{0.0f, 0.0f}, {0.3f, 1.5f}, {1.0f, 0.0f}});
    const struct
    {
        const char* name;
        const AnimationCurve& curve;
        float time;
        float expected;
    } cases[] = {
        {"flat tangents, middle", flat, 0.5f, 0.5f},
        {"flat tangents, quarter", flat, 0.25f, 0.15625f}, // -2 s^3 + 3 s^2
        {"sloped, quarter of the gap", sloped, 0.5f, 0.71875f},
        {"sloped, middle", sloped, 1.0f, 1.0f}, // 0.125 * 2 * 2 + 0.5
        {"on a key", pop, 0.3f, 1.5f},
        {"middle of the first piece", pop, 0.15f, 0.75f},
        {"before the first key", pop, -1.0f, 0.0f},
        {"after the last key", sloped, 5.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, WrapModes_MapTimeOutsideTheKeys)
{
    // The line rises by 2 per second over times 0 to 2. By default time 3 holds the last value, 4.
    // Looping turns 2.5 into 0.5, value 1; ping-pong runs back from 2 to 1.5, value 3; looping in
    // front turns -0.5 into 1.5, again 3.
    AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(line.Evaluate(1.0f), 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 4.0f);
    line.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(line.Evaluate(2.5f), 1.0f, 1e-5f);
    line.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(line.Evaluate(2.5f), 3.0f, 1e-5f);
    line.SetPreWrapMode(WrapMode::Loop);
    EXPECT_NEAR(line.Evaluate(-0.5f), 3.0f, 1e-5f);
}

TEST(AnimationCurve, EdgeShapes)
{
    // Without keys the curve is 0, and a single key gives its value at a time before it as well.
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1.0f, 7.0f}}).Evaluate(-3.0f), 7.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 3.0f, inf, 0.0f}});
    EXPECT_EQ(stepped.Evaluate(0.9f), 1.0f) << "an infinite tangent holds the value";
    EXPECT_EQ(stepped.Evaluate(1.0f), 3.0f);
}

TEST(AnimationCurve, Keys_StaySortedByTime)
{
    AnimationCurve curve({{1.0f, 1.0f}, {0.0f, 0.0f}});
    EXPECT_EQ(curve[0].time, 0.0f);
    // Returns the index the key lands on, here between times 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 9.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), -1) << "one key per time";
    // Moving the key from 0.5 to 2.0 carries it past the one at 1.0, hence the new index 2.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2.0f, 9.0f)), 2);
    // Time 1.0 is taken, so the move is refused and the key stays: removing one key afterwards
    // leaves two of three.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(1.0f, 9.0f)), -1);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_THROW(curve.RemoveKey(2), base::IndexOutOfRangeException);
}

TEST(AnimationCurve, RecordField_SortsKeysItReads)
{
    using Codec = FieldCodec<AnimationCurve>;
    const AnimationCurve original({{0.0f, 0.0f}, {0.5f, 2.0f, 1.0f, -1.0f}, {1.0f, 1.0f}});
    FieldValue value = Codec::Get(original);
    // Relies on the keys being the first member of the record.
    auto& keys = std::get<FieldValue::Array>(std::get<FieldRecord>(value.value).members[0].value.value);
    std::swap(keys[0], keys[2]);
    AnimationCurve read;
    Codec::Set(read, value);
    EXPECT_EQ(read, original);
}

} // namespace
} // namespace engine::testing
