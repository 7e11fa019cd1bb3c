/*
 * Checks the native replacements that scripts reach through ordinary engine and library calls:
 * delayed calls, logging, nullable defaults and message deserialization. The delayed-call tests
 * schedule methods on a hosted Mover, step the engine loop by hand and compare the frame numbers
 * at which its notes appear. The remaining tests use the plain redirection fixture and look at
 * returned values, raised error texts or log entries. Pending calls belong to a script instance
 * and a method name, and that pair decides what is cancelled or still reported as pending.
 */
#include "vantel/hotupdate/RegisterCLRMethodRedirectionHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Object.h"
#include "tests/vantel/hotupdate/RedirectionFixture.h"
#include "vantel/hotupdate/PType.h"
#include "vantel/hotupdate/ProtoSchema.h"
#include "vantel/hotupdate/Serializer.h"

#include <gtest/gtest.h>
#include <string>

namespace QX::Vantel::ILRSolution::testing {
namespace {

using script::ScriptObject;
using script::ScriptValue;

// Hosts one Mover tagged "hero" on its own object. The script object is kept in a member, so it
// can still be asked about after its host is destroyed.
class DelayedCallTest : public RedirectionTest
{
protected:
    void SetUp() override
    {
        RedirectionTest::SetUp();
        go = engine::GameObject::Create("Hero");
        hero = Host(*go, "QX.Test.Mover", "hero");
        // Throws away the Awake note, which would otherwise show up in the first frame that
        // StepFor reports.
        Notes();
    }

    // Steps the loop by dt until `seconds` of frame time have passed, collecting the notes of each frame
    // that had any, as "<frame>:<notes>".
    std::string StepFor(double seconds, double dt = 0.125)
    {
        std::string seen;
        // The small tolerance keeps the last frame when frame * dt lands just above the limit
        // through rounding. With the default step, one second gives exactly 8 frames, as 0.125 has
        // an exact binary form.
        for (int frame = 1; frame * dt <= seconds + 1e-9; ++frame) {
            engine::Loop::Step(dt);
            // Reading after every step empties the log, so each note is credited to the frame that
            // produced it.
            const std::string notes = Notes();
            if (!notes.empty()) {
                seen += (seen.empty() ? "" : " ") + std::to_string(frame) + ":" + notes;
            }
        }
        return seen;
    }

