/*
 * Checks the event bus tables that scripts use for events with typed arguments, such as Int32 or
 * Object_Object. Native handlers and Lua handlers are registered under the same name, both write
 * their arguments in one text format, and the two texts are compared after a send from each side.
 * Further tests cover events scoped to an owner and the errors for arguments that do not fit.
 * Since the bus is static and holds script functions and captured references, it is emptied before
 * and after a test and between table rows.
 */
#include "platform/base/Delegate.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "platform/engine/RegisterTypes.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/CallFrame.h"
#include "platform/script/ScriptCallback.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "vantel/core/events/EventManager.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>

namespace QX::Vantel {
namespace {

using script::ScriptValue;

// What a handler writes for each argument: integers and floats as Lua's tostring, tables by their tag,
// engine objects by their name.
std::string TextOf(const script::ScriptDomain&, std::int32_t value)
{
    return std::to_string(value);
}
std::string TextOf(const script::ScriptDomain&, bool value)
{
    return value ? "true" : "false";
}
std::string TextOf(const script::ScriptDomain&, float value)
{
    // to_string writes six decimals, so 0.25 becomes "0.250000" and loses its zeros to give
    // "0.25", as Lua prints it. A whole number would keep its point ("2."), which is why the table
    // uses fractions.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}
std::string TextOf(const script::ScriptDomain&, const std::string& value)
{
    return value;
}
std::string TextOf(const script::ScriptDomain&, engine::Transform* value)
{
    return value != nullptr ? value->name() : "nil";
}
std::string TextOf(const script::ScriptDomain& domain, const ScriptValue& value)
{
    // Tables and engine objects are told apart by kind. A value of another kind that is not nil
    // becomes "?", which matches no expected text and so shows up as a failure.
    switch (value.kind()) {
    case script::ValueKind::Script:
        return domain.GetField(value.AsScript(), "tag").AsString();
    case script::ValueKind::Object:
        return value.AsObject()->name();
    default:
        return value.IsNil() ? "nil" : "?";
    }
}

// A domain with the engine types and the bus bound, the globals `go` (a live GameObject named "Holder"),
// `tr` (its Transform) and `rec` (a table tagged "rec"), and `Note(...)`, which appends its arguments to the global
// `log` as "a,b;" (tables by their tag, engine objects by their name).
class EventManagerTypedBindTest : public testing::Test
{
protected:
    EventManagerTypedBindTest()
    {
        engine::Debug::SetConsoleEnabled(false);
        engine::Loop::Reset();
        engine::RegisterTypes(engine::TypeRegistry::Main());
        engine::Application::InitializeMainThread();
        EventManager::Dispose();
        script::BindEngineTypes(m_domain);
        EventManager::Bind(m_domain);
        // select("#", ...) counts nil arguments too, where the length of a table would not be
        // reliable; the row that ends in nil depends on it. In the and/or chain a table gives its
        // tag, a userdata its name, and the rest falls through to tostring, so nil is written
        // "nil".
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            log = ""
            rec = { tag = "rec" }
            function Note(...)
                local parts = {}
                for i = 1, select("#", ...) do
                    local v = select(i, ...)
                    parts[i] = type(v) == "table" and v.tag or type(v) == "userdata" and v.name or tostring(v)
                end
                log = log .. table.concat(parts, ",") .. ";"
            end
            function Probe.Run(source) return assert(load(source, "=probe"))() end
        )"};
        EXPECT_TRUE(m_domain.LoadChunks(std::span(&probe, 1)));
        m_go = engine::GameObject::Create("Holder");
        // Engine objects cannot be written into snippet text. The snippet therefore returns a
        // function, and calling that function with the two objects stores them as globals.
        const std::optional<ScriptValue> set = Run("return function(go, tr) _G.go = go _G.tr = tr end");
        // Both pointers are passed as engine::Object*, so one argument type serves for the
        // GameObject and its Transform.
        script::ScriptCallback(set->AsScript())
            .Invoke<void>(static_cast<engine::Object*>(m_go), static_cast<engine::Object*>(m_go->transform()));
    }
    ~EventManagerTypedBindTest() override
    {
        // Handlers go first, while the owner object and the script domain they may refer to are
        // still there.
        EventManager::Dispose();
        // Null means that the test has already destroyed the object itself.
        if (m_go != nullptr)
            engine::Object::DestroyImmediate(m_go);
        engine::Loop::Reset();
        engine::Debug::SetConsoleEnabled(true);
    }

    std::optional<ScriptValue> Run(const std::string& code)
    {
        const ScriptValue args[] = {ScriptValue(code)};
        return m_domain.InvokeStatic("Probe", "Run", args);
    }
    std::string Log() { return Run("return log")->AsString(); }
    // Runs code in a protected call and gives its error text, or "ok".
    std::string ErrorOf(const std::string& code)
    {
        // The snippet runs inside pcall, so a raised error comes back as text and not as a failed
        // call. "<failed>" is left for the case where the invocation itself gives no value.
        const std::optional<ScriptValue> result =
            Run("local ok, e = pcall(function() " + code + " end) return ok and 'ok' or tostring(e)");
        return result ? result->AsString() : "<failed>";
    }
    script::ScriptDomain m_domain;
    engine::GameObject* m_go = nullptr;
};

// A native handler of Args under "Evt" that writes what it gets into seen, as Note does.
template <typename... Args> void RecordNative(std::string& seen, const script::ScriptDomain& domain)
{
    // The handler keeps references to `seen` and `domain`, so both must live until the handler is
    // unregistered or the bus is emptied.
    EventManager::Register<Args...>("Evt", [&seen, &domain](const Args&... args) {
        // The separator starts empty and turns into a comma after the first argument. The fold
        // goes from left to right, so 1 and 2 become "1,2", and the semicolon then closes the
        // call.
        std::string separator;
        ((seen += separator + TextOf(domain, args), separator = ","), ...);
        seen += ";";
    });
}

TEST_F(EventManagerTypedBindTest, TypedTables_ScriptAndNativeHandlersSeeEachOthersSends)
{
    // A default ScriptValue is nil, used here for the native sends.
    const ScriptValue none;
    struct Case
    {
        const char* table;
        const char* luaArgs;
        // A plain function pointer is enough, because the row picks the template instance and the
        // captured state arrives as parameters.
        void (*recordNative)(std::string&, const script::ScriptDomain&);
        std::function<void()> sendNative;
        const char* seen; // what each handler notes for the Lua send, then for the native one
    };
    using V = ScriptValue;
    using I = std::int32_t;
    // A row names the bus table, the Lua arguments, the native handler and the native send. For
    // Int32, Lua sends 7 and native code sends -3, so both handlers must have written "7;-3;".
    const Case cases[] = {
        {"Int32", "7", &RecordNative<I>, [] { EventManager::Send<I>("Evt", -3); }, "7;-3;"},
        {"Boolean", "true", &RecordNative<bool>, [] { EventManager::Send<bool>("Evt", false); }, "true;false;"},
        {"Single", "1.5", &RecordNative<float>, [] { EventManager::Send<float>("Evt", 0.25F); }, "1.5;0.25;"},
        {"String", "'hi'", &RecordNative<std::string>, [] { EventManager::Send<std::string>("Evt", "there"); },
         "hi;there;"},
        {"Transform", "tr", &RecordNative<engine::Transform*>,
         [] { EventManager::Send<engine::Transform*>("Evt", nullptr); }, "Holder;nil;"},
        {"Object", "rec", &RecordNative<V>, [&] { EventManager::Send<V>("Evt", none); }, "rec;nil;"},
        {"Int32_Int32", "1, 2", &RecordNative<I, I>, [] { EventManager::Send<I, I>("Evt", 3, 4); }, "1,2;3,4;"},
        {"Object_Object", "go, rec", &RecordNative<V, V>, [&] { EventManager::Send<V, V>("Evt", V(m_go), none); },
         "Holder,rec;Holder,nil;"},
        {"Int32_Int32_Int32", "1, 2, 3", &RecordNative<I, I, I>, [] { EventManager::Send<I, I, I>("Evt", 4, 5, 6); },
         "1,2,3;4,5,6;"},
        {"Object_Object_Object", "rec, go, nil", &RecordNative<V, V, V>,
         [&] { EventManager::Send<V, V, V>("Evt", none, none, V(m_go)); }, "rec,Holder,nil;nil,nil,Holder;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The previous row's native handler refers to a `seen` that no longer exists and usually
        // takes another argument list, so it must be gone before this row sends.
        EventManager::Dispose();
        std::string seen;
        c.recordNative(seen, m_domain);
        const std::string bus = std::string("QX.Vantel.EventManager.") + c.table;
        // The handler is a global so that the snippets below can name the same function again.
        ASSERT_TRUE(Run("log = '' handler = function(...) Note(...) end " + bus + ".Register('Evt', handler) " + bus +
                        ".Send('Evt', " + c.luaArgs + ")"));
        c.sendNative();
        EXPECT_EQ(Log(), c.seen);
        // The native text must equal the Lua text, which proves that the arguments crossed the
        // language border unchanged in both directions.
        EXPECT_EQ(seen, c.seen);

        // Another function with the same body is not the handler; the handler itself unregisters.
        ASSERT_TRUE(Run("log = '' " + bus + ".UnRegister('Evt', function(...) Note(...) end)"));
        c.sendNative();
        // The contents were compared above; here it is enough that the handler was still called.
        EXPECT_NE(Log(), "");
        ASSERT_TRUE(Run("log = '' " + bus + ".UnRegister('Evt', handler)"));
        // The native handler is still registered and runs, but the Lua log must stay empty.
        c.sendNative();
        EXPECT_EQ(Log(), "");
    }
}

TEST_F(EventManagerTypedBindTest, OwnerForms_ReachOnlyThatOwnersHandlers)
{
    // A native owner-scoped handler on the GameObject meets the script's registration on the same object.
    int nativeCalls = 0;
    // The owner is the C++ pointer here and the script's `go` below; both have to lead to the same
    // list.
    EventManager::Register<std::int32_t>(m_go, "Evt", [&nativeCalls](std::int32_t) { ++nativeCalls; });
    // Send with 0 reaches nobody, since the handlers belong to owners, and 3 goes to a new table
    // that owns none. That leaves 1 for `go`, which also raises the native count, and 2 for `rec`.
    ASSERT_TRUE(Run(R"(
        local bus = QX.Vantel.EventManager.Int32
        onGo = function(n) Note("go", n) end
        onRec = function(n) Note("rec", n) end
        bus.RegisterOwner(go, "Evt", onGo)
        bus.RegisterOwner(rec, "Evt", onRec)
        bus.Send("Evt", 0)
        bus.SendOwner(go, "Evt", 1)
        bus.SendOwner(rec, "Evt", 2)
        bus.SendOwner({}, "Evt", 3)
    )"));
    EventManager::Send<std::int32_t>(m_go, "Evt", 4);
    EXPECT_EQ(Log(), "go,1;rec,2;go,4;");
    // The native handler ran for 1 from the script and for 4 from native code.
    EXPECT_EQ(nativeCalls, 2);

    ASSERT_TRUE(Run(R"(
        log = ""
        local bus = QX.Vantel.EventManager.Int32
        bus.UnRegisterOwner(go, "Evt", onGo)
        bus.UnRegisterOwner(rec, "Evt", onGo) -- registered for go only: nothing
        bus.SendOwner(go, "Evt", 5)
        bus.SendOwner(rec, "Evt", 6)
    )"));
    // 5 finds just the native handler on `go`, raising its count to 3. 6 still reaches onRec,
    // because removing onGo from `rec` found no match.
    EXPECT_EQ(Log(), "rec,6;");
    EXPECT_EQ(nativeCalls, 3);

    // The forms without arguments have owner forms too.
    ASSERT_TRUE(Run(R"(
        log = ""
        local bus = QX.Vantel.EventManager
        local plain = function() Note("plain") end
        bus.RegisterOwner(rec, "Plain", plain)
        bus.Send("Plain")
        bus.SendOwner(rec, "Plain")
        bus.UnRegisterOwner(rec, "Plain", plain)
        bus.SendOwner(rec, "Plain")
    )"));
    // Of three sends just the middle one counts: the first has no owner, and the last comes after
    // the removal.
    EXPECT_EQ(Log(), "plain;");
}

TEST_F(EventManagerTypedBindTest, BadArguments_RaiseCleanLuaErrorsBeforeAnyHandlerRuns)
{
    // One handler is global and one belongs to m_go, so a bad argument that slipped through either
    // form would raise the count.
    int nativeCalls = 0;
    EventManager::Register<std::int32_t>("Evt", [&nativeCalls](std::int32_t) { ++nativeCalls; });
    EventManager::Register<std::int32_t>(m_go, "Evt", [&nativeCalls](std::int32_t) { ++nativeCalls; });
    struct Case
    {
        const char* code;
        std::string error;
    };
    // Positions count the event name, so a value is argument 2, or 3 when an owner comes first.
    // Nothing is converted: the text '5' is no integer although Lua could coerce it, 1.5 has a
    // fraction, and 2^40 is 1099511627776, above the int32 limit of 2147483647. A GameObject is
    // not accepted as a Transform. Rows that end in "(" leave the rest of the message open.
    const Case cases[] = {
        {"QX.Vantel.EventManager.Int32.Send('Evt', '5')", "bad argument #2 to 'Send' (int32 expected, got string)"},
        {"QX.Vantel.EventManager.Int32.Send('Evt', 1.5)", "bad argument #2 to 'Send' (int32 expected, got number)"},
        {"QX.Vantel.EventManager.Int32.Send('Evt', 2^40)", "bad argument #2 to 'Send' (int32 expected, got number)"},
        {"QX.Vantel.EventManager.Int32_Int32.Send('Evt', 1)",
         "bad argument #3 to 'Send' (int32 expected, got no value)"},
        {"QX.Vantel.EventManager.Boolean.Send('Evt', 1)", "bad argument #2 to 'Send' (boolean expected, got number)"},
        {"QX.Vantel.EventManager.Single.Send('Evt', '1')", "bad argument #2 to 'Send' (float expected, got string)"},
        {"QX.Vantel.EventManager.String.Send('Evt', 5)", "bad argument #2 to 'Send' (string expected, got number)"},
        {"QX.Vantel.EventManager.Transform.Send('Evt', go)", "bad argument #2 to 'Send' ("},
        {"QX.Vantel.EventManager.Object.Send('Evt', 'text')",
         "bad argument #2 to 'Send' (object expected, got string)"},
        {"QX.Vantel.EventManager.Int32.Register('Evt', 5)", "bad argument #2 to 'Register' ("},
        {"QX.Vantel.EventManager.Int32.Send(nil, 1)", "Value cannot be null. (Parameter 'key')"},
        {"QX.Vantel.EventManager.Int32.Send(5, 1)", "Specified cast is not valid."},
        {"QX.Vantel.EventManager.Int32.SendOwner(nil, 'Evt', 1)", "Value cannot be null. (Parameter 'key')"},
        {"QX.Vantel.EventManager.Int32.SendOwner(7, 'Evt', 1)",
         "bad argument #1 to 'SendOwner' (owner (engine object or table) expected, got number)"},
        {"QX.Vantel.EventManager.Int32.SendOwner(go, 'Evt', 'x')",
         "bad argument #3 to 'SendOwner' (int32 expected, got string)"},
        // The name's handlers take one integer: another list meets them and fails there.
        {"QX.Vantel.EventManager.Boolean.Send('Evt', true)", "Specified cast is not valid."},
        {"QX.Vantel.EventManager.Send('Evt')", "Specified cast is not valid."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::string error = ErrorOf(c.code);
        EXPECT_NE(error, "ok");
        // A substring search allows for text around the message, such as a script position.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // Zero also covers the last two rows: their arguments are valid, and the mismatch is found
    // before the handler is called.
    EXPECT_EQ(nativeCalls, 0);

    // A destroyed engine object is refused as an argument and as an owner.
    engine::Object::DestroyImmediate(m_go);
    m_go = nullptr;
    // This message is compared as a whole, so it must arrive without a position in front.
    EXPECT_EQ(ErrorOf("QX.Vantel.EventManager.Object.Send('Evt', go)"), script::kDestroyedObjectError);
    EXPECT_EQ(ErrorOf("QX.Vantel.EventManager.Int32.SendOwner(go, 'Evt', 1)"), script::kDestroyedObjectError);
}

} // namespace
} // namespace QX::Vantel
