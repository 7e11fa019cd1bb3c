/*
 * Binds a small native component, Counter, to a script domain and drives it from Lua, checking
 * member access, argument checks, error passing, destroyed objects, redirections and delegates.
 * The fixture binds the engine types and Counter, then puts one GameObject and its Counter into
 * the Lua globals go and counter, so a test can act from script and check the same object
 * natively, or the other way round. Delegate tests first register how a Lua function becomes the
 * native delegate type. The test that restarts the domain runs Prepare again, which sets new
 * globals and a new Counter.
 */
#include "platform/script/ClassBinder.h"

#include "platform/base/Event.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/ScriptFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace script::test {
namespace {

using Predicate = std::function<bool(int32_t)>;

// The target of the bindings. The delegate parameters come in three types, and each needs its own
// registration before a Lua function is accepted: Action<int32_t>, Func<int32_t, int32_t> and
// Predicate, a plain std::function that takes a convertor.
class Counter : public engine::MonoBehaviour
{
public:
    int32_t total = 0;
    std::string label = "counter";

    // Returns the running total, not the amount, so a result shows whether earlier calls reached
    // the object: Add(5) on a new counter gives 5, and a further Add(2) would give 7.
    int32_t Add(int32_t amount)
    {
        total += amount;
        return total;
    }
    std::string Describe(const std::string& prefix, bool loud) const { return prefix + label + (loud ? "!" : ""); }
    void Fail() { throw base::InvalidOperationException("the counter is broken"); }

    void SetCallback(base::Action<int32_t> callback) { m_callback = std::move(callback); }
    void Fire(int32_t value)
    {
        // Setting nil from Lua leaves an empty delegate here, and Fire must then do nothing.
        if (m_callback) {
            m_callback(value);
        }
    }
    base::Event<int32_t>& changed() { return m_changed; }
    void Subscribe(base::Action<int32_t> handler) { m_changed.Subscribe(std::move(handler)); }
    // The handler arriving from Lua is converted anew on this call, so removal depends on two
    // delegates made from one Lua function comparing equal.
    void Unsubscribe(base::Action<int32_t> handler) { m_changed.Unsubscribe(handler); }

    static bool Check(Predicate predicate, int32_t value) { return predicate(value); }
    static int32_t Apply(base::Func<int32_t, int32_t> function, int32_t value) { return function(value); }

protected:
    // The owner is gone: the script callback it stored goes with it.
    void OnDestroy() override { m_callback = nullptr; }

private:
    base::Action<int32_t> m_callback;
    base::Event<int32_t> m_changed;
};

// Base links Counter to MonoBehaviour, through which scripts reach gameObject and enabled on a
// counter. Fire and changed stay unbound, because the tests call them from the native side.
void BindCounter(ScriptDomain& domain)
{
    domain.Bind<Counter>("test.Counter")
        .Base<engine::MonoBehaviour>()
        .Property("total", &Counter::total)
        .Property("label", &Counter::label)
        .Method("Add", &Counter::Add)
        .Method("Describe", &Counter::Describe)
        .Method("Fail", &Counter::Fail)
        .Method("SetCallback", &Counter::SetCallback)
        .Method("Subscribe", &Counter::Subscribe)
        .Method("Unsubscribe", &Counter::Unsubscribe)
        .StaticMethod("Check", &Counter::Check)
        .StaticMethod("Apply", &Counter::Apply);
}

class ClassBinderTest : public ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        Prepare();
    }

    // Kept apart from SetUp so that a test can restart the domain, register something first and
    // only then bind.
    void Prepare()
    {
        BindEngineTypes(*domain);
        BindCounter(*domain);
        go = engine::GameObject::Create("Holder");
        counter = go->AddComponent<Counter>();
        // The script sees the object and its counter as globals.
        const ScriptObject set = Eval("return function(go, counter) _G.go = go _G.counter = counter end")->AsScript();
        // Program text cannot carry a native pointer, so both objects go in as arguments of a Lua
        // function that stores them in _G.
        ScriptCallback(set).Invoke<void>(go, counter);
    }

    // Runs code in a protected call and gives its error text, or "ok".
    std::string ErrorOf(const std::string& code)
    {
        // The pcall sits inside the evaluated text, so a caught error comes back as an ordinary
        // string. The code is pasted in front of "end" and may therefore finish with a return.
        // Text that does not compile fails outside the pcall and gives "<failed>".
        std::optional<ScriptValue> result =
            Eval("local ok, e = pcall(function() " + code + " end) return ok and 'ok' or tostring(e)");
        return result ? result->AsString() : "<failed>";
    }

    engine::GameObject* go = nullptr;
    Counter* counter = nullptr;
};