    engine::GameObject* go = nullptr;
    ScriptObject hero;
};

TEST_F(DelayedCallTest, Invoke_RunsOnceAfterTheDelay)
{
    // One frame runs before scheduling, so the delay is shown to count from the call and not from
    // the start of the loop: 0.25 at 0.125 a frame is due on the second frame after it.
    engine::Loop::Step(0.125);
    Run("a:Invoke('Tick', 0.25)", hero);
    // Run keeps only the first result, so this line compares the lookup by name; the lookup
    // without a name is compared after the call has run.
    EXPECT_EQ(Run("return a:IsInvoking('Tick'), a:IsInvoking()", hero), ScriptValue(true));
    EXPECT_EQ(StepFor(1.0), "2:hero.Tick");
    EXPECT_EQ(Run("return a:IsInvoking()", hero), ScriptValue(false));
}

TEST_F(DelayedCallTest, InvokeZero_WaitsForTheNextFrame)
{
    Run("a:Invoke('Tick', 0)", hero);
    EXPECT_EQ(Notes(), "") << "not inside the caller's own call";
    // A zero delay is still queued, and it comes due on the first step after the call.
    EXPECT_EQ(StepFor(0.25), "1:hero.Tick");
}

TEST_F(DelayedCallTest, InvokeRepeating_RunsEveryIntervalUntilCancelled)
{
    Run("a:InvokeRepeating('Tick', 0.25, 0.375)", hero);
    // The first run comes after 0.25, which is frame 2. The interval of 0.375 is three frames,
    // giving frames 5 and 8.
    EXPECT_EQ(StepFor(1.0), "2:hero.Tick 5:hero.Tick 8:hero.Tick");
    // A repeating call stays pending after it has run, unlike a single one, and ends here only
    // because it is cancelled.
    EXPECT_EQ(Run("return a:IsInvoking('Tick')", hero), ScriptValue(true));
    Run("a:CancelInvoke('Tick')", hero);
    EXPECT_EQ(StepFor(1.0), "");
    EXPECT_EQ(Run("return a:IsInvoking()", hero), ScriptValue(false));
}

TEST_F(DelayedCallTest, CancelByName_CancelsEveryPendingCallOfThatName_AndNoOther)
{
    engine::GameObject* other = engine::GameObject::Create("Other");
    const ScriptObject otherHero = Host(*other, "QX.Test.Mover", "other");
    Notes();
    // Without the cancel, hero's Tick would run on frames 2 and 4, its Tock on frame 3 and the
    // other Mover's Tick on frame 2. The same method name on two instances shows that cancelling
    // is bound to the instance.
    Run("a:Invoke('Tick', 0.25) a:Invoke('Tick', 0.5) a:Invoke('Tock', 0.375) b:Invoke('Tick', 0.25)", hero, otherHero);
    Run("a:CancelInvoke('Tick')", hero);
    EXPECT_EQ(Run("return a:IsInvoking('Tick')", hero), ScriptValue(false)) << "both calls of Tick are gone";
    EXPECT_EQ(StepFor(1.0), "2:other.Tick 3:hero.Tock") << "another method, another instance: still due";

    Run("a:Invoke('Tick', 0.125) a:InvokeRepeating('Tock', 0.125, 0.125)", hero);
    // Without a name, cancelling covers single and repeating calls of the instance alike.
    Run("a:CancelInvoke()", hero);
    EXPECT_EQ(StepFor(0.5), "");
}

TEST_F(DelayedCallTest, DestroyedHost_DropsItsPendingCalls)
{
    Run("a:Invoke('Tick', 0.25) a:InvokeRepeating('Tock', 0.125, 0.125)", hero);
    // The calls end with the host object, not with the script instance: hero still refers to the
    // instance, and the query below finds nothing pending for it.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(StepFor(1.0), "");
    EXPECT_FALSE(RegisterCLRMethodRedirectionHelper::Instance().IsInvoking(hero));
}

TEST_F(DelayedCallTest, BadCalls_FailClearlyAndScheduleNothing)
{
    // The delay of 0 is valid, as the zero-delay test shows, so the error concerns the interval.
    // An interval of zero would never move the next due time forward.
    EXPECT_NE(ErrorOf("a:InvokeRepeating('Tick', 0, 0)", hero).find("The repeat interval must be above zero."),
              std::string::npos);
    // The missing delay is argument 2 because the count leaves out the instance before the colon.
    EXPECT_NE(ErrorOf("a:Invoke('Tick')", hero).find("bad argument #2 to 'Invoke' (float expected"), std::string::npos);
    // Taking the function off the instance lets the snippet pass a plain table as self, which has
    // no adaptor to host the call.
    EXPECT_NE(ErrorOf("local invoke = a.Invoke invoke({}, 'Tick', 1)", hero)
                  .find("Delayed calls are made on a script instance hosted"),
              std::string::npos);

    // An unknown method name ends in one logged failure and leaves no pending entry behind.
    Run("a:Invoke('Missing', 0.1)", hero);
    ASSERT_EQ(Failures().size(), 1u);
    EXPECT_NE(Failures()[0].condition.find("QX.Test.Mover.Missing couldn't be called"), std::string::npos);
    EXPECT_EQ(Run("return a:IsInvoking()", hero), ScriptValue(false));
}

using ScriptLogTest = RedirectionTest;

TEST_F(ScriptLogTest, Log_AppendsTheScriptStackTraceAtTheSameLevel)
{
    struct Case
    {
        const char* kind;
        ScriptValue message;
        engine::LogType level;
        const char* text;
    };
    // An empty message still gets the trace, a number is turned into text, and nil is logged as
    // "Null". The level must be the one of the function called.
    const Case cases[] = {
        {"Log", ScriptValue("hello"), engine::LogType::Log, "hello"},
        {"LogWarning", ScriptValue("careful"), engine::LogType::Warning, "careful"},
        {"LogError", ScriptValue(""), engine::LogType::Error, ""},
        {"Log", ScriptValue(3), engine::LogType::Log, "3"},
        {"Log", ScriptValue(), engine::LogType::Log, "Null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + std::string(" ") + c.text);
        // Three of the cases log at the same level and each expects exactly one entry, so every
        // case starts with a fresh domain, into which Talker is then loaded.
        Reload();
        ASSERT_TRUE(Load("QX.Test.Talker", R"(
            local Talker = Class("QX.Test.Talker")
            function Talker.Say(kind, message) engine.Debug[kind](message) end
        )"));
        const ScriptValue args[] = {ScriptValue(c.kind), c.message};
        // The message is logged from a named script class, so the trace has a known file to point
        // at; the kind picks the Debug function by name.
        domain->InvokeStatic("QX.Test.Talker", "Say", args);
        const auto logged = Logs(c.level);
        ASSERT_EQ(logged.size(), 1u);
        const std::string expected =
            std::string(c.text) + "\n\n==========Script stack trace==========\nstack traceback:";
        // Only the beginning is compared, since the frames after "stack traceback:" depend on the
        // script's call stack.
        EXPECT_EQ(logged[0].condition.substr(0, expected.size()), expected);
        EXPECT_NE(logged[0].condition.find("QX/Test/Talker.lua"), std::string::npos) << logged[0].condition;
    }
}

TEST_F(ScriptLogTest, NullableDefaults_GiveTheValueOrTheTypesDefault)
{
    struct Case
    {
        const char* call;
        ScriptValue expected;
    };
    // Script integers are signed and 64 bits wide. The largest UInt32, 4294967295, fits as it is,
    // while a UInt64 with all bits set comes back as -1.
    const Case cases[] = {
        {"System.Nullable.Boolean.GetValueOrDefault(nil)", ScriptValue(false)},
        {"System.Nullable.Boolean.GetValueOrDefault(true)", ScriptValue(true)},
        {"System.Nullable.UInt64.GetValueOrDefault(nil)", ScriptValue(0)},
        {"System.Nullable.UInt64.GetValueOrDefault(-1)", ScriptValue(-1)},
        {"System.Nullable.UInt32.GetValueOrDefault(nil)", ScriptValue(0)},
        {"System.Nullable.UInt32.GetValueOrDefault(4294967295)", ScriptValue(int64_t{4294967295})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(Run(std::string("return ") + c.call), c.expected);
    }
    // For UInt32 a negative number is out of range and is refused, not wrapped; for Boolean the
    // number 1 does not pass as true.
    EXPECT_NE(ErrorOf("System.Nullable.UInt32.GetValueOrDefault(-1)").find("bad argument #1"), std::string::npos);
    EXPECT_NE(ErrorOf("System.Nullable.Boolean.GetValueOrDefault(1)").find("bad argument #1"), std::string::npos);
}

TEST_F(ScriptLogTest, Redirections_SurviveALaterPlainBinding)
{
    // The generated bindings run after the redirections; binding the same member again keeps ours.
    domain->Bind<engine::Debug>("engine.Debug").StaticMethod("Log", &engine::Debug::Log);
    Run("engine.Debug.Log('again')");
    ASSERT_EQ(Logs(engine::LogType::Log).size(), 1u);
    // The trace header is what tells the redirected Log from the plain function bound just before.
    EXPECT_NE(Logs(engine::LogType::Log)[0].condition.find("==========Script stack trace=========="),
              std::string::npos);
}

TEST_F(ScriptLogTest, Deserialize_TakesAScriptMessageClassAsItsType)
{
    // The schema and type registries are static, so they are emptied before and after the test to
    // keep its registrations from mixing with those of other tests.
    ProtoBuf::ProtoSchema::Clear();
    ProtoBuf::PType::Clear();
    ProtoBuf::PType::Bind(*domain);
    ProtoBuf::ProtoSchema::Bind(*domain);
    ProtoBuf::Serializer::Bind(*domain);
    // The creator captures this fixture and instantiates in its domain, so it may be called only
    // while the fixture lives.
    ProtoBuf::PType::RegisterFunctionCreateInstance(
        [this](const std::string& typeName) { return domain->Instantiate(typeName); });
    ASSERT_TRUE(Load("QX.Test.Cell", "Class('QX.Test.Cell', nil, { fields = { { 'number', 'int32' } } })"));
    // The same bytes are read twice, once with the script class as type and once with the message
    // name. Both give 42, and the sum of 84 needs both to work.
    EXPECT_EQ(Run(R"(
        ProtoBuf.ProtoSchema.Parse('cell.proto', 'syntax = "proto3"; package bingo; message Cell { int32 number = 1; }')
        ProtoBuf.PType.RegisterType('bingo.Cell', 'QX.Test.Cell')
        local cell = QX.Test.Cell.new() cell.number = 42
        local bytes = ProtoBuf.Serializer.Serialize(cell)
        local byClass = ProtoBuf.Serializer.Deserialize(QX.Test.Cell, bytes)
        local byName = ProtoBuf.Serializer.Deserialize('bingo.Cell', bytes)
        return byClass.number + byName.number)"),
              ScriptValue(84));
    EXPECT_NE(ErrorOf("ProtoBuf.Serializer.Deserialize(QX.Test.Notes, '')").find("QX.Test.Notes"), std::string::npos)
        << "a class registered for no message type";
    ProtoBuf::PType::Clear();
    ProtoBuf::ProtoSchema::Clear();
}

} // namespace
} // namespace QX::Vantel::ILRSolution::testing
