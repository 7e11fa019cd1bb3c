/*
 * Checks the prize wheel behind ClearingWheelTool: the faces on it, the winning type, and the
 * prefs it keeps. Scripted faces and results are used until the stored fixed index has passed the
 * scripted list; after that the range chosen by the green balance supplies the faces and a
 * weighted draw. GetWheelType moves the index and GetCardDatas does not, so faces are asked for
 * before the result of the same spin. The normal and the super wheel have their own lists and
 * index.
 */
#include "game/bingo/ClearingWheelTool.h"

#include "game/bingo/ClearingWheelPrefs.h"
#include "game/bingo/PrizeWheelDataConfig.h"
#include "game/bingo/RewardTools.h"
#include "game/bingo/WheelItem.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Random.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/RectTransform.h"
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

Json Face(const char* type, int value)
{
    // With m_isFixed set the face shows this value as it stands; no draw takes place.
    return {{"m_wheelType", type}, {"m_isFixed", true}, {"m_prizeValue", value}};
}

// Weights are relative and need no fixed total: 20 and 30 mean two and three chances in five.
Json Weights(const std::vector<std::pair<const char*, int>>& entries)
{
    Json list = Json::array();
    for (const auto& [type, weight] : entries) {
        list.push_back({{"m_wheelType", type}, {"m_probability", weight}});
    }
    return list;
}

std::string Faces(const std::vector<PrizeWheel::WheelData>& faces)
{
    std::string text;
    for (const PrizeWheel::WheelData& face : faces) {
        text += face.m_wheelType + "=" + std::to_string(face.m_prizeValue) + " ";
    }
    return text;
}

class ClearingWheelToolTest : public testing::GamePrefsTest
{
protected:
    void SetUp() override
    {
        GamePrefsTest::SetUp();
        // A fixed seed makes the weighted draws and drawn values repeat from run to run.
        engine::Random::InitState(9);
        PutBuiltIn("RewardConfig", testing::ReadShipped("Resources/RewardConfig.json"));
        PutContent({{"Config/PrizeWheelDataConfig.config",
                     testing::ReadShipped("HotUpdateResources/Config/PrizeWheelDataConfig.config")}});
    }

    // A new content text of the wheel, read afresh on the next access.
    void PutWheelText(const std::string& text)
    {
        // Tests put several texts in a row, so the loaded asset is dropped before the new text
        // goes in.
        QX::Vantel::ResourceManager::UnloadAssetByKey("Config/ClearingWheelConfig.config");
        PutContent({{"Config/ClearingWheelConfig.config", text}});
    }

    // Two scripted results, then two green ranges; the super wheel has one range of its own.
    void PutWheel(const Json& changes = Json::object())
    {
        Json config = {{"m_fixedCardDatas", {Face("shell", 1), Face("green", 2)}},
                       {"m_fixedDatas", {{{"m_wheelType", "green"}}, {{"m_wheelType", "shell"}}}},
                       {"m_randomDatas",
                        {{{"m_range", {{"x", 0}, {"y", 999}}},
                          {"m_randomCardDatas", {Face("card", 3), Face("Gcard", 4)}},
                          {"m_randomDatas", Weights({{"card", 1}, {"Gcard", 0}})}},
                         {{"m_range", {{"x", 1000}, {"y", 4999}}},
                          {"m_randomCardDatas", {Face("shell_big", 5), Face("Gcard", 6)}},
                          {"m_randomDatas", Weights({{"Gcard", 20}, {"shell_big", 30}})}}}},
                       {"m_superRandomDatas",
                        {{{"m_range", {{"x", 0}, {"y", 100000}}},
                          {"m_randomCardDatas", {Face("Gcard", 7)}},
                          {"m_randomDatas", Weights({{"Gcard", 20}, {"shell_big", 30}})}}}}};
        // update replaces top-level members whole: a change to m_randomDatas drops both ranges
        // above rather than merging into them.
        config.update(changes);
        PutWheelText(config.dump());
        // A failed assertion leaves this helper, not the calling test.
        ASSERT_NE(ClearingWheelConfig::Instance(), nullptr)
            << ::testing::PrintToString(Messages(engine::LogType::Error));
    }
};

TEST_F(ClearingWheelToolTest, ShippedWheels_LoadThroughTheResourceManagerAndNameKnownTypes)
{
    PutContent({{"Config/ClearingWheelConfig.config",
                 testing::ReadShipped("HotUpdateResources/Config/ClearingWheelConfig.config")}});
    ASSERT_NE(ClearingWheelConfig::Instance(), nullptr) << ::testing::PrintToString(Messages(engine::LogType::Error));
    for (const int32_t green : {0, 1500, 9000000}) {
        for (const bool isSuper : {false, true}) {
            EXPECT_EQ(ClearingWheelTool::GetCardDatas(green, isSuper).size(), 8u);
            // One result is drawn per balance and wheel, and its type must be found in
            // PrizeWheelDataConfig.
            const std::string type = ClearingWheelTool::GetWheelType(green, isSuper);
            EXPECT_NO_THROW(PrizeWheel::PrizeWheelDataConfig::Instance()->GetTypeData(type)) << type;
        }
    }
}

