/*
 * Checks how engine vectors and quaternions behave once they are handed to scripts. The fixture
 * registers the three binders and stores short names for them; small script chunks are then
 * evaluated and their results compared with what the native types compute. Further tests check
 * that the values are unchangeable copies and that, in a restarted domain without binders, they
 * still cross but have no arithmetic.
 */
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "tests/platform/script/ScriptFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace script::test {
namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

class ValueBinderTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        domain->RegisterValueTypeBinder<Vector3>();
        domain->RegisterValueTypeBinder<Quaternion>();
        domain->RegisterValueTypeBinder<Vector2>();
        // The binders have to be registered first, since engine.Vector3 is nil without its binder.
        // The short names are globals, so later Eval() chunks can see them.
        Eval("V3 = engine.Vector3 V2 = engine.Vector2 Q = engine.Quaternion");
    }
};

TEST_F(ValueBinderTest, Arithmetic_InScripts_MatchesTheNativeTypes)
{
    const Vector3 a(1.0f, 2.0f, 3.0f);
    const Vector3 b(4.0f, -5.0f, 6.5f);
    const Quaternion turn = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    struct Case
    {
        const char* expression;
        ScriptValue expected;
    };
    // Expected values taken from the native operators compare the two sides directly. The plain
    // numbers are worked by hand: 1*3 + 2*4 = 11 for the dot product, and 1 + 2*10 + 3*100 = 321
    // for the single fields, where swapped fields would give another sum.
    const Case cases[] = {
        {"a + b", a + b},
        {"a - b", a - b},
        {"a * 2.5", a * 2.5f},
        {"2.5 * a", 2.5f * a},
        {"a / 4", a / 4.0f},
        {"-a", -a},
        {"V3.Cross(a, b)", Vector3::Cross(a, b)},
        {"V3.Dot(a, b)", ScriptValue(static_cast<double>(Vector3::Dot(a, b)))},
        {"V3.Distance(a, b)", ScriptValue(static_cast<double>(Vector3::Distance(a, b)))},
        {"a.magnitude", ScriptValue(static_cast<double>(a.magnitude()))},
        {"a.sqrMagnitude", ScriptValue(static_cast<double>(a.sqrMagnitude()))},
        {"a.normalized", a.normalized()},
        {"V3.new(1, 2)", Vector3(1.0f, 2.0f, 0.0f)},
        {"V3.one + V3.zero", Vector3::one()},
        {"a == V3.new(1, 2, 3)", ScriptValue(true)},
        {"a ~= b", ScriptValue(true)},
        {"V3.FromVector2(V2.new(7, 8))", Vector3(7.0f, 8.0f, 0.0f)},
        {"V2.new(1, 2) * 3 - V2.one", Vector2(1.0f, 2.0f) * 3.0f - Vector2::one()},
        {"V2.Dot(V2.new(1, 2), V2.new(3, 4))", ScriptValue(11.0)},
        {"V2.FromVector3(b)", Vector2(4.0f, -5.0f)},
        {"V2.new(3, 4).magnitude", ScriptValue(5.0)},
        {"Q.Euler(0, 90, 0) * V3.new(0, 0, 1)", turn * Vector3::forward()},
        {"Q.Euler(V3.new(0, 90, 0)) * Q.Euler(0, 90, 0)", turn * turn},
        {"Q.identity * a", a},
        {"Q.Angle(Q.identity, Q.Euler(0, 90, 0))",
         ScriptValue(static_cast<double>(Quaternion::Angle(Quaternion::identity(), turn)))},
        {"Q.Euler(10, 20, 30).eulerAngles", Quaternion::Euler(10.0f, 20.0f, 30.0f).eulerAngles()},
        {"a.x + a.y * 10 + a.z * 100", ScriptValue(321.0)},
    };
    // These are globals because each expression runs in a chunk of its own; they must equal the
    // native a and b above.
    Eval("a = V3.new(1, 2, 3) b = V3.new(4, -5, 6.5)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        std::optional<ScriptValue> result = Eval(std::string("return ") + c.expression);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->kind(), c.expected.kind());
        // Numbers get a tolerance of 1e-5, as native floats are widened to double; other kinds
        // have to compare equal.
        if (c.expected.kind() == ValueKind::Number) {
            EXPECT_NEAR(result->AsNumber(), c.expected.AsNumber(), 1e-5);
        } else {
            EXPECT_EQ(*result, c.expected);
        }
    }
}

TEST_F(ValueBinderTest, Values_AreCopiesThatCannotBeChanged)
{
    // pcall turns the refused write into an ordinary result, so the message can be returned and
    // read here.
    std::optional<ScriptValue> error = Eval("local v = V3.new(1, 2, 3) local ok, e = pcall(function() v.x = 5 end) "
                                            "return e");
    ASSERT_TRUE(error);
    EXPECT_NE(error->AsString().find("engine.Vector3 values cannot be changed"), std::string::npos);
    // A value handed in is a copy: the script's arithmetic leaves the native value alone.
    const ScriptObject scale = Eval("return function(v) local w = v * 2 return w, v end")->AsScript();
    const Vector3 original(1.0f, 1.0f, 1.0f);
    // The function returns two values, and Invoke<Vector3> yields the first, w.
    EXPECT_EQ(ScriptCallback(scale).Invoke<Vector3>(original), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(Eval("return tostring(V3.new(1, 2, 3))"), ScriptValue("(1.00, 2.00, 3.00)"));
}

TEST_F(ValueBinderTest, WithoutTheBinder_ValuesCrossButHaveNoArithmetic)
{
    // Starts over without the binders that SetUp() registered.
    Restart();
    const ScriptObject probe = Eval(R"(return function(v)
        local ok, e = pcall(function() return v + v end)
        return string.format("%g %s %s", v.y, tostring(engine.Vector3), e)
    end)")
                                   ->AsScript();
    const std::string seen = ScriptCallback(probe).Invoke<std::string>(Vector3(1.0f, 2.0f, 3.0f));
    // The text opens with v.y as 2, then nil for the absent engine.Vector3; rfind from position 0
    // makes this a prefix check.
    EXPECT_EQ(seen.rfind("2 nil ", 0), 0u) << seen;
    EXPECT_NE(seen.find("attempt to perform arithmetic on a engine.Vector3 value"), std::string::npos) << seen;
}

} // namespace
} // namespace script::test
