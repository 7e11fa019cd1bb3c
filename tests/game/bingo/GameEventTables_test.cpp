/*
 * Checks the typed script tables for the game's own event arguments, such as boxes, mark types and
 * rewards with a position. For each table a Lua handler and a native one listen to the same name,
 * an event is sent once from each side, and both must note the same text. The bus is static, so it
 * is emptied around each test and before each table. A second test sends wrong arguments and
 * expects an error with no native handler run.
 */
#include "game/bingo/GameEventTables.h"

#include "game/bingo/BoxRewardType.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/TreasureBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptCallback.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/core/events/EventManager.h"
#include "vantel/hotupdate/RegisterValueTypeBinderHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace BingoGame {
namespace {

using QX::Vantel::EventManager;
using QX::Vantel::ILRSolution::RegisterValueTypeBinderHelper;
using script::ScriptValue;

// What the native handlers write: integers and enumerations as numbers, a box by its name, a vector as x:y:z.
std::string TextOf(std::int32_t value)
{
    return std::to_string(value);
}
// Takes the enumerations only: integers and boxes have overloads of their own, which win over a
// template on an exact match.
template <typename Enumeration> std::string TextOf(Enumeration value)
{
    return std::to_string(static_cast<std::int32_t>(value));
}
std::string TextOf(TreasureBox* box)
{
    // A null box is a valid argument and is written as nil, the same text that Lua's tostring
    // gives for it.
    return box != nullptr ? box->name() : "nil";
}
std::string TextOf(engine::Vector3 value)
{
    // The fractions are cut off, so the test vectors use whole numbers to match the %d format on
    // the Lua side.
    return std::to_string(static_cast<int>(value.x)) + ":" + std::to_string(static_cast<int>(value.y)) + ":" +
           std::to_string(static_cast<int>(value.z));
}

// The argument types are spelled out by the caller because they select the handler list on the
// bus. The string is captured by reference, so it must outlive the last send that reaches this
// handler.
template <typename... Args> void RecordNative(std::string& seen)
{
    EventManager::Register<Args...>("Evt", [&seen](const Args&... args) {
        // The separator is empty before the first argument and a comma afterwards, so 2 and 150
        // are written as "2,150" and closed with a semicolon.
        std::string separator;
        ((seen += separator + TextOf(args), separator = ","), ...);
        seen += ";";
    });
}

// A domain bound as the bridge binds it (engine types, value binders, the bus and its game tables), with
// the global `Note(...)`, which appends its arguments to `log` as "a,b;" (a vector as x:y:z).
class GameEventTablesTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        // Handlers left on the static bus would otherwise answer this test's events.
        EventManager::Dispose();
        script::BindEngineTypes(*domain);
        RegisterValueTypeBinderHelper::HelperRegister(*domain);
        EventManager::Bind(*domain);
        // Comes after the bus itself is bound, since the game tables are reached under the same
        // QX.Vantel.EventManager name.
        GameEventTables::Bind(*domain);
        // Note has to write what TextOf writes. Values that are not userdata go through tostring.
        // For userdata it tries to read a name under pcall: a box has one, while for a vector the
        // read fails or gives nil and the coordinates are written instead. select("#") counts nil
        // arguments too, so a null box is not dropped.
        Eval(R"(
            log = ""
            function Note(...)
                local parts = {}
                for i = 1, select("#", ...) do
                    local v = select(i, ...)
                    local named, name = pcall(function() return v.name end)
                    parts[i] = type(v) ~= "userdata" and tostring(v) or named and name or
                        string.format("%d:%d:%d", v.x, v.y, v.z)
                end
                log = log .. table.concat(parts, ",") .. ";"
            end
        )");
    }
    void TearDown() override
    {
        // The bus is emptied before the script fixture goes, because it may still hold handlers
        // that belong to the script domain.
        EventManager::Dispose();
        ScriptTest::TearDown();
    }

    // Gives value to the script as the global name.
    void SetGlobal(const char* name, engine::Object* value)
    {
        // A native pointer cannot be written into source text, so the script returns a small
        // setter function, which is then called with the object.
        const std::optional<ScriptValue> set = Eval(std::string("return function(v) _G.") + name + " = v end");
        script::ScriptCallback(set->AsScript()).Invoke<void>(value);
    }
    std::string ErrorOf(const std::string& code)
    {
        // pcall turns a script error into its text, so a refused call can be told from "ok"
        // without the evaluation itself failing.
        const std::optional<ScriptValue> result =
            Eval("local ok, e = pcall(function() " + code + " end) return ok and 'ok' or tostring(e)");
        return result ? result->AsString() : "<failed>";
    }
};

