/*
 * Runs the shipped round data and deliberately broken variants of it through the CardAndCallConfig
 * loader. Files are read from the source tree, handed to the fixture as content and loaded through
 * Instance(), so the content has to be in place before that call. Good data must load without
 * errors, a faulty field must give a null instance and one error, and a last test calls the bound
 * members from Lua.
 */
#include "game/bingo/CardAndCallConfig.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/CardAndCallTools.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "tests/game/bingo/ScriptProbe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace BingoGame {
namespace {

using Json = nlohmann::json;

std::string Read(const std::filesystem::path& relative)
{
    // Climbs three levels from tests/game/bingo to the source root. A file that cannot be opened
    // gives an empty string, not an exception.
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../.." / relative);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CardAndCallConfigTest : public testing::GamePrefsTest
{
protected:
    // The shipped round data content: the asset and its day files.
    void PutShipped() const
    {
        std::vector<std::pair<std::string, std::string>> files = {
            {"Config/CardAndCallConfig.config", Read("HotUpdateResources/Config/CardAndCallConfig.config")}};
        // Listing the directory takes in new day files without a change here; its order is
        // unspecified, which does not matter because each text is stored under its own key.
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(__FILE__).parent_path() /
                                                                     "../../../HotUpdateResources/Config/RoundData")) {
            files.emplace_back("Config/RoundData/" + entry.path().filename().string(),
                               Read("HotUpdateResources/Config/RoundData/" + entry.path().filename().string()));
        }
        PutContent(files);
        PutBuiltIn("BingoConfig", Read("Resources/BingoConfig.json"));
    }
};

TEST_F(CardAndCallConfigTest, ShippedContent_LoadsThroughTheResourceManagerWithEveryDayFile)
{
    PutShipped();
    CardAndCallConfig* config = CardAndCallConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
    ASSERT_EQ(config->FullFixedDataFiles.size(), 2u);
    for (const engine::Ref<content::TextAsset>& file : config->FullFixedDataFiles) {
        ASSERT_TRUE(file);
        const Json day = Json::parse(file->text());
        std::set<int> counts;
        for (const Json& set : day.at("datas")) {
            counts.insert(set.at("CardNumberType").get<int>());
            EXPECT_EQ(set.at("callNumbers").size(), 32u);
            for (const Json& card : set.at("gridNumbers")) {
                for (std::size_t p = 0; p < 25; ++p) {
                    // Cards are stored column by column, five cells each: position 7 gives 7 / 5 =
                    // 1, so its number has to belong to the second column.
                    EXPECT_EQ(BingoTools::GetColumnNameToNumber(card[p].get<int>()), ColumnName(p / 5));
                }
            }
        }
        // The set drops repeats, so this asks for at least one data set per card count and for no
        // other count.
        EXPECT_EQ(counts, (std::set<int>{1, 2, 4}));
    }
    EXPECT_FALSE(config->CheckpointSequences.empty());
    EXPECT_EQ(config->DefaultCallGrids_Four.size(), 4u);
    EXPECT_EQ(config->GuideCallAndGrid.cardsNumbers.size(), 25u);
    ASSERT_NE(BingoConfig::Instance(), nullptr);
    EXPECT_EQ(CardAndCallTools::AllCallNumber().size(), 75u);
}