TEST_F(ClearingWheelToolTest, ScriptedSpins_ComeFirstThenTheGreenRangeGivesFacesAndResult)
{
    PutWheel();
    EXPECT_EQ(Faces(ClearingWheelTool::GetCardDatas(1500, false)), "shell=1 green=2 ");
    EXPECT_EQ(ClearingWheelTool::GetWheelType(1500, false), "green");
    // Same faces again: the script still has its second result to give, and reading faces does not
    // use it up.
    EXPECT_EQ(Faces(ClearingWheelTool::GetCardDatas(1500, false)), "shell=1 green=2 ");
    EXPECT_EQ(ClearingWheelTool::GetWheelType(1500, false), "shell");
    // Two results were handed out, so the index stands past the end of the list and the ranges
    // take over.
    EXPECT_EQ(PlayerPrefs::GetInt(ClearingWheelPrefs::kFixedIndex, -1), 2);

    EXPECT_EQ(Faces(ClearingWheelTool::GetCardDatas(1500, false)), "shell_big=5 Gcard=6 ");
    std::set<std::string> results;
    // With weights 20 and 30, a hundred draws practically cannot miss either type.
    for (int k = 0; k < 100; ++k) {
        results.insert(ClearingWheelTool::GetWheelType(1500, false));
    }
    EXPECT_EQ(results, (std::set<std::string>{"Gcard", "shell_big"}));
    EXPECT_EQ(Faces(ClearingWheelTool::GetCardDatas(9000000, false)), "shell_big=5 Gcard=6 ") << "above every range";
    // 500 falls in the 0 to 999 range, where card holds the whole weight of 1.
    EXPECT_EQ(ClearingWheelTool::GetWheelType(500, false), "card") << "a weight of 0 never wins";
    EXPECT_EQ(PlayerPrefs::GetInt(ClearingWheelPrefs::kSuperFixedIndex, -1), -1);
}

TEST_F(ClearingWheelToolTest, DrawnFaceValues_LieInTheirRangeWithTheTopLeftOut)
{
    // Replaces the scripted faces alone; two scripted results remain and GetCardDatas spends none
    // of them, so all 500 reads use this face.
    PutWheel({{"m_fixedCardDatas",
               {{{"m_wheelType", "shell"}, {"m_isFixed", false}, {"m_prizeRandomValue", {{"x", 10}, {"y", 20}}}}}}});
    std::set<int32_t> values;
    for (int k = 0; k < 500; ++k) {
        values.insert(ClearingWheelTool::GetCardDatas(0, false).front().m_prizeValue);
    }
    // A range of 10 to 20 gives 10 to 19, ten different values; 500 draws make a missing one very
    // unlikely.
    EXPECT_EQ(values.size(), 10u);
    EXPECT_EQ(*values.begin(), 10);
    EXPECT_EQ(*values.rbegin(), 19);
}

TEST_F(ClearingWheelToolTest, GoldCardLimit_MovesTheGoldCardWeightOfEveryNormalRangeOnce)
{
    // Without scripted results the green ranges apply from the first call.
    PutWheel({{"m_fixedDatas", Json::array()}});
    // A reference to the loaded configuration: the move changes its weights in place, which is
    // what the checks below read.
    ClearingWheelConfig& config = ClearingWheelTool::ClearingWheelConfig();
    const auto weights = [](const ClearingWheelConfig::ClearingWheelData_GreenRange& range) {
        std::string text;
        for (const auto& entry : range.m_randomDatas) {
            text += entry.m_wheelType + "=" + std::to_string(entry.m_probability) + " ";
        }
        return text;
    };
    ClearingWheelTool::GetCardDatas(0, false);
    EXPECT_EQ(weights(config.m_randomDatas[1]), "Gcard=20 shell_big=30 ") << "below the limit nothing moves";

    // Adding exactly the limit is enough. The next GetCardDatas moves the weights: in the second
    // range the 20 of Gcard goes to shell_big, 30 + 20 = 50, and the total stays 50.
    GamePrefs::AddGoldCardAmount(RewardTools::RewardConfig().GoldCardLimit);
    EXPECT_EQ(Faces(ClearingWheelTool::GetCardDatas(2000, false)), "shell_big=5 Gcard=6 ") << "the face stays";
    EXPECT_EQ(weights(config.m_randomDatas[0]), "card=1 Gcard=0 ");
    EXPECT_EQ(weights(config.m_randomDatas[1]), "Gcard=0 shell_big=50 ")
        << "a range already at 0 does not stop the later ones";
    // A second call finds Gcard at 0 and has nothing left to move.
    ClearingWheelTool::GetCardDatas(2000, false);
    EXPECT_EQ(weights(config.m_randomDatas[1]), "Gcard=0 shell_big=50 ");
    ClearingWheelTool::GetCardDatas(2000, true);
    EXPECT_EQ(weights(config.m_superRandomDatas[0]), "Gcard=20 shell_big=30 ") << "the super wheel keeps its weights";
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(ClearingWheelTool::GetWheelType(2000, false), "shell_big");
    }
}

