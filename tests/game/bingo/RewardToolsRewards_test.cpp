/*
 * Checks how RewardTools chooses bingo rewards and treasure boxes. Both use a scripted list first,
 * then weighted draws from a section picked by the player's green balance, with cursors in
 * PlayerPrefs recording how far each has come. A bingo reward moves its cursor when it is drawn; a
 * box stays the same until it is given, and only then does its cursor move. Tests replace parts of
 * the shipped configuration, draw through RewardTools, and compare texts, cursors and labels. The
 * fixture fixes the user type and the random seed, because both affect the result.
 */
#include "game/bingo/CashBubbleConfig.h"
#include "game/bingo/DailyTaskConfig.h"
#include "game/bingo/RewardTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Random.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "tests/game/bingo/ShippedAndScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace BingoGame {
namespace {

using engine::PlayerPrefs;
using Json = nlohmann::json;

// One weighted bingo row as it stands in the asset. Equal low and high values make the amount
// certain, so a test can look at the choice of row alone.
Json Row(int weight, const char* kind, int low, int high, const char* power = "x1")
{
    return {
        {"random", weight}, {"rewardType", kind}, {"rewardRandom", {{"x", low}, {"y", high}}}, {"powerType", power}};
}

// One weighted box row in the asset's spelling, which differs from that of the bingo rows: the
// range is an array and the weight is called Probability.
Json Box(const char* type, float low, float high, int weight, bool isDouble = true)
{
    return {{"itemType", type}, {"IsDouble", isDouble}, {"vRewardSection", {low, high}}, {"Probability", weight}};
}

// Short form for comparing boxes: item type number, amount, and a d for a double box. So 1:300d is
// a green box of 300 that can be doubled, and 0:900 is a gold box that cannot.
std::string TextOf(const TreasureBox& box)
{
    return std::to_string(static_cast<int>(box.itemType)) + ":" + std::to_string(box.RewardCount) +
           (box.IsDouble ? "d" : "");
}

class RewardToolsRewardsTest : public testing::GamePrefsTest
{
protected:
    void SetUp() override
    {
        GamePrefsTest::SetUp();
        // With type 0, gift cards are paid as green; tests that need the gift card itself switch
        // to type 1.
        GamePrefs::SetUserType(0);
        // A fixed seed makes the draws repeat from run to run, so the counts compared with a
        // tolerance do not vary.
        engine::Random::InitState(5);
    }
    void TearDown() override
    {
        // A source may refer to a test's local variables, so it must not stay registered after the
        // test.
        RewardTools::SetTreasureSource(BoxRewardType::CountBox, {});
        RewardTools::SetTreasureSource(BoxRewardType::FlyBox, {});
        GamePrefsTest::TearDown();
    }

    // The shipped reward settings with the given members replaced.
    void PutRewards(const Json& changes = Json::object())
    {
        Json config = Json::parse(testing::ReadShipped("Resources/RewardConfig.json"));
        // Members are replaced whole, so a list given here takes the place of the shipped list and
        // is not added to it.
        config.update(changes);
        PutBuiltIn("RewardConfig", config.dump());
        // An instance loaded earlier would hide the new asset. The assertion below ends only this
        // helper, not the test that called it.
        content::Resources::UnloadAll();
        ASSERT_NE(RewardConfig::Instance(), nullptr) << ::testing::PrintToString(Messages(engine::LogType::Error));
    }

