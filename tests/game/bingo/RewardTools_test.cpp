/*
 * Checks the bingo reward rules: how many cells earn a reward, which kind a cell gets, at which
 * stop a multiplier lands and which icon a kind shows. A test puts settings in place, either the
 * shipped rewards changed through PutRewards or small tables of its own, and then calls the static
 * lookups, which read that configuration themselves. Loops that replace settings between cases
 * unload the loaded resources before they ask again.
 */
#include "game/bingo/RewardTools.h"

#include "game/bingo/CardAndCallTools.h"
#include "game/bingo/SlotsConfig.h"
#include "game/bingo/UserConfig.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Random.h"
#include "platform/graphics/Texture2D.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "tests/game/bingo/ShippedAndScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace BingoGame {
namespace {

using Json = nlohmann::json;

// Points are cell numbers counted from 1, while GetMarkReward takes an index counted from 0, so a
// point of 3 is met by index 2.
MarkRewards Plan(int32_t gold, int32_t green, std::vector<int32_t> mark = {}, std::vector<int32_t> box = {},
                 std::vector<int32_t> goldCard = {})
{
    MarkRewards plan;
    plan.GoldReward.range = gold;
    plan.GreenReward.range = green;
    plan.MarkReward.points = std::move(mark);
    plan.BoxReward.points = std::move(box);
    plan.GoldCardReward.points = std::move(goldCard);
    return plan;
}

class RewardToolsTest : public testing::GamePrefsTest
{
protected:
    // The shipped reward settings with the given members replaced.
    void PutRewards(const Json& changes = Json::object())
    {
        Json config = Json::parse(testing::ReadShipped("Resources/RewardConfig.json"));
        // update replaces whole top-level members and does not merge inside them, so a test that
        // changes one value of _LatticeCount has to give all of its values.
        config.update(changes);
        PutBuiltIn("RewardConfig", config.dump());
    }
};

TEST_F(RewardToolsTest, ShippedRewards_LoadWithEveryCardCountAndMarkKind)
{
    PutRewards();
    ASSERT_NE(RewardConfig::Instance(), nullptr) << ::testing::PrintToString(Messages(engine::LogType::Error));
    for (const CardNumber count : {CardNumber::one, CardNumber::two, CardNumber::four}) {
        EXPECT_GT(RewardTools::GetMarkNeedNumber(count), 0);
        const MarkRewards plan = RewardTools::GetMarkRewards(count);
        EXPECT_FALSE(plan.MarkReward.points.empty());
    }
    for (const MarkType kind : {MarkType::Gold, MarkType::Green, MarkType::Mark, MarkType::Box, MarkType::GoldCard}) {
        EXPECT_EQ(RewardTools::GetMarkData(kind).markType, kind);
    }
    const std::vector<int32_t> cells = RewardTools::GetRewardLattice();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0] + cells[1], 5);
}

TEST_F(RewardToolsTest, GetMarkReward_PlacedKindsWinInOrderAndTheRestFollowTheWeights)
{
    // The lists overlap: point 3 is in the mark and the box list, point 7 in the box and the gold
    // card list. The expected kinds show the precedence, mark before box before gold card.
    const MarkRewards plan = Plan(5, 5, {3}, {3, 7}, {7, 9});
    struct Case
    {
        int32_t index;
        MarkType kind;
    };
    const Case placed[] = {{2, MarkType::Mark}, {6, MarkType::Box}, {8, MarkType::GoldCard}};
    for (const Case& c : placed) {
        EXPECT_EQ(RewardTools::GetMarkReward(plan, c.index), c.kind) << c.index;
    }
    // None of these indexes is on a list, so the weights decide. Index 3 stands for point 4 and
    // would hit the mark list if points were compared without the shift by one.
    for (const int32_t index : {0, 1, 3, 99, -1}) {
        const MarkType kind = RewardTools::GetMarkReward(plan, index);
        EXPECT_TRUE(kind == MarkType::Gold || kind == MarkType::Green) << index;
    }
}

TEST_F(RewardToolsTest, GetMarkReward_GoldWinsTheDrawsUpToItsWeight)
{
    // a in [0, G + R) is Green only above G: G 0 and R 10 give Gold for a = 0 alone.
    struct Case
    {
        int32_t gold;
        int32_t green;
        int32_t goldLow;
        int32_t goldHigh; // of 2000 draws
    };
    // With weights 0 and 10 one draw in ten is Gold, about 200 of 2000. With 50 and 50 the draws 0
    // to 50 are Gold, which is 51 of 100 or about 1020 of 2000.
    const Case cases[] = {{0, 10, 120, 290}, {10, 0, 2000, 2000}, {0, 0, 2000, 2000}, {50, 50, 930, 1110}};
    engine::Random::InitState(7);
    for (const Case& c : cases) {
        const MarkRewards plan = Plan(c.gold, c.green);
        int32_t gold = 0;
        for (int32_t k = 0; k < 2000; ++k) {
            gold += RewardTools::GetMarkReward(plan, 0) == MarkType::Gold ? 1 : 0;
        }
        EXPECT_GE(gold, c.goldLow) << c.gold << "/" << c.green;
        EXPECT_LE(gold, c.goldHigh) << c.gold << "/" << c.green;
    }
}