TEST_F(ClassBinderTest, BoundMembers_ReachTheNativeObject)
{
    EXPECT_EQ(Eval("return counter:Add(5)"), ScriptValue(5));
    // The total is 5 from the Add above, so reading, adding 10 and writing back gives 15. The next
    // check reads the native field to show that the write did not stay in Lua.
    EXPECT_EQ(Eval("counter.total = counter.total + 10 return counter.total"), ScriptValue(15));
    EXPECT_EQ(counter->total, 15);
    EXPECT_EQ(Eval("counter.label = 'tally' return counter:Describe('a ', true)"), ScriptValue("a tally!"));
    EXPECT_EQ(counter->label, "tally");
    // Members bound on the bases: Component.gameObject, Behaviour.enabled, Object.name.
    EXPECT_EQ(Eval("return counter.gameObject.name"), ScriptValue("Holder"));
    EXPECT_EQ(Eval("return counter.gameObject == go"), ScriptValue(true));
    Eval("counter.enabled = false");
    EXPECT_FALSE(counter->enabled());
    // The text is the bound type name followed by the name of the GameObject that holds the
    // component. The label, "tally" by now, plays no part in it.
    EXPECT_EQ(Eval("return tostring(counter)"), ScriptValue("test.Counter: Holder"));
    EXPECT_NE(ErrorOf("return counter.missing").find("'missing' is not a member of test.Counter"), std::string::npos);
    EXPECT_NE(ErrorOf("go.activeSelf = false").find("'activeSelf' cannot be set on engine.GameObject"),
              std::string::npos);
}

