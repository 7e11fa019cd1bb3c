/*
 * Checks that Lua functions can stand in for native callbacks and that scripts can calculate with
 * native vectors. The fixture registers the delegate and value-type helpers, then binds Sink,
 * whose static members take callbacks and call them at once. The snippets report through a return
 * value or a global, while Sink::Seen records whether the native code went on after a callback.
 * The event bus test adds the rule that one Lua function must match itself when it is converted a
 * second time.
 */
#include "platform/base/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/hotupdate/RegisterDelegateConvertorHelper.h"
#include "vantel/hotupdate/RegisterFunctionDelegateHelper.h"
#include "vantel/hotupdate/RegisterMethodDelegateHelper.h"
#include "vantel/hotupdate/RegisterValueTypeBinderHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution {
namespace {

using script::ScriptValue;

// Native members that take the registered callback shapes, as the game's own members do.
struct Sink
{
    static std::vector<std::string>& Seen()
    {
        static std::vector<std::string> seen;
        return seen;
    }
    static void Named(base::Action<std::string, int32_t> handler) { handler("gold", 150); }
    // The object exists only for the duration of the handler, so a script must read what it needs
    // inside the callback, as the test does with the name.
    static void Pick(base::Action<engine::GameObject*> handler)
    {
        engine::GameObject* go = engine::GameObject::Create("picked");
        handler(go);
        engine::Object::DestroyImmediate(go);
    }
    // Tries 0 to 9, so a predicate for multiples of 3 counts 0, 3, 6 and 9, which makes 4.
    static int32_t CountIf(std::function<bool(int32_t)> predicate)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < 10; ++i) {
            count += predicate(i) ? 1 : 0;
        }
        return count;
    }
    // Fires the action and notes that the firing code carried on.
    static void Fire(base::Action<> action)
    {
        action();
        // Reached only if the action returns normally; an error that escaped the script callback
        // would leave Seen empty.
        Seen().push_back("fired");
    }
};

class RegisterHelpersTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        script::BindEngineTypes(*domain);
        RegisterMethodDelegateHelper::HelperRegister(*domain);
        RegisterFunctionDelegateHelper::HelperRegister(*domain);
        RegisterDelegateConvertorHelper::HelperRegister(*domain);
        RegisterValueTypeBinderHelper::HelperRegister(*domain);
        domain->Bind<Sink>("test.Sink")
            .StaticMethod("Named", &Sink::Named)
            .StaticMethod("Pick", &Sink::Pick)
            .StaticMethod("CountIf", &Sink::CountIf)
            .StaticMethod("Fire", &Sink::Fire);
        // Seen is static and keeps its entries between tests, so it starts empty here.
        Sink::Seen().clear();
    }
};

TEST_F(RegisterHelpersTest, ScriptFunctions_PassForTheFrameworksCallbackShapes)
{
    // Named and Pick return nothing, so their callbacks write to the local got, which the snippet
    // then returns.
    const struct
    {
        const char* code;
        ScriptValue expected;
    } cases[] = {
        {"local got test.Sink.Named(function(name, amount) got = name .. amount end) return got", "gold150"},
        {"local got test.Sink.Pick(function(go) got = go.name end) return got", "picked"},
        {"return test.Sink.CountIf(function(i) return i % 3 == 0 end)", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Eval(c.code), c.expected);
    }
    EXPECT_TRUE(Failures().empty());
}

TEST_F(RegisterHelpersTest, ActionWithoutArguments_RunsDetached_SoAFailingScriptDoesNotStopTheFiringCode)
{
    // ran is set before the error is raised, so the test can tell a callback that ran and failed
    // from one that was never called.
    Eval("test.Sink.Fire(function() ran = true error('the tap failed') end)");
    EXPECT_EQ(Sink::Seen(), (std::vector<std::string>{"fired"}));
    EXPECT_EQ(Eval("return ran"), ScriptValue(true));
    EXPECT_FALSE(Failures().empty()) << "the script's failure is reported";
}

TEST_F(RegisterHelpersTest, ActionWithoutArguments_FromTheSameFunction_StillUnregistersFromTheEventBus)
{
    EventManager::Bind(*domain);
    // The same function value is passed to Register and UnRegister, and each call converts it to a
    // native action. Unregistering works only if both conversions count as the same handler: the
    // first Send raises count to 1 and the second must leave it there.
    Eval(R"(
        count = 0
        handler = function() count = count + 1 end
        QX.Vantel.EventManager.Register("OnPlayGameOver", handler)
        QX.Vantel.EventManager.Send("OnPlayGameOver")
        QX.Vantel.EventManager.UnRegister("OnPlayGameOver", handler)
        QX.Vantel.EventManager.Send("OnPlayGameOver")
    )");
    EXPECT_EQ(Eval("return count"), ScriptValue(1));
    // Ends the event manager's static state so that nothing from this domain is carried into the
    // next test.
    EventManager::Dispose();
}

TEST_F(RegisterHelpersTest, ValueBinders_GiveScriptsNativeVectorArithmetic)
{
    // The results follow from simple sums: 3 + 1 is 4, the length of (3, 4) is 5, and the identity
    // rotation leaves z at 1.
    EXPECT_EQ(Eval("return (engine.Vector3.new(1, 2, 3) + engine.Vector3.one).z"), ScriptValue(4.0));
    EXPECT_EQ(Eval("return engine.Vector2.new(3, 4).magnitude"), ScriptValue(5.0));
    EXPECT_EQ(Eval("return (engine.Quaternion.identity * engine.Vector3.new(0, 0, 1)).z"), ScriptValue(1.0));
}

TEST_F(RegisterHelpersTest, RegisteringAgain_ChangesNothing)
{
    RegisterMethodDelegateHelper::HelperRegister(*domain);
    RegisterFunctionDelegateHelper::HelperRegister(*domain);
    RegisterDelegateConvertorHelper::HelperRegister(*domain);
    // The callback is still converted and called normally after the second registration of the
    // delegate helpers.
    EXPECT_EQ(Eval("local got test.Sink.Named(function(name, amount) got = amount end) return got"), ScriptValue(150));
}

} // namespace
} // namespace QX::Vantel::ILRSolution