TEST_F(RewardToolsTest, GetRewardLattice_AddsTheDrawnCellsByTheThreshold)
{
    struct Case
    {
        int32_t random;
        int32_t probability;
        std::vector<int32_t> cells;
    };
    // A random count of 0 or below adds nothing to the fixed 2 and 1. Thresholds 99 and 250 send
    // all 3 random cells to the second count, 1 + 3 = 4, and -1 sends all 4 to the first, 2 + 4 =
    // 6.
    const Case cases[] = {
        {0, 50, {2, 1}}, {3, 99, {2, 4}}, {3, 250, {2, 4}}, {-4, 99, {2, 1}}, {4, -1, {6, 1}},
    };
    for (const Case& c : cases) {
        PutRewards({{"_LatticeCount",
                     {{"GoldLatticeCount", 2},
                      {"GreenLatticeCount", 1},
                      {"RandomLatticeCount", c.random},
                      {"Probability", c.probability}}}});
        content::Resources::UnloadAll();
        EXPECT_EQ(RewardTools::GetRewardLattice(), c.cells) << c.random << " " << c.probability;
    }
}

TEST_F(RewardToolsTest, GetMerkDotType_NamesEachKindAndNullOtherwise)
{
    const std::pair<int32_t, const char*> cases[] = {{0, "null"}, {1, "shell"}, {2, "green"}, {3, "mark"},
                                                     {4, "box"},  {5, "gcard"}, {6, "null"},  {-1, "null"}};
    for (const auto& [value, word] : cases) {
        EXPECT_EQ(RewardTools::GetMerkDotType(static_cast<MarkType>(value)), word) << value;
    }
}

TEST_F(RewardToolsTest, Lookups_WithoutTheirRowFailNamingTheField)
{
    // Each table has a single row, so the configuration loads but a lookup for another card count
    // or kind finds nothing.
    PutBuiltIn("RewardConfig", R"({"_CardNumberToMarkNumbers": [{"cardNumber": "one", "needNumber": 4}],
        "_MarkDatas": [{"markType": "Gold", "rewardNumber": 1}],
        "_MarkRewards": [{"cardNumber": "one", "MarkRewards": [{"GoldReward": {"range": 1}}]}]})");
    EXPECT_EQ(RewardTools::GetMarkNeedNumber(CardNumber::one), 4);
    // Expects call to throw InvalidOperationException with the field in its message. An exception
    // of another type is not caught here and fails the whole test.
    const auto fails = [](auto&& call, const std::string& field) {
        try {
            call();
            ADD_FAILURE() << field << " did not fail";
        } catch (const base::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(field), std::string::npos) << e.what();
        }
    };
    fails([] { RewardTools::GetMarkNeedNumber(CardNumber::two); }, "RewardConfig._CardNumberToMarkNumbers");
    fails([] { RewardTools::GetMarkData(MarkType::Box); }, "RewardConfig._MarkDatas");
    fails([] { RewardTools::GetMarkRewards(CardNumber::four); }, "RewardConfig._MarkRewards");
    // With no stops at all there is no first stop to fall back on, so even a plain multiplier has
    // to fail.
    PutContent({{"Config/SlotsConfig.config", R"({"_SuspendData": []})"}});
    fails([] { RewardTools::GetTargetPos(1.0f); }, "SlotsConfig");
}