    static std::string Reward(int32_t green)
    {
        ObjectHandle<TurntableRewardData> reward = RewardTools::GetBingoReward(green);
        return reward->ToString();
    }
};

TEST_F(RewardToolsRewardsTest, BingoReward_ScriptedFirstThenWeightedWithTheirCursorsAndLabels)
{
    // The random table has a single row with a fixed amount of 2, so the draws after the scripted
    // rewards are certain.
    PutRewards(
        {{"_BingoRewardData_Fixeds",
          {{{"rewardType", "gold"}, {"amount", 500}, {"powerType", "x1.5"}},
           {{"rewardType", "walmart"}, {"amount", 500}, {"powerType", "x2"}},
           {{"rewardType", "green"}, {"amount", 150}, {"powerType", "x2"}}}},
         {"_BingoRewardData_Randoms",
          {{{"currentGreenAmount", {{"x", 0}, {"y", 100000}}}, {"rewardDatas", {Row(1, "card", 2, 2, "x3")}}}}}});
    std::vector<std::string> labels;
    std::vector<std::string> rewards;
    for (int k = 0; k < 5; ++k) {
        // The label has to be read before the draw, because the draw moves the cursor it is made
        // from.
        labels.push_back(RewardTools::GetSlotDotIndex());
        rewards.push_back(Reward(0));
    }
    // The label counts through the three scripted rewards and then starts again at 0 with the
    // cursor of the random draws. The scripted walmart row is paid as green under user type 0.
    EXPECT_EQ(labels, (std::vector<std::string>{"F0", "F1", "F2", "F0", "F1"}));
    EXPECT_EQ(rewards, (std::vector<std::string>{"Gold: 500. 倍数:1.5", "Green: 500. 倍数:2", "Green: 150. 倍数:2",
                                                 "Card: 2. 倍数:3", "Card: 2. 倍数:3"}));
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBingoFixedIndex, -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBingoRandomIndex, -1), 2);

    // Sets the cursor back to the walmart row, which now stays a gift card because only the user
    // type has changed.
    PlayerPrefs::SetInt(RewardTools::kBingoFixedIndex, 1);
    GamePrefs::SetUserType(1);
    EXPECT_EQ(Reward(0), "Walmart: 500. 倍数:2") << "a camp user keeps the gift card";
    // Called on the asset, the draw uses the same cursor: it takes the third scripted reward and
    // leaves the cursor at 3.
    RewardTools::RewardConfig().GetBingoReward(0);
    EXPECT_EQ(Messages(engine::LogType::Log).back(), "Green: 150. 倍数:2") << "the asset's own draw logs its text";
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBingoFixedIndex, -1), 3);
}

TEST_F(RewardToolsRewardsTest, BingoReward_SectionByGreenAndTheFirstRowWinsOneOutcomeMore)
{
    // The first section's range is written high to low and must still hold a balance of 500. The
    // second section puts a row of weight 0 first, to show the extra outcome of the first row
    // without other weights mixed in.
    PutRewards({{"_BingoRewardData_Fixeds", Json::array()},
                {"_BingoRewardData_Randoms",
                 {{{"currentGreenAmount", {{"x", 999}, {"y", 0}}},
                   {"rewardDatas", {Row(50, "gold", 1, 1), Row(50, "green", 1, 1)}}},
                  {{"currentGreenAmount", {{"x", 1000}, {"y", 4999}}},
                   {"rewardDatas", {Row(0, "card", 7, 7), Row(10, "gold", 3, 3)}}}}}});
    std::map<std::string, int> seen;
    for (int k = 0; k < 4000; ++k) {
        ++seen[Reward(500)];
    }
    // With weights of 50 and 50 there are 100 outcomes, 0 to 99. The first row takes 0 to 50,
    // which is 51 of them, and the second takes the other 49: 4000 x 0.51 = 2040 and 4000 x 0.49 =
    // 1960. The tolerance leaves room for chance.
    EXPECT_NEAR(seen["Gold: 1. 倍数:1"], 2040, 120) << "51 of 100 outcomes";
    EXPECT_NEAR(seen["Green: 1. 倍数:1"], 1960, 120);
    std::set<std::string> high;
    for (int k = 0; k < 200; ++k) {
        high.insert(Reward(7000));
    }
    // Here the outcomes are 0 to 9 and only 0 goes to the card row, so about 20 of the 200 draws
    // give it.
    EXPECT_TRUE(high.contains("Card: 7. 倍数:1")) << "a first row of weight 0 still wins a draw of 0";
    EXPECT_TRUE(high.contains("Gold: 3. 倍数:1")) << "a balance above every range takes the last";
}

TEST_F(RewardToolsRewardsTest, BingoReward_AnUnstoppedWalkPaysTheLastRowAndLogs)
{
    PutRewards({{"_BingoRewardData_Fixeds", Json::array()}});
    RewardConfig& config = RewardTools::RewardConfig();
    // The loaded configuration is changed in memory, so the draw works on exactly these two rows.
    config._BingoRewardData_Randoms = {RandomBingoRewardData_GreenAmount{}};
    BingoRewardData_Random gold;
    gold.random = -5;
    gold.rewardType = "gold";
    gold.powerType = "x1";
    // The copy takes over the weight of -5 too. With both weights negative the walk stops at
    // neither row, which is the case tested here.
    BingoRewardData_Random green = gold;
    green.rewardType = "green";
    green.rewardRandom = {4, 4};
    config._BingoRewardData_Randoms[0].rewardDatas = {gold, green};
    EXPECT_EQ(Reward(0), "Green: 4. 倍数:1");
    // The whole list is compared, so the walk must log its message exactly once and nothing else
    // may log an error.
    EXPECT_EQ(Messages(engine::LogType::Error), std::vector<std::string>{RewardTools::kWalkError});
}