TEST_F(ClassBinderTest, BadArguments_RaiseBeforeTheNativeCall)
{
    struct Case
    {
        const char* code;
        const char* error;
    };
    // Lua itself would turn '5' into a number and 5 into a string, but the binding accepts
    // neither. 1.5 has no integer value, and 2^40 is 1099511627776, above the int32 limit of
    // 2147483647. In a colon call #1 is the first argument after the object, while in a dot call
    // such as counter.Add(go, 1) it is the object itself. A property write has no function name to
    // report, hence '?', and its value counts as #2, after the object.
    const Case cases[] = {
        {"counter:Add('5')", "bad argument #1 to 'Add' (int32 expected, got string)"},
        {"counter:Add(1.5)", "bad argument #1 to 'Add' (int32 expected, got number)"},
        {"counter:Add(2^40)", "bad argument #1 to 'Add' (int32 expected, got number)"},
        {"counter:Add()", "bad argument #1 to 'Add' (int32 expected, got no value)"},
        {"counter:Describe(5, true)", "bad argument #1 to 'Describe' (string expected, got number)"},
        {"counter:Describe('x', 1)", "bad argument #2 to 'Describe' (boolean expected, got number)"},
        {"counter.Add(go, 1)", "bad argument #1 to 'Add' (test.Counter expected, got engine.GameObject)"},
        {"counter.Add(nil, 1)", "bad argument #1 to 'Add' (test.Counter expected, got nil)"},
        {"counter.total = 'many'", "bad argument #2 to '?' (int32 expected, got string)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_NE(ErrorOf(c.code).find(c.error), std::string::npos) << ErrorOf(c.code);
    }
    // Each row that got through to Add or to the setter would have a chance to change total, so 0
    // shows that the checks come before the native call.
    EXPECT_EQ(counter->total, 0) << "a call with bad arguments reached the native code";
}

TEST_F(ClassBinderTest, NativeException_BecomesTheLuaErrorAndTheCallerGoesOn)
{
    // Compared as a whole, not searched: the exception text must arrive without a script position
    // in front of it.
    EXPECT_EQ(ErrorOf("counter:Fail()"), "the counter is broken");
    EXPECT_EQ(Eval("return counter:Add(2)"), ScriptValue(2));
    // Uncaught, it is logged with the script's stack like any script error.
    EXPECT_FALSE(Eval("counter:Fail()"));
    const auto failures = Failures();
    // Exactly one entry, so the first Fail, which was caught by the pcall in ErrorOf, was not
    // logged.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].condition, "the counter is broken");
    EXPECT_NE(failures[0].stackTrace.find("in method 'Fail'"), std::string::npos) << failures[0].stackTrace;
}

TEST_F(ClassBinderTest, DestroyedObject_AnyUse_RaisesTheFixedError)
{
    // The Lua globals go and counter still hold their userdata after this, while the native
    // objects behind them are gone. The counter goes together with its GameObject.
    engine::Object::DestroyImmediate(go);
    // Covers a method call, a property read and a property write, and also Destroy, where the dead
    // object is an argument and not the receiver.
    const char* uses[] = {
        "counter:Add(1)", "return counter.total",      "counter.total = 3",         "go:SetActive(false)",
        "return go.name", "engine.Object.Destroy(go)", "return counter.gameObject",
    };
    for (const char* use : uses) {
        SCOPED_TRACE(use);
        EXPECT_EQ(ErrorOf(use), kDestroyedObjectError);
    }
    // tostring is the exception: it must not raise, so that a script can still print a dead
    // object. The type name remains, the holder's name does not.
    EXPECT_EQ(Eval("return tostring(counter)"), ScriptValue("test.Counter (destroyed)"));
}

TEST_F(ClassBinderTest, SameObject_IsTheSameUserdataEachTime)
{
    // rawequal skips any __eq metamethod, so this holds only if the very same userdata comes back,
    // both within one call and compared with the global set in Prepare.
    const ScriptObject same =
        Eval("return function(a, b) return rawequal(a, b) and rawequal(a, counter) end")->AsScript();
    EXPECT_TRUE(ScriptCallback(same).Invoke<bool>(counter, counter));
}

TEST_F(ClassBinderTest, MethodRedirection_ReplacesTheBoundMember_WhetherBoundBeforeOrAfter)
{
    // Position 1 of the frame is the counter, so the amount is at 2. The number returned is the
    // count of results pushed, and ArgFailure's value is passed on in its place when the argument
    // is not an integer.
    auto redirect = [](CallFrame& frame) {
        int64_t amount = 0;
        if (!frame.ToInteger(2, amount)) {
            return frame.ArgFailure(2, ArgStatus::WrongType, "int32");
        }
        frame.PushInteger(1000 + amount);
        return 1;
    };
    // Restart gives each pass a domain without the redirection of the pass before, and Prepare
    // makes a new Counter whose total is 0.
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "registered before binding" : "registered after binding");
        Restart();
        if (before) {
            domain->RegisterMethodRedirection("test.Counter", "Add", redirect);
        }
        Prepare();
        if (!before) {
            // By now counter is already a Lua global, so the redirection must also work for
            // objects the script got earlier.
            domain->RegisterMethodRedirection("test.Counter", "Add", redirect);
        }
        // The redirection adds 1000 to its argument, which tells its 1007 from the 7 that the
        // bound Add would return.
        EXPECT_EQ(Eval("return counter:Add(7)"), ScriptValue(1007));
        EXPECT_EQ(counter->total, 0) << "the bound member ran";
        EXPECT_EQ(Eval("return counter:Describe('', false)"), ScriptValue("counter")) << "other members stay";
    }
}