TEST_F(ClearingWheelToolTest, ConfigurationFaults_FailTheWheel)
{
    // An unknown face type passes loading, since PutWheel asserts an instance, and fails when the
    // faces are built.
    PutWheel({{"m_fixedCardDatas", {Face("ruby", 1)}}});
    EXPECT_THROW(ClearingWheelTool::GetCardDatas(0, false), base::InvalidOperationException);
    PutWheel({{"m_fixedDatas", Json::array()}, {"m_randomDatas", Json::array()}});
    EXPECT_THROW(ClearingWheelTool::GetWheelType(0, false), base::InvalidOperationException);
    // These are refused at load: weights that add up to 0 leave nothing to draw, and scripted
    // super results need scripted super faces.
    const std::pair<Json, const char*> faults[] = {
        {{{"m_randomDatas", {{{"m_randomCardDatas", {Face("card", 1)}}, {"m_randomDatas", Weights({{"card", 0}})}}}}},
         "'m_randomDatas'"},
        {{{"m_superFixedDatas", {{{"m_wheelType", "card"}}}}}, "'m_superFixedCardDatas'"},
    };
    for (const auto& [changes, field] : faults) {
        Json config = {{"m_fixedCardDatas", {Face("shell", 1)}}};
        config.update(changes);
        PutWheelText(config.dump());
        EXPECT_EQ(ClearingWheelConfig::Instance(), nullptr) << field;
        EXPECT_EQ(ErrorsNaming("ClearingWheelConfig", field), 1u) << field;
    }
}

TEST_F(ClearingWheelToolTest, Prefs_FreeSpinOnceAndTheUnclaimCounter)
{
    // A missing key means the free spin is still there.
    EXPECT_TRUE(ClearingWheelPrefs::IsFree());
    ClearingWheelPrefs::UseFree();
    EXPECT_EQ(PlayerPrefs::GetString(ClearingWheelPrefs::kIsFree), "False");
    EXPECT_FALSE(ClearingWheelPrefs::IsFree());
    ClearingWheelPrefs::UseFree();
    EXPECT_EQ(PlayerPrefs::GetString(ClearingWheelPrefs::kIsFree), "False");
    ClearingWheelPrefs::AddUnclaimIndex();
    ClearingWheelPrefs::AddUnclaimIndex();
    EXPECT_EQ(ClearingWheelPrefs::UnclaimIndex(), 2);
    ClearingWheelPrefs::ResetUnclaimIndex();
    // The default of -1 shows that the reset stores a 0 instead of deleting the key.
    EXPECT_EQ(PlayerPrefs::GetInt(ClearingWheelPrefs::kUnclaimIndex, -1), 0);
}

TEST_F(ClearingWheelToolTest, WheelItem_ShowsTheFaceIconAndItsAmountText)
{
    engine::GameObject* go = engine::GameObject::Create<ui::RectTransform>("face");
    WheelItem* item = go->AddComponent<WheelItem>();
    engine::GameObject* icon = engine::GameObject::Create<ui::RectTransform>("icon");
    engine::GameObject* label = engine::GameObject::Create<ui::RectTransform>("label");
    item->m_icon = icon->AddComponent<ui::Image>();
    item->m_ValueTex = label->AddComponent<ui::Text>();
    engine::Texture2D* texture = engine::Texture2D::Create(2, 2);
    engine::Sprite* sprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    PrizeWheel::TypeData type;
    type.m_wheelType = "green";
    type.m_itemType = ItemType::Green;
    type.m_icon = sprite;
    GamePrefs::SetUserType(1);
    // Amounts are in hundredths: 1234 becomes $12.34, and 5 is padded to $0.05.
    item->Init(PrizeWheel::WheelData(type, 1234));
    EXPECT_EQ(item->m_icon->sprite(), sprite);
    EXPECT_EQ(item->m_ValueTex->text(), "$12.34");
    // Init has to cope with an unset icon and still write the text.
    item->m_icon = {};
    item->Init(PrizeWheel::WheelData(type, 5));
    EXPECT_EQ(item->m_ValueTex->text(), "$0.05");
    // Icon and label are not children of the face object, so each one is destroyed here, and the
    // sprite goes before the texture it uses.
    for (engine::Object* object : std::initializer_list<engine::Object*>{go, icon, label, sprite, texture}) {
        engine::Object::DestroyImmediate(object);
    }
}

TEST_F(ClearingWheelToolTest, Script_SpinsAndSpendsTheFreeSpin)
{
    PutWheel();
    // The script reads IsFree into free before UseFree, so the answer holds both states; green is
    // the first scripted result.
    EXPECT_EQ(testing::RunLua(R"(
            local P = BingoGame.ClearingWheelPrefs
            local free = tostring(P.IsFree)
            P.UseFree()
            P.AddUnclaimIndex()
            return BingoGame.ClearingWheelTool.GetWheelType(0, false) .. " " .. free .. " " .. tostring(P.IsFree) ..
                " " .. P.UnclaimIndex
    )"),
              "green true false 1");
}

} // namespace
} // namespace BingoGame