TEST_F(RewardToolsRewardsTest, BingoReward_UnknownNamesAndMissingTablesFail)
{
    PutRewards({{"_BingoRewardData_Fixeds", Json::array()}});
    RewardConfig& config = RewardTools::RewardConfig();
    // Names missing from the tables throw instead of giving a default, in both directions: from
    // text to item or power, and from item to text.
    EXPECT_THROW(RewardTools::GetItemTypeToRewardType("ruby"), base::InvalidOperationException);
    EXPECT_THROW(RewardTools::GetRewardPowerToType("x9"), base::InvalidOperationException);
    EXPECT_THROW(RewardTools::GetRewardTypeToItemType(ItemType::GoldCard), base::InvalidOperationException);
    EXPECT_THROW(RewardTools::GetRewardSprite(ItemType::GoldCard), base::InvalidOperationException);
    ASSERT_NE(RewardTools::GetRewardSprite(ItemType::Green), nullptr);
    EXPECT_EQ(RewardTools::GetRewardSprite(ItemType::Green)->rewardType, "green");
    // Amazon has a reward name but no picture row, so the result is null; the gold card above has
    // no name at all and therefore throws.
    EXPECT_EQ(RewardTools::GetRewardSprite(ItemType::Amazon), nullptr);
    config._BingoRewardType_Sprite.clear();
    EXPECT_EQ(RewardTools::GetRewardSprite(ItemType::GoldCard), nullptr) << "no art, no lookup";
    // With the scripted list empty as well, there is nothing left to draw from.
    config._BingoRewardData_Randoms.clear();
    EXPECT_THROW(RewardTools::GetBingoReward(0), base::InvalidOperationException);
    EXPECT_EQ(RewardTools::GetRewaedTypes(), (std::vector<std::string>{"gold", "green", "card", "amazon", "walmart"}));
}

TEST_F(RewardToolsRewardsTest, Box_IsTheSameUntilGivenThenScriptedBoxesGiveWayToDraws)
{
    // Two scripted boxes, then a single random row with a wide range, so that two separate draws
    // are very unlikely to give the same amount.
    PutRewards({{"_TreasureBox",
                 {{{"itemType", "Walmart"}, {"IsDouble", true}, {"RewardCount", 300}},
                  {{"itemType", "Gold"}, {"IsDouble", false}, {"RewardCount", 900}}}},
                {"_LaunchSection",
                 {{{"vLaunchSectionS", {0, 100000}}, {"_bingorewarddata_randoms", {Box("Gold", 10, 5000, 1)}}}}}});
    EXPECT_EQ(RewardTools::GetBoxDotIndex(), "F0");
    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::click)), "1:300d") << "gift cards are green here";
    GamePrefs::SetUserType(1);
    // The same box as before, asked for through another type: click and energy share one source.
    // The change of a gift card to green is made at each reading, so the new user type shows at
    // once.
    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::energy)), "4:300d");
    EXPECT_EQ(RewardTools::GetRewardTypeToItemType(ItemType::Walmart), "walmart") << "the table is not changed";
    // Giving moves the shared cursor on, whichever of the two types is named; after the second
    // call it stands at 2, the end of the scripted list.
    RewardTools::GiveTreasureBox(BoxRewardType::click);
    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::click)), "0:900");
    RewardTools::GiveTreasureBox(BoxRewardType::energy);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBoxFixedIndex, -1), 2);

    const std::string drawn = TextOf(*RewardTools::GetTreasureBox(BoxRewardType::click));
    // The drawn box has to be in the store, not only in memory, or the player would see another
    // amount after a restart.
    Restart();
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::click)), drawn) << "a shown box stays";
    }
    RewardTools::GiveTreasureBox(BoxRewardType::click);
    // The second call gives a box that was not asked for in between, and the random cursor still
    // moves by one.
    RewardTools::GiveTreasureBox(BoxRewardType::click);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBoxFixedIndex, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBoxRandomIndex, -1), 2);
    EXPECT_EQ(RewardTools::GetBoxDotIndex(), "F2");
    std::set<std::string> draws;
    for (int k = 0; k < 10; ++k) {
        draws.insert(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::click)));
        RewardTools::GiveTreasureBox(BoxRewardType::click);
    }
    // Ten draws from nearly 5000 amounts could repeat now and then, so more than five different
    // ones is enough to show that new draws are made.
    EXPECT_GT(draws.size(), 5u) << "each given box makes way for a new draw";
}

