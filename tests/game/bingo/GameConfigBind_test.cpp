/*
 * Runs one-line Lua scripts against small hand-written configuration files to see that the item,
 * describe, slots, popup and user lookups answer from script. The base fixture supplies the
 * content, and a script probe made afresh for each test runs the code and gives each result back
 * as text.
 */
#include "game/bingo/GamePrefs.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "tests/game/bingo/ScriptProbe.h"

#include <gtest/gtest.h>

#include <optional>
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
        m_probe.emplace();
    }
    void TearDown() override
    {
        // The probe goes before the base fixture, so it never outlives the state its scripts read.
        m_probe.reset();
        GamePrefsTest::TearDown();
    }

    std::string Run(const std::string& code) { return m_probe->Run(code); }

private:
    std::optional<testing::ScriptProbe> m_probe;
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
    // Count 3 lies in the range [2, 3], which names doubleBingo, and the entry of that type holds
    // the text DOUBLE.
    EXPECT_EQ(Run("return PopupTools.GetOpeningDescribe(3)"), "DOUBLE");
    EXPECT_EQ(Run("return UserConfig.Instance:GetSprite('taskPanelTop') == nil"), "true");
}

} // namespace
} // namespace BingoGame