TEST_F(ClassBinderTest, LuaFunctionForADelegate_NeedsItsRegistration)
{
    // The error names the C++ delegate type that lacks a convertor, so the reader knows what to
    // register. Action<int32_t> appears there in its spelled-out form.
    EXPECT_NE(ErrorOf("counter:SetCallback(function(v) end)")
                  .find("bad argument #1 to 'SetCallback' (no delegate convertor is registered for "
                        "base::Delegate<void (int)>)"),
              std::string::npos)
        << ErrorOf("counter:SetCallback(function(v) end)");

    domain->RegisterMethodDelegate<int32_t>();
    // Registering the same signature a second time must be accepted and change nothing.
    domain->RegisterMethodDelegate<int32_t>();
    Eval("counter:SetCallback(function(v) seen = v * 2 end)");
    // The Lua callback doubles the value: 21 gives 42.
    counter->Fire(21);
    EXPECT_EQ(Eval("return seen"), ScriptValue(42));
    // nil gives an empty delegate.
    Eval("counter:SetCallback(nil)");
    counter->Fire(1);
    // Still 42: had the old callback survived the nil, Fire(1) would have set seen to 2.
    EXPECT_EQ(Eval("return seen"), ScriptValue(42));

    domain->RegisterFunctionDelegate<int32_t, int32_t>();
    EXPECT_EQ(Eval("return test.Counter.Apply(function(v) return v + 1 end, 41)"), ScriptValue(42));
}

TEST_F(ClassBinderTest, SameLuaFunction_MakesEqualDelegates_SoUnsubscribeFindsIt)
{
    domain->RegisterMethodDelegate<int32_t>();
    Eval(R"(
        calls = 0
        handler = function(v) calls = calls + v end
        counter:Subscribe(handler)
        counter:Subscribe(function(v) calls = calls + 100 end)
    )");
    // Both handlers run: 1 from handler and 100 from the anonymous function make 101.
    counter->changed().Invoke(1);
    EXPECT_EQ(Eval("return calls"), ScriptValue(101));
    Eval("counter:Unsubscribe(handler)");
    counter->changed().Invoke(1);
    // Only the anonymous function is left and adds 100, giving 201. With handler still subscribed
    // it would be 202.
    EXPECT_EQ(Eval("return calls"), ScriptValue(201));
}

TEST_F(ClassBinderTest, DelegateConvertor_LaterOneForTheSameType_ReplacesTheEarlier)
{
    // The convertor gets a Func that calls the Lua function, result type first, and wraps it in
    // the type the native method wants. It captures f by value, because the Predicate is used
    // after the convertor has returned.
    domain->RegisterDelegateConvertor<Predicate>(
        [](base::Func<bool, int32_t> f) { return Predicate([f](int32_t v) { return f(v); }); });
    EXPECT_EQ(Eval("return test.Counter.Check(function(v) return v > 3 end, 5)"), ScriptValue(true));

    // The same conversion with the result inverted, so the answer shows which convertor ran: 5 > 3
    // is true, and the later one turns it into false.
    domain->RegisterDelegateConvertor<Predicate>(
        [](base::Func<bool, int32_t> f) { return Predicate([f](int32_t v) { return !f(v); }); });
    EXPECT_EQ(Eval("return test.Counter.Check(function(v) return v > 3 end, 5)"), ScriptValue(false));
}

