/*
 * Checks that the engine, framework and game layers can be reached after registration, both by
 * name in the main registry and from a loaded script. The fixture installs the bindings on top of
 * the hot-update base and clears the process-wide state after each test. The script reports
 * through the log, so the C++ side judges it by the lines it wrote.
 */
#include "app/bingo/Layers.h"

#include "game/bingo/BingoConfig.h"
#include "game/screens/GuidePanelObj.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/vantel/hotupdate/HotUpdateFixture.h"
#include "vantel/core/MonoSingleton.h"
#include "vantel/hotupdate/CLRBindings.h"
#include "vantel/ui/StateManager.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using QX::Vantel::ILRSolution::CLRBindings;
using QX::Vantel::ILRSolution::ILRuntimeManager;

// The bridge loaded as the program loads it: every layer registered, the game's bindings installed.
class LayersTest : public QX::Vantel::ILRSolution::testing::HotUpdateTest
{
protected:
    void SetUp() override
    {
        HotUpdateTest::SetUp();
        Install();
    }
    // The bindings and both singletons outlive the test object, so they are cleared here, before
    // the base fixture takes down what lies beneath them; otherwise the next test would start with
    // what this one left.
    void TearDown() override
    {
        CLRBindings::SetGameBindings(nullptr);
        QX::Vantel::UI::StateManager::ResetInstance();
        QX::Vantel::Utils::MonoSingleton<BingoGame::GuidePanelObj>::Restart();
        HotUpdateTest::TearDown();
    }
};

TEST_F(LayersTest, RegisterTypes_RegistersEveryLayer_AndAgainChangesNothing)
{
    const engine::TypeRegistry& registry = engine::TypeRegistry::Main();
    for (const char* name : {"engine.MonoBehaviour", "ui.Canvas", "engine.AudioSource", "QX.Vantel.ApplicationManager",
                             "QX.Vantel.UI.StateManager", "QX.Vantel.ILRSolution.ILRuntimeManager",
                             "BingoGame.BingoConfig", "Harbinet.HB_Settings", "BingoGame.GuidePanelObj"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(registry.Find(name), nullptr);
    }
    // The count is taken after the fixture's registration, so a second pass that added entries
    // would show as a difference.
    const std::size_t count = registry.TypeCount();
    app::RegisterTypes(engine::TypeRegistry::Main());
    EXPECT_EQ(registry.TypeCount(), count);
}

TEST_F(LayersTest, LoadedScript_ReachesTheFrameworkAndTheGame)
{
    Trust();
    PutCrypto(0);
    PutBuiltIn("BingoConfig", "{}");
    Load(Image({{"QX.Vantel.HotUpdate.AppMain", R"lua(
        local AppMain = Class("QX.Vantel.HotUpdate.AppMain")
        function AppMain.RunGame()
            engine.Debug.Log("config " .. tostring(BingoGame.BingoConfig.Instance ~= nil))
            local reward = QX.Vantel.EventManager.ItemType_Int32
            reward.Register("Reward", function(item, amount) engine.Debug.Log("reward " .. item .. " " .. amount) end)
            reward.Send("Reward", 2, 150)
            engine.Debug.Log("state " .. tostring(QX.Vantel.UI.StateManager.Instance ~= nil))
            engine.Debug.Log("panel " .. BingoGame.GuidePanelObj.Instance.gameObject.name)
        end
        return AppMain
    )lua"}}));
    // The log lines come from inside RunGame, so the checks must follow this call.
    ILRuntimeManager::ExecuteHotClassMainMethod();
    EXPECT_TRUE(Ran("config true"));
    EXPECT_TRUE(Ran("reward 2 150"));
    EXPECT_TRUE(Ran("state true"));
    EXPECT_TRUE(Ran("panel BingoGame.GuidePanelObj (Singleton)"));
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

} // namespace
} // namespace app