TEST_F(RewardToolsRewardsTest, RandomBox_PicksBySectionAndWeightAndFallsBackToGold)
{
    struct Case
    {
        const char* what;
        Json sections;
        int32_t green;
        std::set<std::string> boxes;
    };
    // Unlike the bingo draw, a first row of weight 0 never wins here. When no weight is above 0,
    // the result is a plain gold box of 1000. In the last row amounts from 1 to 2.9 lose their
    // fraction, so only 1 and 2 can come out.
    const Case cases[] = {
        {"weights in proportion, zero never wins",
         {{{"vLaunchSectionS", {0, 999}}, {"_bingorewarddata_randoms", {Box("Green", 5, 5, 0), Box("Gold", 7, 7, 3)}}}},
         0,
         {"0:7d"}},
        {"a balance of 1000 takes the second section",
         {{{"vLaunchSectionS", {0, 999}}, {"_bingorewarddata_randoms", {Box("Gold", 1, 1, 1)}}},
          {{"vLaunchSectionS", {1000, 4999}}, {"_bingorewarddata_randoms", {Box("Green", 2, 2, 1, false)}}}},
         1000,
         {"1:2"}},
        {"above every section takes the last",
         {{{"vLaunchSectionS", {0, 999}}, {"_bingorewarddata_randoms", {Box("Gold", 1, 1, 1)}}},
          {{"vLaunchSectionS", {1000, 4999}}, {"_bingorewarddata_randoms", {Box("Green", 2, 2, 1, false)}}}},
         7000,
         {"1:2"}},
        {"all weights 0",
         {{{"vLaunchSectionS", {0, 999}}, {"_bingorewarddata_randoms", {Box("Green", 5, 5, 0)}}}},
         0,
         {"0:1000"}},
        {"amounts drawn in the range, cut toward zero",
         {{{"vLaunchSectionS", {0, 999}}, {"_bingorewarddata_randoms", {Box("Gold", 1, 2.9f, 1)}}}},
         0,
         {"0:1d", "0:2d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Adding the difference brings the balance to exactly the wanted value from whatever the
        // row before left, and false keeps the lifetime total out of it.
        GamePrefs::AddGreenAmount(c.green - GamePrefs::GreenAmount(), false);
        std::vector<LaunchSection> sections;
        for (const Json& section : c.sections) {
            LaunchSection row;
            row.vLaunchSectionS = {section["vLaunchSectionS"][0].get<float>(),
                                   section["vLaunchSectionS"][1].get<float>()};
            for (const Json& box : section["_bingorewarddata_randoms"]) {
                RandomTreasureData data;
                // The rows in this test use only Gold and Green, so anything but Gold can stand
                // for Green.
                data.itemType = box["itemType"] == "Gold" ? ItemType::Gold : ItemType::Green;
                data.IsDouble = box["IsDouble"].get<bool>();
                data.vRewardSection = {box["vRewardSection"][0].get<float>(), box["vRewardSection"][1].get<float>()};
                data.Probability = box["Probability"].get<int>();
                row._bingorewarddata_randoms.push_back(data);
            }
            sections.push_back(row);
        }
        std::set<std::string> seen;
        for (int k = 0; k < 200; ++k) {
            // The set has to match exactly after 200 draws: each listed box must turn up at least
            // once, and no other box may.
            seen.insert(TextOf(*RewardTools::GetRandomTreasureBox(sections)));
        }
        EXPECT_EQ(seen, c.boxes);
    }
    // Without any section there is not even a last one to fall back on, so the call throws instead
    // of giving the gold box.
    EXPECT_THROW(RewardTools::GetRandomTreasureBox({}), base::InvalidOperationException);
}

TEST_F(RewardToolsRewardsTest, BoxSources_EachReadAndAdvanceTheirOwnLists)
{
    PutRewards();
    PutContent(
        {{"Config/DailyTaskConfig.config", testing::ReadShipped("HotUpdateResources/Config/DailyTaskConfig.config")},
         {"Config/CashBubbleConfig.config",
          testing::ReadShipped("HotUpdateResources/Config/CashBubbleConfig.config")}});
    std::vector<TreasureBoxData> countBoxes(1);
    countBoxes[0].itemType = ItemType::Gold;
    countBoxes[0].RewardCount = 77;
    std::vector<LaunchSection> countSections(1);
    // This row leaves the item type and the double flag at their defaults, which the text 0:5
    // below shows as a gold box that cannot be doubled.
    countSections[0]._bingorewarddata_randoms.resize(1);
    countSections[0]._bingorewarddata_randoms[0].Probability = 1;
    countSections[0]._bingorewarddata_randoms[0].vRewardSection = {5, 5};
    // The source hands out pointers to the lists above and is asked again when needed, so the
    // vectors must live as long as it is registered.
    RewardTools::SetTreasureSource(BoxRewardType::CountBox, [&] {
        return TreasureSource{&countBoxes, &countSections};
    });
    // FlyBox has no source registered in this test, and that is a failure rather than an empty
    // box.
    EXPECT_THROW(RewardTools::GetTreasureBox(BoxRewardType::FlyBox), base::InvalidOperationException);

    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::task)), "1:100d");
    RewardTools::GiveTreasureBox(BoxRewardType::task);
    EXPECT_EQ(PlayerPrefs::GetInt(DailyTask::DailyTaskConfig::BoxBingoReward_FixedsIndex, -1), 1);
    // Asked through the configuration itself, the next box is already the second scripted one, so
    // both ways share the stored cursor.
    EXPECT_EQ(TextOf(*DailyTask::DailyTaskConfig::Instance()->GetTreasureBox()), "0:800d");

    const ObjectHandle<TreasureBox> bubble = RewardTools::GetTreasureBox(BoxRewardType::CashBubbleBox);
    EXPECT_EQ(bubble->itemType, ItemType::Green);
    // This scripted box holds a range instead of a fixed amount, so only its limits can be checked
    // before it is compared with itself.
    EXPECT_GE(bubble->RewardCount, 50);
    EXPECT_LE(bubble->RewardCount, 150);
    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::CashBubbleBox)), TextOf(*bubble))
        << "a drawn scripted amount is kept until the box is given";
    RewardTools::GiveTreasureBox(BoxRewardType::CashBubbleBox);
    EXPECT_EQ(PlayerPrefs::GetInt(CashBubble::CashBubbleConfig::BoxBingoReward_FixedsIndex, -1), 1);

    // First the one scripted box of 77, then, once it is given, the random row with its fixed
    // amount of 5.
    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::CountBox)), "0:77");
    RewardTools::GiveTreasureBox(BoxRewardType::CountBox);
    EXPECT_EQ(TextOf(*RewardTools::GetTreasureBox(BoxRewardType::CountBox)), "0:5");
    RewardTools::GiveTreasureBox(BoxRewardType::CountBox);
    // The first give moved the scripted cursor and the second the random one, because the scripted
    // list was used up by then.
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kCountBoxFixedIndex, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kCountBoxRandomIndex, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(RewardTools::kBoxFixedIndex, -1), -1) << "the general source is untouched";
}