TEST_F(ClassBinderTest, FailingLuaCallback_IsLoggedAndTheNativeCallerGoesOn)
{
    domain->RegisterMethodDelegate<int32_t>();
    Eval("counter:SetCallback(function(v) error('callback failed with ' .. v) end)");
    // The Lua error must not pass through Fire. It ends in the log, and the test simply continues
    // on the next line.
    counter->Fire(3);
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    // Searched, not compared, since Lua's error() puts the script position in front of a string
    // message.
    EXPECT_NE(failures[0].condition.find("callback failed with 3"), std::string::npos);
    EXPECT_NE(failures[0].stackTrace.find("stack traceback:"), std::string::npos);
    // A function whose result does not fit the delegate's gives the default, logged.
    domain->RegisterDelegateConvertor<Predicate>(
        [](base::Func<bool, int32_t> f) { return Predicate([f](int32_t v) { return f(v); }); });
    // The convertor here passes the result on unchanged, so the false is the delegate's default
    // for the unusable 'yes' and not an inverted value.
    EXPECT_EQ(Eval("return test.Counter.Check(function(v) return 'yes' end, 5)"), ScriptValue(false));
    EXPECT_NE(Failures().back().condition.find("returned string where boolean was expected"), std::string::npos);
}

TEST_F(ClassBinderTest, StoredCallback_IsReleasedWithItsOwner)
{
    domain->RegisterMethodDelegate<int32_t>();
    // The table has weak values, so watch does not keep the function alive. The local ends with
    // the chunk, which leaves the Counter's delegate as the one thing holding it.
    Eval(R"(
        watch = setmetatable({}, { __mode = "v" })
        local callback = function(v) end
        watch[1] = callback
        counter:SetCallback(callback)
    )");
    // Lua frees an object with a finalizer a cycle after the finalizer ran, so a second full
    // collection takes what the first one released.
    Eval("collectgarbage() collectgarbage()");
    EXPECT_EQ(Eval("return type(watch[1])"), ScriptValue("function")) << "the owner keeps the function";

    // Destroying the object runs Counter::OnDestroy, which clears m_callback and with it the
    // reference to the Lua function.
    engine::Object::DestroyImmediate(go);
    Eval("collectgarbage() collectgarbage()");
    EXPECT_EQ(Eval("return type(watch[1])"), ScriptValue("nil")) << "the destroyed owner still holds the function";
}

#ifndef NDEBUG
TEST_F(ClassBinderTest, UnbalancedBinding_IsCaughtInDebugBuilds)
{
    // Raw adds a member that works on the call frame directly. This one pushes two results but
    // reports one, which the debug check must stop. With NDEBUG defined the test is left out.
    domain->Bind<Counter>("test.Counter").Raw("Unbalanced", detail::MemberKind::StaticMethod, [](CallFrame& frame) {
        frame.PushInteger(1);
        frame.PushInteger(2);
        return 1;
    });
    EXPECT_DEATH(Eval("test.Counter.Unbalanced()"), "");
}
#endif

// A component bound by its registry entry alone: name and base come from there.
class Gauge : public engine::MonoBehaviour
{
public:
    int32_t level = 3;
};

TEST_F(ClassBinderTest, RegisteredType_BindsUnderItsRegisteredNameAndInheritsItsBoundBase)
{
    engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    // The main registry is not created by this fixture, so when the test is repeated in one
    // process the entry may already be there and is not added twice.
    if (registry.Find<Gauge>() == nullptr) {
        registry.Type<Gauge>("test.Gauge", engine::TypeGroup::Game).Base<engine::MonoBehaviour>();
    }
    // Bind gets no name and no Base call here. Both come from the registry entry, so that entry
    // has to exist first.
    domain->Bind<Gauge>().Property("level", &Gauge::level);
    Gauge* gauge = go->AddComponent<Gauge>();
    const ScriptObject set = Eval("return function(gauge) _G.gauge = gauge end")->AsScript();
    ScriptCallback(set).Invoke<void>(gauge);

    EXPECT_EQ(Eval("return gauge.level"), ScriptValue(3));
    EXPECT_EQ(Eval("return gauge.gameObject.name"), ScriptValue("Holder")) << "members of engine.Component";
    // The class table test.Gauge has a metatable of its own, which prints as the registered name.
    EXPECT_EQ(Eval("return tostring(getmetatable(test.Gauge))"), ScriptValue("test.Gauge"));
    EXPECT_THROW(domain->Bind<Counter>(), base::InvalidOperationException) << "Counter is bound by name only";
}

} // namespace
} // namespace script::test
