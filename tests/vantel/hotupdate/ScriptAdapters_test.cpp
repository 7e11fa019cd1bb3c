/*
 * Checks that objects of Lua classes work as native objects of the base they derive from. Each
 * test creates a script object and passes it to test.Probe, whose parameter type makes the domain
 * wrap it in the matching adaptor. The wrapped object stays in a static slot, and the test calls
 * its native interface from there. Effects are read back from the script object's fields, which
 * shows that both sides share one instance.
 */
#include "platform/engine/GameObject.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/hotupdate/CoroutineAdapter.h"
#include "vantel/hotupdate/ExceptionAdapter.h"
#include "vantel/hotupdate/IAsyncStateMachineClassInheritanceAdaptor.h"
#include "vantel/hotupdate/IExtensibleAdapter.h"
#include "vantel/hotupdate/IRecyclableScrollRectDataSourceAdapter.h"
#include "vantel/hotupdate/RegisterCrossBindingAdaptorHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QX::Vantel::ILRSolution {
namespace {

using script::ScriptValue;

// Script classes of each adapted native base, and a native probe that receives them as native objects.
constexpr char kClasses[] = R"(
    local Rows = Class("QX.Test.Rows", "QX.Vantel.UI.IRecyclableScrollRectDataSource",
                       { fields = { { "rows", "int32", default = 3 }, { "filled", "string", default = "" } } })
    function Rows:GetItemCount() return self.rows end
    function Rows:SetCell(cell, index) self.filled = self.filled .. cell.name .. "#" .. index .. " " end

    local Countdown = Class("QX.Test.Countdown", "System.Collections.IEnumerator",
                            { fields = { { "left", "int32", default = 2 }, { "disposed", "bool" } } })
    function Countdown:get_Current() return self.left end
    function Countdown:MoveNext() self.left = self.left - 1 return self.left >= 0 end
    function Countdown:Reset() self.left = 2 end
    function Countdown:Dispose() self.disposed = true end

    local Machine = Class("QX.Test.Machine", "System.Runtime.CompilerServices.IAsyncStateMachine",
                          { fields = { { "steps", "int32" } } })
    function Machine:MoveNext() self.steps = self.steps + 1 end
    function Machine:SetStateMachine(machine) self.boxed = machine end

    local Failure = Class("QX.Test.Failure", "System.Exception", { fields = { { "link", "string" } } })
    function Failure:get_Message() return "cards ran out" end
    function Failure:get_HelpLink() return self.link end
    function Failure:set_HelpLink(value) self.link = value end

    local Bare = Class("QX.Test.Bare", "System.Exception")

    local Message = Class("QX.Test.Message", "ProtoBuf.IExtensible")
    function Message:GetExtensionObject(create) return create and "made" or nil end
)";

// One static slot for each adapted base type. A slot keeps its object alive after the Lua call
// that delivered it has returned, and the next delivery of that type replaces it.
struct Probe
{
    static std::shared_ptr<UI::IRecyclableScrollRectDataSource>& Source()
    {
        static std::shared_ptr<UI::IRecyclableScrollRectDataSource> source;
        return source;
    }
    static std::shared_ptr<IEnumerator>& Routine()
    {
        static std::shared_ptr<IEnumerator> routine;
        return routine;
    }
    static std::shared_ptr<IAsyncStateMachine>& Machine()
    {
        static std::shared_ptr<IAsyncStateMachine> machine;
        return machine;
    }
    static std::shared_ptr<base::Exception>& Error()
    {
        static std::shared_ptr<base::Exception> error;
        return error;
    }
    static std::shared_ptr<ProtoBuf::IExtensible>& Extensible()
    {
        static std::shared_ptr<ProtoBuf::IExtensible> extensible;
        return extensible;
    }
    static void Reset()
    {
        Source().reset();
        Routine().reset();
        Machine().reset();
        Error().reset();
        Extensible().reset();
    }
};