TEST_F(RewardToolsRewardsTest, SettleRows_HoldTheirRangeEitherWayRound)
{
    // The first row's range is written from 5 down to 3 and must hold 3, 4 and 5 all the same.
    // Both ends belong to a range, so 6 and 9 give 4, while 2 and 10 lie outside and find no row.
    PutRewards({{"_SettleRewardDatas",
                 {{{"power", 2}, {"bingoRange", {{"x", 5}, {"y", 3}}}},
                  {{"power", 4}, {"bingoRange", {{"x", 6}, {"y", 9}}}}}}});
    const std::pair<int32_t, int32_t> cases[] = {{3, 2}, {4, 2}, {5, 2}, {6, 4}, {9, 4}, {2, 0}, {10, 0}};
    for (const auto& [bingos, power] : cases) {
        const SettleRewardData* row = RewardTools::GetSettleRewardData(bingos);
        // A null row counts as power 0, which lets one table hold the hits and the misses.
        EXPECT_EQ(row != nullptr ? row->power : 0, power) << bingos;
    }
}

TEST_F(RewardToolsRewardsTest, Script_DrawsABoxAndABingoRewardAndGivesTheBox)
{
    PutRewards();
    // The first label is still F0 because asking for a box does not move its cursor; after the
    // give it is F1, and the bingo draw in between does not affect it. The script destroys the box
    // and the reward itself once it has read them. The power is a float, so Lua writes it as 2.0.
    EXPECT_EQ(testing::RunLua(R"(
            local T = BingoGame.RewardTools
            local box = T.GetTreasureBox(0)
            local text = box.itemType .. ":" .. box.RewardCount .. " " .. T.GetBoxDotIndex()
            engine.Object.DestroyImmediate(box)
            T.GiveTreasureBox(0)
            local reward = T.GetBingoReward(0)
            text = text .. " " .. reward.Amount .. "x" .. reward.power .. " " .. T.GetBoxDotIndex()
            engine.Object.DestroyImmediate(reward)
            return text
    )"),
              "1:200 F0 100x2.0 F1");
}

} // namespace
} // namespace BingoGame
