/*
 * Drives the native progress store from Lua and compares what the script sees with what GamePrefs,
 * PlayerPrefs and the event bus hold. SetUp builds a script domain, binds the engine and game
 * types and loads a small Probe class, whose Run compiles and executes the source text given to
 * it. Since both sides work on the same store, a value written by one is read back through the
 * other.
 */
#include "game/bingo/GamePrefs.h"
#include "game/bingo/RegisterTypes.h"
#include "game/bingo/TurntableRewardData.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptCallback.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "vantel/core/events/EventManager.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace BingoGame {
namespace {

using engine::PlayerPrefs;
using QX::Vantel::EventManager;
using script::ScriptValue;

// The progress store's fixture with a script domain bound as the game binds it; G is BingoGame.GamePrefs.
class GamePrefsBindTest : public testing::GamePrefsTest
{
protected:
    void SetUp() override
    {
        GamePrefsTest::SetUp();
        engine::Application::InitializeMainThread();
        m_domain = std::make_unique<script::ScriptDomain>();
        script::BindEngineTypes(*m_domain);
        // Game types are bound after the engine types and before the chunk is loaded, because the
        // chunk reads BingoGame.GamePrefs at once to fill the global G.
        Bind(*m_domain);
        // load returns nil and a message on a syntax error, and assert turns that into a script
        // error, so a mistyped test line does not pass unnoticed.
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source) return assert(load(source, "=probe"))() end
            G = BingoGame.GamePrefs
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
    }
    void TearDown() override
    {
        // The domain is destroyed before the base fixture takes down the store that its bindings
        // work on.
        m_domain.reset();
        GamePrefsTest::TearDown();
    }

    std::optional<ScriptValue> Run(const std::string& code)
    {
        // The code travels as an argument and is not pasted into the chunk, so it needs no
        // escaping. Of several values returned by the script, only the first comes back.
        const ScriptValue args[] = {ScriptValue(code)};
        return m_domain->InvokeStatic("Probe", "Run", args);
    }
    // The error text of code, or "ok" when it runs.
    std::string ErrorOf(const std::string& code)
    {
        const std::optional<ScriptValue> result =
            Run("local ok, e = pcall(function() " + code + " end) return ok and 'ok' or tostring(e)");
        return result ? result->AsString() : "<failed>";
    }
    void SetGlobal(const char* name, engine::Object* value)
    {
        // The script hands back a setter function, as an object pointer can be passed as an
        // argument but not written into the source.
        const std::optional<ScriptValue> set = Run(std::string("return function(v) _G.") + name + " = v end");
        script::ScriptCallback(set->AsScript()).Invoke<void>(value);
    }

    std::unique_ptr<script::ScriptDomain> m_domain;
};

TEST_F(GamePrefsBindTest, Balances_ScriptsAddAndReadThem)
{
    EXPECT_EQ(Run("return G.AddGoldAmount(120, true)"), ScriptValue(120));
    // Type 1 is paid into the green balance. The total is returned second and therefore not
    // compared here; the native check below covers it.
    EXPECT_EQ(Run("G.AddRewardAmount(1, 250) return G.GreenAmount(), G.TotalGreenAmount()"), ScriptValue(250));
    EXPECT_EQ(GamePrefs::GoldAmount(), 120);
    EXPECT_EQ(GamePrefs::TotalGreenAmount(), 250);
    // Listening starts before the change, so the recorded list holds just this one event. The
    // balance has no floor at zero: taking 2 from nothing gives -2, and the event carries the same
    // number.
    const auto changes = Events("GateCardAmountChange");
    EXPECT_EQ(Run("return G.AddGateCardAmount(-2)"), ScriptValue(-2));
    EXPECT_EQ(*changes, std::vector<int32_t>{-2});
    EXPECT_NE(ErrorOf("G.AddGoldAmount('many', true)"), "ok");
}

