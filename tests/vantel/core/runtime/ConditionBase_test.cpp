/*
 * Compares condition objects by identifier and kind, and polls the mouse button condition while a
 * scripted pointer is pressed, held and released. Input changes take effect when a frame is
 * stepped, so every check follows at least one step. The static input state is reset before and
 * after each test, so a press cannot leak into the next.
 */
#include "vantel/core/runtime/ConditionBase.h"

#include "tests/vantel/core/CoreFixture.h"
#include "platform/engine/Loop.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScriptedInput.h"
#include "vantel/core/runtime/Condition_InputMouseButton.h"
#include "vantel/core/SObject.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace QX::Vantel::testing {
namespace {

using Runtime::Condition_InputMouseButton;

// Another kind of framework object with an identifier of its own.
class OtherObject : public SObject
{
public:
    // The same identifier as the condition it is compared with, so only the difference in kind can
    // make them unequal.
    std::optional<std::string> id = "a";

protected:
    void OnDispose() override {}
};

class ConditionBaseTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ui::Input::Reset();
    }
    void TearDown() override
    {
        ui::Input::Reset();
        CoreTest::TearDown();
    }
};

TEST_F(ConditionBaseTest, Equality_GoesByIdentifierAndKind)
{
    struct Case
    {
        std::optional<std::string> left;
        std::optional<std::string> right;
        bool equal;
    };
    // Two objects without an identifier count as equal, one with and one without do not, and
    // letter case matters.
    const Case cases[] = {{std::nullopt, std::nullopt, true},
                          {"a", "a", true},
                          {"a", "b", false},
                          {"a", std::nullopt, false},
                          {"a", "A", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left.value_or("<none>") + " vs " + c.right.value_or("<none>"));
        Condition_InputMouseButton left;
        Condition_InputMouseButton right;
        left.LoadID(c.left);
        right.LoadID(c.right);
        EXPECT_EQ(left == right, c.equal);
        // Compared with the sides swapped, so equality must hold in both directions.
        EXPECT_EQ(right.Equals(&left), c.equal);
        if (c.equal) {
            // Equal objects must have equal hash codes, or hashed lookups would miss them. Unequal
            // ones may collide, so nothing is asserted for them.
            EXPECT_EQ(left.GetHashCode(), right.GetHashCode());
        }
    }
    Condition_InputMouseButton condition;
    EXPECT_EQ(condition.GetHashCode(), 0u) << "no identifier";
    condition.LoadID("a");
    const OtherObject other;
    EXPECT_FALSE(condition.Equals(&other)) << "another kind with the same identifier";
    EXPECT_FALSE(condition.Equals(nullptr));
}

TEST_F(ConditionBaseTest, InputMouseButton_HoldsWhileThePrimaryPointerIsDown)
{
    Condition_InputMouseButton condition;
    for (const auto device : {ui::ScriptedInput::Device::Mouse, ui::ScriptedInput::Device::Touch}) {
        SCOPED_TRACE(device == ui::ScriptedInput::Device::Mouse ? "mouse" : "touch");
        ui::ScriptedInput pointer(device);
        engine::Loop::Step(0.02);
        EXPECT_FALSE(condition.Check());
        pointer.Press({10.0f, 10.0f});
        engine::Loop::Step(0.02);
        EXPECT_TRUE(condition.Check());
        engine::Loop::Step(0.02);
        EXPECT_TRUE(condition.Check()) << "held";
        pointer.Release();
        // The release is given two frames before the check, so the condition need not turn false
        // on the very next one.
        engine::Loop::Step(0.02);
        engine::Loop::Step(0.02);
        EXPECT_FALSE(condition.Check());
    }
    condition.Dispose();
    // A second Dispose must be harmless.
    condition.Dispose();
}

} // namespace
} // namespace QX::Vantel::testing
