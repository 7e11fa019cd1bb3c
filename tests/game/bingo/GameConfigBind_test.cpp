#include "game/bingo/GamePrefs.h"
#include "game/bingo/RegisterTypes.h"
#include "platform/engine/Application.h"
#include "platform/script/BindEngineTypes.h"
#include "platform/script/ScriptChunk.h"
#include "platform/script/ScriptDomain.h"
#include "platform/script/ScriptValue.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace BingoGame {
namespace {

// The configuration lookups as the game-script layer reaches them.
class GameConfigBindTest : public testing::GamePrefsTest
{
protected:
    void SetUp() override
    {
        GamePrefsTest::SetUp();
        engine::Application::InitializeMainThread();
        m_domain = std::make_unique<script::ScriptDomain>();
        script::BindEngineTypes(*m_domain);
        Bind(*m_domain);
        const script::ScriptChunk probe{"Probe", R"(
            local Probe = Class("Probe")
            function Probe.Run(source) return tostring(assert(load(source, "=probe"))()) end
        )"};
        ASSERT_TRUE(m_domain->LoadChunks(std::span(&probe, 1)));
    }
    void TearDown() override
    {
        m_domain.reset();
        GamePrefsTest::TearDown();
    }

    std::string Run(const std::string& code)
    {
        const script::ScriptValue args[] = {script::ScriptValue(code)};
        const std::optional<script::ScriptValue> result = m_domain->InvokeStatic("Probe", "Run", args);
        return result ? result->AsString() : "<failed>";
    }

private:
    std::unique_ptr<script::ScriptDomain> m_domain;
};

TEST_F(GameConfigBindTest, EachBoundGroup_AnswersFromLua)
{
    PutContent({{"Config/DescribeConfig.config", R"({"Email": "help@example.com"})"},
                {"Config/SlotsConfig.config", R"({"PowerTex": "x{0}", "_SuspendData": [{"Times": 2}]})"},
                {"Config/PopupConfig.config", R"({"OpeningDatas": [{"openingType": "doubleBingo",
                  "RewardDescribe": "DOUBLE"}], "OpeningTypeDatas": [{"Random": [2, 3], "openingType": "doubleBingo"}]})"},
                {"Config/UserConfig.config", R"({"m_assetsDataSprites": [{"m_assetsName": "taskPanelTop"}]})"}});
    GamePrefs::SetUserType(1);
    EXPECT_EQ(Run("return ItemTools.GetString(4, 5)"), "$0.05");
    EXPECT_EQ(Run("return DescribeConfig.Instance.Email"), "help@example.com");
    EXPECT_EQ(Run("return SlotsConfig.Instance.PowerTex"), "x{0}");
    EXPECT_EQ(Run("return PopupTools.GetOpeningDescribe(3)"), "DOUBLE");
    EXPECT_EQ(Run("return UserConfig.Instance:GetSprite('taskPanelTop') == nil"), "true");
}

} // namespace
} // namespace BingoGame