TEST_F(CardAndCallConfigTest, FaultyAssets_AreRefusedNamingTheAssetAndTheField)
{
    const Json shipped = Json::parse(Read("HotUpdateResources/Config/CardAndCallConfig.config"));
    struct Case
    {
        // Applied as a merge patch: objects merge member by member, arrays are replaced whole. The
        // null in FullFixedDataFiles therefore survives as an item, while a null member would be
        // removed.
        Json patch;
        // Text the single logged error has to contain besides the asset's key.
        const char* field;
    };
    const Json badCard = {{"GuideCallAndGrid", {{"cardsNumbers", {16, 2, 3}}}}};
    const Case cases[] = {
        {{{"CheckpointSequences", Json::array()}}, "'CheckpointSequences'"},
        {{{"randomCallData_Two", Json::array()}}, "'randomCallData_Two'"},
        {{{"FullFixedDataFiles", {nullptr}}}, "'FullFixedDataFiles', item 0"},
        {badCard, "'cardsNumbers'"},
        {{{"DefaultCallGrids_One", {{{"difficulty", "DifficultyA"}, {"DefaultCallGridIds", Json::array()}}}}},
         "'DefaultCallGrids_One', item 0"},
        {{{"DefaultCallGrids_One", {{{"difficulty", "DifficultyA"}, {"DefaultCallGridIds", {{{"GridId", {1, 26}}}}}}}}},
         "cell 26"},
        // A stage cannot bring more hits than it has calls.
        {{{"DefaultCallGrids_One",
           {{{"difficulty", "DifficultyA"},
             {"DefaultCallGridIds",
              {{{"GridId", {1, 2, 3, 4, 6, 7, 8, 9, 11}},
                {"callIdConfigs", {{{"allotNumber", 5}, {"callNumber", 6}}}}}}}}}}},
         "stage"},
        {{{"randomCallData_Four",
           {{{"otherCardAndCall",
              {{"callNumberRange", {{"x", 20}, {"y", 22}}}, {"ReduceNumberRange", Json(5, {{"x", 1}, {"y", 3}})}}}}}}},
         "'randomCallData_Four', item 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patch.dump());
        QX::Vantel::ResourceManager::Reset();
        PutBuiltIn("ResourceConfig", "{}");
        PutShipped();
        Json config = shipped;
        config.merge_patch(c.patch);
        // Has to follow PutShipped, which puts the unpatched text under the same key.
        PutContent({{"Config/CardAndCallConfig.config", config.dump()}});
        EXPECT_EQ(CardAndCallConfig::Instance(), nullptr);
        EXPECT_EQ(ErrorsNaming("Config/CardAndCallConfig.config", c.field), 1u)
            << ::testing::PrintToString(Messages(engine::LogType::Error));
    }
}

// One call from Lua per bound group: the board rules, the board settings and the round data set.
TEST_F(CardAndCallConfigTest, BoundMembers_AnswerFromLua)
{
    PutShipped();
    testing::ScriptProbe probe;
    const auto run = [&probe](const std::string& code) { return probe.Run(code); };
    // The ids are unsorted and cell 1 is shared: 1 to 5 fill one line and 1, 7, 13, 19, 25 a
    // diagonal, so two lines are reported.
    EXPECT_EQ(run("return table.concat(BingoGame.BingoTools.IsBingo({5, 4, 3, 2, 1, 7, 13, 19, 25}), ',')"), "0,10");
    EXPECT_EQ(run("return BingoGame.BingoTools.NeedGateNumber(4) + BingoGame.BingoTools.CardNumberToIndex(2)"), "5");
    EXPECT_EQ(run("return BingoGame.BingoConfig.Instance.CallIntervals"), "5.0");
    // The tutorial is still pending here, so the request for four cards goes to this maker and
    // comes back as a one-card set.
    CardAndCallTools::SetKinds({.Guide = [] {
        CallAndCardHandle set = CreateCallAndCard<CallAndCard_Base>();
        set->callNumbers = {7, 8, 9};
        return set;
    }});
    // The script destroys the set itself, so the answer is built before DestroyImmediate.
    EXPECT_EQ(run(R"(
        local set = BingoGame.CardAndCallTools.GetCallAndCard(4)
        local calls = set:GetCallNumbers()
        local answer = tostring(calls) .. " " .. set.CardNumberType .. " " .. set:GetMarkType(0)
        engine.Object.DestroyImmediate(set)
        return answer)"),
              "nil 1 0");
    // The makers are static and would otherwise outlast this test.
    CardAndCallTools::SetKinds({});
}

} // namespace
} // namespace BingoGame