class ScriptAdaptersTest : public script::test::ScriptTest
{
protected:
    // The order matters: the adaptors have to be known before kClasses is loaded, because its
    // classes name native bases as their parents.
    void SetUp() override
    {
        ScriptTest::SetUp();
        script::BindEngineTypes(*domain);
        RegisterCrossBindingAdaptorHelper::HelperRegister(*domain);
        // The plus sign turns each lambda into a plain function pointer, from which the binding
        // can read the parameter type and so choose the conversion.
        domain->Bind<Probe>("test.Probe")
            .StaticMethod(
                "Source", +[](std::shared_ptr<UI::IRecyclableScrollRectDataSource> s) { Probe::Source() = s; })
            .StaticMethod(
                "Routine", +[](std::shared_ptr<IEnumerator> r) { Probe::Routine() = r; })
            .StaticMethod(
                "Machine", +[](std::shared_ptr<IAsyncStateMachine> m) { Probe::Machine() = m; })
            .StaticMethod(
                "Error", +[](std::shared_ptr<base::Exception> e) { Probe::Error() = e; })
            .StaticMethod(
                "Extensible", +[](std::shared_ptr<ProtoBuf::IExtensible> e) { Probe::Extensible() = e; });
        ASSERT_TRUE(Load("QX.Test.Classes", kClasses));
    }
    void TearDown() override
    {
        // The slots outlive the fixture, so they are emptied before the base fixture tears down
        // what the stored objects were made from.
        Probe::Reset();
        ScriptTest::TearDown();
    }
};

TEST_F(ScriptAdaptersTest, EachAdaptor_IsRegisteredForItsNativeBase)
{
    const char* const bases[] = {
        "engine.MonoBehaviour", "System.Collections.IEnumerator", "System.Runtime.CompilerServices.IAsyncStateMachine",
        "System.Exception",     "ProtoBuf.IExtensible",           "QX.Vantel.UI.IRecyclableScrollRectDataSource"};
    for (const char* base : bases) {
        SCOPED_TRACE(base);
        // The lookup is asserted first because the next line uses the result; a missing adaptor
        // ends the test here instead of crashing it.
        ASSERT_NE(domain->FindAdaptor(base), nullptr);
        EXPECT_EQ(domain->FindAdaptor(base)->BaseTypeName(), base);
    }
}

TEST_F(ScriptAdaptersTest, DataSource_ForwardsCountAndCellsToTheScript)
{
    Eval("rows = QX.Test.Rows.new() test.Probe.Source(rows)");
    ASSERT_TRUE(Probe::Source());
    EXPECT_EQ(Probe::Source()->GetItemCount(), 3);
    // The field changes on the script side after the object was handed over. The next count gives
    // 7, so the adaptor asks the script each time and does not keep the earlier result.
    Eval("rows.rows = 7");
    EXPECT_EQ(Probe::Source()->GetItemCount(), 7);

    engine::GameObject* go = engine::GameObject::Create("Cell");
    auto* cell = go->AddComponent<ui::RectTransform>();
    ASSERT_NE(cell, nullptr);
    // The script receives the native cell and reads its name, which comes from the object the
    // component sits on, hence "Cell#4 ".
    Probe::Source()->SetCell(cell, 4);
    EXPECT_EQ(Eval("return rows.filled"), ScriptValue("Cell#4 "));
    engine::Object::DestroyImmediate(go);
}

TEST_F(ScriptAdaptersTest, Routine_RunsAsANativeEnumerator)
{
    Eval("routine = QX.Test.Countdown.new() test.Probe.Routine(routine)");
    ASSERT_TRUE(Probe::Routine());
    std::vector<int64_t> seen;
    // MoveNext lowers left before testing it. Starting at 2, it gives 1 and 0, and the third call
    // reaches -1 and ends the loop.
    while (Probe::Routine()->MoveNext()) {
        seen.push_back(Probe::Routine()->Current().AsInteger());
    }
    EXPECT_EQ(seen, (std::vector<int64_t>{1, 0}));
    Probe::Routine()->Reset();
    // Reset puts left back to 2, and Current reads that field directly, so the value is there
    // without a MoveNext.
    EXPECT_EQ(Probe::Routine()->Current(), ScriptValue(2));
    // The slot is typed as an enumerator only, so disposing goes through a cast to the second
    // interface, which must reach the script's Dispose.
    auto disposable = std::dynamic_pointer_cast<IDisposable>(Probe::Routine());
    ASSERT_TRUE(disposable) << "a routine is disposable too";
    disposable->Dispose();
    EXPECT_EQ(Eval("return routine.disposed"), ScriptValue(true));
    auto* adaptor = dynamic_cast<CoroutineAdapter::Adaptor*>(Probe::Routine().get());
    ASSERT_NE(adaptor, nullptr);
    // Countdown defines no ToString, so the adaptor answers with the script class's name.
    EXPECT_EQ(adaptor->ToString(), "QX.Test.Countdown");
}