TEST_F(GamePrefsBindTest, SlotReward_ScriptsPayTheRewardTheyWereGiven)
{
    TurntableRewardData reward;
    reward.Type = ItemType::Gold;
    reward.Amount = 30;
    reward.power = 2.5f;
    // The script gets the address of a local object, so reward must stay alive while scripts use
    // the global.
    SetGlobal("reward", &reward);
    std::vector<std::pair<ItemType, int32_t>> sent;
    EventManager::Register<ItemType, int32_t>(
        "AddSlotReward", [&sent](ItemType type, int32_t amount) { sent.emplace_back(type, amount); });

    // The paid amount is Amount times power: 30 * 2.5 gives 75, and after the script sets Amount
    // to 4 it gives 10, so the product is worked out at each read.
    EXPECT_EQ(Run("return reward.PowerToAmount, reward.Type"), ScriptValue(75));
    // The event and the balance must both carry 75, the multiplied amount, and not the 30 stored
    // in the reward.
    EXPECT_EQ(ErrorOf("G.AddRewardAmount(reward, true)"), "ok");
    EXPECT_EQ(sent, (std::vector<std::pair<ItemType, int32_t>>{{ItemType::Gold, 75}}));
    EXPECT_EQ(GamePrefs::GoldAmount(), 75);
    EXPECT_EQ(Run("reward.Amount = 4 return reward.PowerToAmount"), ScriptValue(10));

    EXPECT_NE(ErrorOf("G.AddRewardAmount(nil, true)").find("Parameter 'reward'"), std::string::npos);
    EXPECT_NE(ErrorOf("G.AddRewardAmount('reward', true)"), "ok");
    // Neither refused call may have paid anything, so the balance is still the 75 from before.
    EXPECT_EQ(GamePrefs::GoldAmount(), 75);
}

TEST_F(GamePrefsBindTest, CountersAndFlags_ScriptsRunTheFirstRunAndReadTheBoxKeys)
{
    // Running the first-run step clears its own flag and leaves the player with 20 gate cards,
    // which native code reads back.
    EXPECT_EQ(Run("G.OnFirstRunGame() return G.IsFirstRunGame()"), ScriptValue(false));
    EXPECT_EQ(GamePrefs::GateCardAmount(), 20);
    EXPECT_EQ(Run("return G.GetBoxRewardIndexStr(600)"), ScriptValue("BoxReward_CashBubbleBox"));
    EXPECT_EQ(Run("G.AddCardCompleteAmount(4) return G.AllCardCompleteAmount()"), ScriptValue(1));

    EXPECT_EQ(Run("G.isHasHint = true return G.isHasHint"), ScriptValue(true));
    // The flags are bound as live variables: one is set by the script and read natively, the other
    // is set natively and read by the script.
    EXPECT_TRUE(GamePrefs::isHasHint);
    GamePrefs::IsTwoGuideGame = true;
    EXPECT_EQ(Run("return G.IsTwoGuideGame"), ScriptValue(true));
}

TEST_F(GamePrefsBindTest, GenericHelpers_KeysFromScriptsAreOnlyKeys)
{
    // A key shaped like a statement of the store's query language is stored and read as the key it is.
    const std::string hostile = "x'); DELETE FROM prefs; --";
    // A second entry is stored beforehand to show that writing the odd key leaves other rows
    // alone. GoldAmount reads this key, so it must still give 900.
    PlayerPrefs::SetInt("Collection.gold", 900);
    EXPECT_EQ(Run("G.SetBool(\"" + hostile + "\", true) return G.GetBool(\"" + hostile + "\", false)"),
              ScriptValue(true));
    // The restart makes the following reads show what was really saved. The flag comes back as the
    // integer 1, since booleans are kept as integers.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt(hostile), 1);
    EXPECT_EQ(GamePrefs::GoldAmount(), 900);

    // GetInt with a text default reads a text, with a number an integer.
    GamePrefs::SetString("name", "Bingo");
    EXPECT_EQ(Run("return G.GetInt('name', 'none')"), ScriptValue("Bingo"));
    EXPECT_EQ(Run("return G.GetInt('absent', 'none')"), ScriptValue("none"));
    EXPECT_EQ(Run("G.SetInt('count', 6) return G.GetInt('count', 1)"), ScriptValue(6));
    EXPECT_EQ(Run("G.SetArray('list', {'a', 'b'}) return table.concat(G.GetArray('list', {}), '|')"),
              ScriptValue("a|b"));
    // The list is kept as a single text in brackets with commas between the items, and GetArray
    // splits it again.
    EXPECT_EQ(PlayerPrefs::GetString("list"), "[a,b]");
}

} // namespace
} // namespace BingoGame