TEST_F(GameEventTablesTest, GameTypedTables_ScriptAndNativeHandlersSeeEachOthersSends)
{
    TreasureBox box;
    box.SetName("gold box");
    SetGlobal("box", &box);
    struct Case
    {
        const char* table;
        const char* luaArgs;
        void (*recordNative)(std::string&);
        std::function<void()> sendNative;
        const char* seen; // what each handler notes for the Lua send, then for the native one
    };
    using I = std::int32_t;
    // In each row the Lua send comes first and the native one second. For ItemType_Int32 the
    // script sends 2 and 150 and native code sends 1 and 40, so both sides must hold
    // "2,150;1,40;".
    const Case cases[] = {
        {"TreasureBox", "box", &RecordNative<TreasureBox*>, [] { EventManager::Send<TreasureBox*>("Evt", nullptr); },
         "gold box;nil;"},
        {"MarkType", "3", &RecordNative<MarkType>, [] { EventManager::Send<MarkType>("Evt", MarkType{5}); }, "3;5;"},
        {"ItemType_Int32", "2, 150", &RecordNative<ItemType, I>,
         [] { EventManager::Send<ItemType, I>("Evt", ItemType{1}, 40); }, "2,150;1,40;"},
        {"Int32_Int32_MarkType", "1, 4, 3", &RecordNative<I, I, MarkType>,
         [] { EventManager::Send<I, I, MarkType>("Evt", 0, 2, MarkType{1}); }, "1,4,3;0,2,1;"},
        {"BoxRewardType_Vector3", "2, engine.Vector3.new(10, 20, 0)", &RecordNative<BoxRewardType, engine::Vector3>,
         [] {
             EventManager::Send<BoxRewardType, engine::Vector3>("Evt", BoxRewardType{1}, engine::Vector3{3, 4, 5});
         },
         "2,10:20:0;1,3:4:5;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Every row uses the name Evt with different argument types, and a handler left from the
        // previous row would meet a list it does not take.
        EventManager::Dispose();
        std::string seen;
        c.recordNative(seen);
        const std::string bus = std::string("QX.Vantel.EventManager.") + c.table;
        // The handler is kept in a global because UnRegister below must be given the same function
        // value; a new function with the same body would not match.
        ASSERT_TRUE(Eval("log = '' handler = function(...) Note(...) end " + bus + ".Register('Evt', handler) " + bus +
                         ".Send('Evt', " + c.luaArgs + ")"));
        c.sendNative();
        EXPECT_EQ(Eval("return log")->AsString(), c.seen);
        EXPECT_EQ(seen, c.seen);

        ASSERT_TRUE(Eval("log = '' " + bus + ".UnRegister('Evt', handler)"));
        // The native handler is still registered and keeps writing to seen, so only the Lua log
        // tells whether the script handler is gone.
        c.sendNative();
        EXPECT_EQ(Eval("return log")->AsString(), "");
    }
    EXPECT_TRUE(Failures().empty());
}

TEST_F(GameEventTablesTest, ArgumentsOfOtherTypes_AreRefusedBeforeAnyHandlerRuns)
{
    engine::GameObject* go = engine::GameObject::Create("Holder");
    SetGlobal("go", go);
    // All three native handlers share one counter, which must stay at zero: an argument has to be
    // rejected before a handler is entered, not halfway through the list.
    int nativeCalls = 0;
    EventManager::Register<TreasureBox*>("Box", [&nativeCalls](TreasureBox*) { ++nativeCalls; });
    EventManager::Register<MarkType>("Mark", [&nativeCalls](MarkType) { ++nativeCalls; });
    EventManager::Register<BoxRewardType, engine::Vector3>(
        "Click", [&nativeCalls](BoxRewardType, engine::Vector3) { ++nativeCalls; });
    // The rows cover an object of another class, a table, a fraction, text in place of a number,
    // and a number in place of a vector.
    const char* const cases[] = {
        "QX.Vantel.EventManager.TreasureBox.Send('Box', go)", // an engine object, but no box
        "QX.Vantel.EventManager.TreasureBox.Send('Box', {})",
        "QX.Vantel.EventManager.MarkType.Send('Mark', 1.5)",
        "QX.Vantel.EventManager.MarkType.Send('Mark', 'Free')",
        "QX.Vantel.EventManager.BoxRewardType_Vector3.Send('Click', 1, 5)",
        // The name's handlers take a box: the list of one integer meets them and fails there.
        "QX.Vantel.EventManager.Int32.Send('Box', 1)",
    };
    for (const char* code : cases) {
        SCOPED_TRACE(code);
        EXPECT_NE(ErrorOf(code), "ok");
    }
    EXPECT_EQ(nativeCalls, 0);
    engine::Object::DestroyImmediate(go);
}

} // namespace
} // namespace BingoGame
