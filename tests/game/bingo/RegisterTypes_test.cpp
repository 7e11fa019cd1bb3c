/*
 * Checks that a script function can stand in for the native callbacks the game uses. Sink supplies
 * native methods that take such a callback and call it at once with fixed arguments; a short
 * script passes a function in, and the value it returns shows which arguments arrived and in what
 * form. The fixture has to bind the engine, the framework and the game before the scripts run,
 * since the conversions come from those bindings.
 */
#include "game/bingo/RegisterTypes.h"

#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/TreasureBox.h"
#include "platform/base/Delegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/script/BindEngineTypes.h"
#include "tests/platform/script/ScriptFixture.h"
#include "vantel/core/RegisterTypes.h"
#include "vantel/core/events/EventManager.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace BingoGame {
namespace {

using script::ScriptValue;

// Native members that take the game's callback shapes, as the game's own members do.
struct Sink
{
    // The casts keep the expected number visible: the script must receive exactly this value for
    // the enum.
    static void Reward(base::Action<ItemType, int32_t> handler) { handler(static_cast<ItemType>(2), 150); }
    static void Mark(base::Action<int32_t, int32_t, MarkType> handler) { handler(1, 4, static_cast<MarkType>(3)); }
    static void Box(base::Action<TreasureBox*> handler)
    {
        // The box lives only until this method returns, so the script reads its name inside the
        // callback and keeps just the text.
        TreasureBox box;
        box.SetName("gold box");
        handler(&box);
    }
};

// A domain bound as the bridge binds it: the engine, the framework's core, then the rules.
class RegisterTypesTest : public script::test::ScriptTest
{
protected:
    void SetUp() override
    {
        ScriptTest::SetUp();
        QX::Vantel::RegisterTypes(engine::TypeRegistry::Main());
        BingoGame::RegisterTypes(engine::TypeRegistry::Main());
        script::BindEngineTypes(*domain);
        QX::Vantel::Bind(*domain);
        BingoGame::Bind(*domain);
        // Sink is bound after the game's own bindings, which provide the callback shapes its
        // methods take.
        domain->Bind<Sink>("test.Sink")
            .StaticMethod("Reward", &Sink::Reward)
            .StaticMethod("Mark", &Sink::Mark)
            .StaticMethod("Box", &Sink::Box);
    }
    void TearDown() override
    {
        QX::Vantel::EventManager::Dispose();
        ScriptTest::TearDown();
    }
};

TEST_F(RegisterTypesTest, Bind_LetsScriptFunctionsPassForTheGamesCallbackShapes)
{
    // Enums arrive as plain numbers, so the script can calculate with them: 2 * 1000 + 150 = 2150.
    // Joining 1, 4 and 3 gives 143, which also shows the order of the arguments. The object
    // arrives as a pointer whose name can be read.
    const struct
    {
        const char* code;
        ScriptValue expected;
    } cases[] = {
        {"local got test.Sink.Reward(function(item, amount) got = item * 1000 + amount end) return got", 2150},
        {"local got test.Sink.Mark(function(x, y, mark) got = x .. y .. mark end) return got", "143"},
        {"local got test.Sink.Box(function(box) got = box.name end) return got", "gold box"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Eval(c.code), c.expected);
    }
    // An error inside a callback may not show in the returned value, so the recorded failures are
    // checked as well.
    EXPECT_TRUE(Failures().empty());
}

} // namespace
} // namespace BingoGame