TEST_F(RewardToolsTest, CheckAsset_RefusesFaultyTablesNamingAssetAndField)
{
    struct Case
    {
        Json changes;
        const char* field;
    };
    // Each case swaps one table for a single faulty row. A JSON initialiser whose elements are all
    // pairs led by a string becomes an object and any other list an array, so the extra braces
    // around a row make it a table.
    const Case cases[] = {
        {{{"_CardNumberToMarkNumbers", {{{"cardNumber", "two"}, {"needNumber", 0}}}}}, "'_CardNumberToMarkNumbers'"},
        {{{"_MarkRewards", {{{"cardNumber", "one"}, {"MarkRewards", Json::array()}}}}}, "'_MarkRewards'"},
        {{{"_MarkRewards", {{{"cardNumber", "one"}, {"MarkRewards", {{{"BoxReward", {{"points", {0}}}}}}}}}}},
         "'_MarkRewards'"},
        {{{"_MarkRewards", {{{"cardNumber", "one"}, {"MarkRewards", {{{"GoldReward", {{"range", -1}}}}}}}}}},
         "'_MarkRewards'"},
        {{{"_BingoRewardData_Randoms",
           {{{"rewardDatas", {{{"random", 0}, {"rewardType", "gold"}, {"powerType", "x1"}}}}}}}},
         "'_BingoRewardData_Randoms'"},
        {{{"_BingoRewardData_Fixeds", {{{"rewardType", "ruby"}, {"powerType", "x1"}}}}}, "'_BingoRewardData_Fixeds'"},
        {{{"_BingoRewardData_Fixeds", {{{"rewardType", "gold"}, {"powerType", "x9"}}}}}, "'_BingoRewardData_Fixeds'"},
        {{{"_LaunchSection", {{{"_bingorewarddata_randoms", {{{"itemType", "Gold"}, {"Probability", 0}}}}}}}},
         "'_LaunchSection'"},
    };
    for (const Case& c : cases) {
        PutRewards(c.changes);
        content::Resources::UnloadAll();
        EXPECT_EQ(RewardConfig::Instance(), nullptr) << c.changes.dump();
        // One fault gives exactly one error that names both the asset and the field; clearing the
        // log afterwards keeps the next case's count from including it.
        EXPECT_EQ(ErrorsNaming("'RewardConfig'", c.field), 1u) << c.changes.dump();
        logs.clear();
    }
}

TEST_F(RewardToolsTest, GetTargetPos_TakesTheExactMultiplierOrTheFirstStop)
{
    PutContent({{"Config/SlotsConfig.config", R"({"_SuspendData": [{"Times": 1, "Describe": "1", "Pos": 10},
        {"Times": 2, "Describe": "2", "Pos": 20}, {"Times": 3, "Describe": "3", "Pos": 30}]})"}});
    // 2.5 lies between two stops but is neither rounded nor interpolated: it gets position 10 of
    // the first stop, as does 0.
    const std::pair<float, float> cases[] = {{2.0f, 20.0f}, {3.0f, 30.0f}, {2.5f, 10.0f}, {0.0f, 10.0f}};
    for (const auto& [times, pos] : cases) {
        EXPECT_EQ(RewardTools::GetTargetPos(times), pos) << times;
        EXPECT_EQ(RewardTools::GetTargetData(times).Pos, pos) << times;
    }
}

TEST_F(RewardToolsTest, MarkDataIcon_OfGreenFollowsTheUserType)
{
    PutContent({{"Config/UserConfig.config", R"({"m_assetsDataSprites": [{"m_assetsName": "greenIcon_unframe"},
        {"m_assetsName": "greenIcon_unframeBig"}]})"}});
    UserConfig* config = UserConfig::Instance();
    ASSERT_NE(config, nullptr);
    engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
    const auto sprite = [texture] { return engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}); };
    engine::Sprite* plain = sprite();
    engine::Sprite* camp = sprite();
    engine::Sprite* own = sprite();
    // Only the first entry gets sprites: the default one is expected for user type 0 and the user
    // one for type 1.
    config->m_assetsDataSprites[0].m_defaultSprite = plain;
    config->m_assetsDataSprites[0].m_userSprite = camp;
    MarkData green;
    green.markType = MarkType::Green;
    green.icon = own;
    MarkData gold = green;
    gold.markType = MarkType::Gold;

    GamePrefs::SetUserType(0);
    EXPECT_EQ(green.Icon(), plain);
    GamePrefs::SetUserType(1);
    EXPECT_EQ(green.Icon(), camp);
    EXPECT_EQ(gold.Icon(), own);
    EXPECT_EQ(green.ItemIcon(), nullptr);
    for (engine::Object* object : {static_cast<engine::Object*>(plain), static_cast<engine::Object*>(camp),
                                   static_cast<engine::Object*>(own), static_cast<engine::Object*>(texture)}) {
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(RewardToolsTest, GetRewardLattice_Guide_CountsTheTutorialCells)
{
    std::vector<std::pair<std::string, std::string>> files = {
        {"Config/CardAndCallConfig.config",
         testing::ReadShipped("HotUpdateResources/Config/CardAndCallConfig.config")}};
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(__FILE__).parent_path() /
                                                                 "../../../HotUpdateResources/Config/RoundData")) {
        // The key is the path below HotUpdateResources, which serves for the lookup as well as for
        // reading the file from the source tree.
        const std::string name = "Config/RoundData/" + entry.path().filename().string();
        files.emplace_back(name, testing::ReadShipped("HotUpdateResources/" + name));
    }
    PutContent(files);
    EXPECT_EQ(RewardTools::GetRewardLattice_Guide(), (std::vector<int32_t>{2, 1}));
}

} // namespace
} // namespace BingoGame