TEST_F(ScriptAdaptersTest, StateMachine_ForwardsStepsAndTheBoxedMachine)
{
    Eval("machine = QX.Test.Machine.new() test.Probe.Machine(machine)");
    ASSERT_TRUE(Probe::Machine());
    Probe::Machine()->MoveNext();
    Probe::Machine()->MoveNext();
    EXPECT_EQ(Eval("return machine.steps"), ScriptValue(2));
    // The machine is handed its own adaptor. On the way into Lua the adaptor has to turn back into
    // the script object it wraps, and rawequal checks that this is the very same object, without
    // using any equality metamethod.
    Probe::Machine()->SetStateMachine(Probe::Machine());
    EXPECT_EQ(Eval("return rawequal(machine.boxed, machine)"), ScriptValue(true));
}

TEST_F(ScriptAdaptersTest, ScriptError_IsANativeException_WithTheScriptsMembers)
{
    Eval("failure = QX.Test.Failure.new() test.Probe.Error(failure)");
    ASSERT_TRUE(Probe::Error());
    // what() takes its text from the script's get_Message.
    EXPECT_STREQ(Probe::Error()->what(), "cards ran out");
    auto* adapter = dynamic_cast<ExceptionAdapter::Adapter*>(Probe::Error().get());
    ASSERT_NE(adapter, nullptr);
    // The setter and getter both go through the script's link field, so the value comes back only
    // if both calls are forwarded.
    adapter->SetHelpLink("help://cards");
    EXPECT_EQ(adapter->HelpLink(), "help://cards");
    EXPECT_EQ(adapter->Source(), "") << "a member the class lacks gives the native default";
    EXPECT_EQ(adapter->GetType(), ScriptValue("QX.Test.Failure"));
    // This exception wraps no other, so it is its own base, given as the script object and not as
    // the adaptor.
    EXPECT_EQ(adapter->GetBaseException(), ScriptValue(adapter->ILInstance()));

    // Replaces the stored exception, so the adapter pointer from above must not be used after this
    // call. Bare defines no members at all and gets an empty message by default.
    Eval("test.Probe.Error(QX.Test.Bare.new())");
    ASSERT_TRUE(Probe::Error());
    EXPECT_STREQ(Probe::Error()->what(), "");
    // Members a script class leaves out are an accepted case, so falling back to the defaults must
    // log nothing.
    EXPECT_TRUE(Failures().empty());
}

TEST_F(ScriptAdaptersTest, ExtensibleMessage_ForwardsItsExtensionObject)
{
    Eval("test.Probe.Extensible(QX.Test.Message.new())");
    ASSERT_TRUE(Probe::Extensible());
    // The flag is passed through to the script: true gives "made" and false gives nil, which
    // arrives as a nil value and not as an error.
    EXPECT_EQ(Probe::Extensible()->GetExtensionObject(true), ScriptValue("made"));
    EXPECT_TRUE(Probe::Extensible()->GetExtensionObject(false).IsNil());
}

TEST_F(ScriptAdaptersTest, ScriptMethod_IsLookedUpOncePerAdaptorAndMember)
{
    Eval("rows = QX.Test.Rows.new() test.Probe.Source(rows)");
    ASSERT_TRUE(Probe::Source());
    EXPECT_EQ(Probe::Source()->GetItemCount(), 3);
    // The class's method replaced after the first call: this adaptor keeps the method it found.
    Eval("QX.Test.Rows.GetItemCount = function() return 99 end");
    // The adaptor still calls the first function, giving 3 and not 99. Field values are read anew
    // on every call, but a replaced method does not reach an adaptor that has already called it.
    EXPECT_EQ(Probe::Source()->GetItemCount(), 3);
}

} // namespace
} // namespace QX::Vantel::ILRSolution
