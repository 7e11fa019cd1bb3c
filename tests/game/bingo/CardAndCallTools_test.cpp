#include "game/bingo/CardAndCallTools.h"

#include "platform/base/ClockScope.h"
#include "platform/base/Exceptions.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

using engine::PlayerPrefs;
using Json = nlohmann::json;

// A stand-in data set that tells which stage made it and from what.
class StandInSet : public CallAndCard_Base
{
public:
    StandInSet(BingoGame::CallAndCardType type, CardNumber count, std::string label) : CallAndCard_Base(type)
    {
        SetCardNumberType(count);
        SetName(std::move(label));
    }
};

CallAndCardHandle Make(BingoGame::CallAndCardType type, CardNumber count, std::string label)
{
    return CreateCallAndCard<StandInSet>(type, count, std::move(label));
}

// Stand-in makers: fixed files are {"datas": [{"Name", "CardNumberType"}]}, positions-fixed sets are named
// after the flags of their first map, random sets after the table's hit range.
CallAndCardKinds StandInKinds()
{
    CallAndCardKinds kinds;
    kinds.Guide = [] { return Make(CallAndCardType::Random, CardNumber::one, "guide"); };
    // The content key is ignored; sets keep their order in the file, which the fixed-day cursors
    // count through.
    kinds.FullFixed = [](const std::string&, const std::string& text) {
        std::vector<CallAndCardHandle> sets;
        const Json file = Json::parse(text);
        for (const Json& set : file.at("datas")) {
            sets.push_back(Make(CallAndCardType::FullFixed,
                                static_cast<CardNumber>(set.at("CardNumberType").get<int>()),
                                set.at("Name").get<std::string>()));
        }
        return sets;
    };
    // One map with cells 1, 2 and 3 set and no stages gives "pos:1:0:1 2 3 ", with a trailing
    // space. Cells are numbered from 1, and at least one map is needed because front() is read.
    kinds.PosFixed = [](std::vector<std::vector<bool>> maps, std::vector<CallIdConfig> stages) {
        std::string label = "pos:" + std::to_string(maps.size()) + ":" + std::to_string(stages.size()) + ":";
        for (std::size_t p = 0; p < maps.front().size(); ++p) {
            label += maps.front()[p] ? std::to_string(p + 1) + " " : "";
        }
        return Make(CallAndCardType::PosFixed, static_cast<CardNumber>(maps.size() == 3 ? 3 : maps.size()), label);
    };
    kinds.Random = [](CardNumber count, RandomCall& table) {
        return Make(CallAndCardType::Random, count,
                    "random:" + std::to_string(table.callNumberRange.x) + "-" +
                        std::to_string(table.callNumberRange.y));
    };
    return kinds;
}

Json Guide()
{
    Json card = Json::array();
    // Column c gets c * 15 + 1 to c * 15 + 5, so column 2 holds 31 to 35. The card is filled
    // column by column and has 25 different numbers.
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 5; ++r) {
            card.push_back(c * 15 + r + 1);
        }
    }
    return {{"cardsNumbers", card}, {"callNumbers", {1, 2, 3}}, {"markDatas", {{"GoldId", {0}}, {"GreenId", {1}}}}};
}

Json Table(int x, int y)
{
    return {{"callNumberRange", {{"x", x}, {"y", y}}}};
}

Json Group(const char* difficulty, const std::vector<std::vector<int>>& layouts)
{
    // Layouts carry no callIdConfigs, so the maker receives no stages and the labels show 0 for
    // them.
    Json list = Json::array();
    for (const std::vector<int>& ids : layouts) {
        list.push_back({{"GridId", ids}});
    }
    return {{"difficulty", difficulty}, {"DefaultCallGridIds", list}};
}

class CardAndCallToolsTest : public testing::GamePrefsTest
{
protected:
    void SetUp() override
    {
        GamePrefsTest::SetUp();
        CardAndCallTools::SetKinds(StandInKinds());
        // Marks the tutorial as done; otherwise requests would stop at the guide set.
        GamePrefs::OnGuidesession();
    }
    void TearDown() override
    {
        CardAndCallTools::SetKinds({});
        GamePrefsTest::TearDown();
    }

    // A valid configuration with the given members replaced; day files are given as their texts.
    void PutConfig(Json changes, const std::vector<std::string>& days = {})
    {
        // Layouts exist just for one card and DifficultyA; two-card and four-card requests without
        // a fixed set end in their random tables. The different ranges 20-21, 22-23 and 24-25 tell
        // the tables apart.
        Json config = {
            {"GuideCallAndGrid", Guide()},
            {"CheckpointSequences", {{{"difficultieList", {"DifficultyA"}}}}},
            {"DefaultCallGrids_One", {Group("DifficultyA", {{1, 2, 3}})}},
            {"randomCallData", {{{"currentGreenAmount", {{"x", 0}, {"y", 100}}}, {"otherCardAndCall", Table(20, 21)}}}},
            {"randomCallData_Two", {{{"otherCardAndCall", Table(22, 23)}}}},
            {"randomCallData_Four", {{{"otherCardAndCall", Table(24, 25)}}}}};
        for (Json& row : config["randomCallData_Two"]) {
            // Json(5, value) builds an array of five copies, so each two-card and four-card table
            // gets five ranges.
            row["otherCardAndCall"]["ReduceNumberRange"] = Json(5, {{"x", 3}, {"y", 4}});
        }
        for (Json& row : config["randomCallData_Four"]) {
            row["otherCardAndCall"]["ReduceNumberRange"] = Json(5, {{"x", 3}, {"y", 4}});
        }
        std::vector<std::pair<std::string, std::string>> files;
        Json refs = Json::array();
        for (std::size_t d = 0; d < days.size(); ++d) {
            const std::string key = "Config/RoundData/FullFixedData_Day" + std::to_string(d) + ".json";
            files.emplace_back(key, days[d]);
            refs.push_back(Json::object({{"$content", key}}));
        }
        config["FullFixedDataFiles"] = refs;
        // An argument of {} arrives as a null Json, and merging a null patch would replace the
        // whole configuration with null.
        if (changes.is_object()) {
            config.merge_patch(changes);
        }
        files.emplace_back("Config/CardAndCallConfig.config", config.dump());
        PutContent(files);
    }

    static std::string Request(CardNumber count)
    {
        CallAndCardHandle set = CardAndCallTools::GetCallAndCard(count);
        return set ? set->Name() : "<none>";
    }
    static std::vector<std::string> Requests(CardNumber count, int n)
    {
        std::vector<std::string> names;
        for (int i = 0; i < n; ++i) {
            names.push_back(Request(count));
        }
        return names;
    }
    std::size_t WarningsNaming(const std::string& text) const
    {
        const std::vector<std::string> warnings = Messages(engine::LogType::Warning);
        return static_cast<std::size_t>(std::count_if(
            warnings.begin(), warnings.end(), [&](const std::string& m) { return m.find(text) != std::string::npos; }));
    }
};

std::string Day(const std::vector<std::pair<const char*, int>>& sets)
{
    Json datas = Json::array();
    for (const auto& [name, count] : sets) {
        datas.push_back({{"Name", name}, {"CardNumberType", count}, {"CallAndCardType", 4}});
    }
    return Json{{"datas", datas}}.dump();
}

TEST_F(CardAndCallToolsTest, TutorialPending_GivesTheTutorialSetForAnyCountAndTouchesNoCursor)
{
    // Undoes the fixture's OnGuidesession, so the tutorial is pending again.
    PlayerPrefs::DeleteAll();
    PutConfig({});
    ASSERT_TRUE(GamePrefs::IsGuidesession());
    CallAndCardHandle set = CardAndCallTools::GetCallAndCard(CardNumber::four);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->Name(), "guide");
    EXPECT_EQ(set->CardNumberType(), CardNumber::one);
    EXPECT_EQ(set->CallAndCardType(), CallAndCardType::Random);
    EXPECT_FALSE(PlayerPrefs::HasKey(CardAndCallTools::kDayTime));
    EXPECT_FALSE(PlayerPrefs::HasKey(CardAndCallTools::kSequenceIndex));
}

TEST_F(CardAndCallToolsTest, FixedDays_FollowDaysPlayedAndKeepTheTwoCardCursorAcrossDays)
{
    // Day 0 mixes one-card and two-card sets, so each cursor has to count within its own card
    // count: the second two-card set is the fourth entry.
    PutConfig({}, {Day({{"d0 one a", 1}, {"d0 two a", 2}, {"d0 one b", 1}, {"d0 two b", 2}, {"d0 two c", 2}}),
                   Day({{"d1 two a", 2}, {"d1 two b", 2}, {"d1 two c", 2}, {"d1 one a", 1}})});
    ASSERT_NE(CardAndCallConfig::Instance(), nullptr);
    base::ClockScope clock(base::DateTime(2024, 3, 1, 9, 0, 0));
    EXPECT_EQ(Request(CardNumber::one), "d0 one a");
    EXPECT_EQ(PlayerPrefs::GetInt(CardAndCallTools::kDayIndex, -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FullFixedData_Index", -1), 1);
    EXPECT_EQ(Requests(CardNumber::two, 2), (std::vector<std::string>{"d0 two a", "d0 two b"}));
    EXPECT_FALSE(PlayerPrefs::HasKey(CardAndCallTools::kSequenceIndex)) << "fixed sets leave the schedule alone";

    clock.Advance(base::TimeSpan::FromDays(1));
    // Two two-card sets were used on day 0, so the cursor stands at 2 and picks the third one of
    // day 1.
    EXPECT_EQ(Request(CardNumber::two), "d1 two c") << "the two-card cursor carries into the next day";
    // The one-card cursor starts again: it stood at 1 the day before, yet the first one-card set
    // of the new day comes out.
    EXPECT_EQ(Request(CardNumber::one), "d1 one a");
    EXPECT_EQ(Request(CardNumber::one), "pos:1:0:1 2 3 ") << "the day's one-card sets are used up";
    EXPECT_EQ(Request(CardNumber::four), "random:24-25") << "no four-card layouts";

    clock.Advance(base::TimeSpan::FromDays(7));
    EXPECT_EQ(Request(CardNumber::one), "pos:1:0:1 2 3 ") << "the fixed days are over";
    // Seven days passed but the index rises by one, from 1 to 2.
    EXPECT_EQ(PlayerPrefs::GetInt(CardAndCallTools::kDayIndex, -1), 2);
}

TEST_F(CardAndCallToolsTest, DayIndex_CountsDaysPlayedAndHoldsWhenTheClockGoesBack)
{
    base::ClockScope clock(base::DateTime(2024, 3, 1, 23, 0, 0));
    PutConfig({});
    struct Step
    {
        // Offset in days from the previous step, not from the start.
        double days;
        int32_t index;
    };
    // From 23:00, 0.05 days is 1.2 hours and crosses midnight, so the index rises at once. After
    // the step back by 3 days, one day forward still lies before the latest counted date and
    // changes nothing; 3 more days pass it by one and give 4.
    const Step steps[] = {{0, 0}, {0.05, 1}, {1, 2}, {7, 3}, {0, 3}, {-3, 3}, {1, 3}, {3, 4}};
    for (const Step& step : steps) {
        clock.Advance(base::TimeSpan::FromDays(step.days));
        EXPECT_EQ(CardAndCallTools::GetFullFixedDataDayIndex(), step.index) << step.days;
    }
}

TEST_F(CardAndCallToolsTest, DifficultyWalk_FollowsTheStoredOrderSkipsEmptySequencesAndReshuffles)
{
    PutConfig({{"CheckpointSequences",
                {{{"difficultieList", {"DifficultyA", "DifficultyB"}}},
                 {{"difficultieList", {"DifficultyC"}}},
                 {{"difficultieList", Json::array()}}}}});
    // Sequence 1 comes first and yields DifficultyC, sequence 0 yields DifficultyA and
    // DifficultyB, and the empty sequence 2 has no step to give. The fourth call therefore starts
    // a new round.
    PlayerPrefs::SetString(CardAndCallTools::kCheckpointOrder, "[1,0,2]");
    std::vector<DifficultyType> walked;
    for (int i = 0; i < 3; ++i) {
        walked.push_back(*CardAndCallTools::GetPosFixedDiff());
    }
    EXPECT_EQ(walked, (std::vector<DifficultyType>{DifficultyType::DifficultyC, DifficultyType::DifficultyA,
                                                   DifficultyType::DifficultyB}));
    const std::string before = PlayerPrefs::GetString(CardAndCallTools::kCheckpointOrder);
    const DifficultyType fourth = *CardAndCallTools::GetPosFixedDiff();
    EXPECT_EQ(fourth, DifficultyType::DifficultyC) << "a reshuffle of three keeps the first entry first";
    EXPECT_EQ(PlayerPrefs::GetInt(CardAndCallTools::kSequenceIndex, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetString(CardAndCallTools::kCheckpointOrder).size(), before.size());
}

TEST_F(CardAndCallToolsTest, MissingDifficultyGroup_GivesARandomSetAndUsesUpTheStep)
{
    PutConfig({{"CheckpointSequences", {{{"difficultieList", {"DifficultyA", "DifficultyB", "DifficultyA"}}}}}});
    GamePrefs::AddGreenAmount(50, false);
    EXPECT_EQ(Requests(CardNumber::one, 3),
              (std::vector<std::string>{"pos:1:0:1 2 3 ", "random:20-21", "pos:1:0:1 2 3 "}));
    EXPECT_EQ(PlayerPrefs::GetString("PosFixedCardIndexSquence_one_DifficultyA"), "[0]");
    // Both DifficultyA steps used the sole layout: the first moved the index from 0 to 1, the
    // second found the order used up, restarted it and left 1 again.
    EXPECT_EQ(PlayerPrefs::GetInt("PosFixedDataIndex_One_DifficultyA", -1), 1);
}

TEST_F(CardAndCallToolsTest, LayoutOrder_HandsOutEachLayoutThenReshufflesAwayFromTheLastPlayed)
{
    PutConfig({});
    // The two keys differ in the case of "one" and in wording; they have to match the stored names
    // letter by letter.
    const std::string index = "PosFixedDataIndex_One_DifficultyA";
    const std::string order = "PosFixedCardIndexSquence_one_DifficultyA";
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(CardAndCallTools::GetCardIndex(3, index, order), k);
    }
    EXPECT_EQ(PlayerPrefs::GetString(order), "[0,1,2]");
    const int32_t next = CardAndCallTools::GetCardIndex(3, index, order);
    EXPECT_EQ(PlayerPrefs::GetInt(index, -1), 1);
    // Character 1 follows the bracket, and indices below 3 have one digit, so this compares the
    // head of the new order with the layout returned.
    EXPECT_EQ(PlayerPrefs::GetString(order).substr(1, 1), std::to_string(next));

    for (int run = 0; run < 20; ++run) {
        const std::vector<int> shuffled = CardAndCallTools::OutOrderPosFixed(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});
        std::vector<int> early(shuffled.begin(), shuffled.begin() + 4);
        std::sort(early.begin(), early.end());
        // The middle four values come out first in some order, so 6 and 7, the last handed out,
        // cannot return within the next four. Twenty runs cover different shuffles.
        EXPECT_EQ(early, (std::vector<int>{2, 3, 4, 5}));
    }
    EXPECT_EQ(CardAndCallTools::OutOrderPosFixed(std::vector<int>{0, 1}), (std::vector<int>{0, 1}));
}

TEST_F(CardAndCallToolsTest, StaleStoredTexts_AreRebuiltWithAWarningInsteadOfWedgingRequests)
{
    // Two sequences with the same single step make the result independent of their order, while an
    // order text needs two entries.
    PutConfig(
        {{"CheckpointSequences", {{{"difficultieList", {"DifficultyA"}}}, {{"difficultieList", {"DifficultyA"}}}}}});
    struct Case
    {
        const char* key;
        // For the two integer keys this text serves the trace alone; the number is set below.
        const char* stored;
        const char* warning;
    };
    const Case cases[] = {
        {"PosFixedCardIndexSquence_one_DifficultyA", "[0,4,1]", "PosFixedCardIndexSquence_one_DifficultyA"},
        {"PosFixedCardIndexSquence_one_DifficultyA", "[]", "PosFixedCardIndexSquence_one_DifficultyA"},
        {"PosFixedCardIndexSquence_one_DifficultyA", "[0,x]", "PosFixedCardIndexSquence_one_DifficultyA"},
        {CardAndCallTools::kCheckpointOrder, "[2,0,1]", CardAndCallTools::kCheckpointOrder},
        {CardAndCallTools::kCheckpointOrder, "[0]", CardAndCallTools::kCheckpointOrder},
        {CardAndCallTools::kCheckpointIndex, "7", CardAndCallTools::kCheckpointIndex},
        {"PosFixedDataIndex_One_DifficultyA", "-4", "PosFixedDataIndex_One_DifficultyA"},
        {CardAndCallTools::kDayTime, "not a date", CardAndCallTools::kDayTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::DeleteAll();
        // DeleteAll also wiped the tutorial mark, so it is set again for each case.
        GamePrefs::OnGuidesession();
        if (std::string(c.key) == CardAndCallTools::kCheckpointIndex) {
            PlayerPrefs::SetInt(c.key, 7);
        } else if (std::string(c.key) == "PosFixedDataIndex_One_DifficultyA") {
            PlayerPrefs::SetInt(c.key, -4);
        } else {
            PlayerPrefs::SetString(c.key, c.stored);
        }
        const std::size_t warned = WarningsNaming(c.warning);
        EXPECT_EQ(Requests(CardNumber::one, 3), std::vector<std::string>(3, "pos:1:0:1 2 3 "));
        // Three requests but one warning: the first replaces the bad value, and the later ones
        // read a good one. Warnings pile up across cases, hence the count taken before.
        EXPECT_EQ(WarningsNaming(c.warning), warned + 1);
    }
}

TEST_F(CardAndCallToolsTest, ScheduleWithoutSteps_FallsThroughToRandomAtOnce)
{
    // Neither sequence has a step, so a search for the next one has to end instead of circling.
    PutConfig({{"CheckpointSequences", {{{"difficultieList", Json::array()}}, {{"difficultieList", Json::array()}}}}});
    EXPECT_EQ(Requests(CardNumber::two, 2), (std::vector<std::string>{"random:22-23", "random:22-23"}));
}

TEST_F(CardAndCallToolsTest, RandomTables_TakeTheFirstRangeHoldingTheBalanceElseTheLast)
{
    // The first range has its ends reversed and still holds 0 to 999, both ends included. A
    // balance of -1 or 250000 fits no range and takes the last row.
    PutConfig({{"randomCallData",
                {{{"currentGreenAmount", {{"x", 999}, {"y", 0}}}, {"otherCardAndCall", Table(1, 2)}},
                 {{"currentGreenAmount", {{"x", 1000}, {"y", 4999}}}, {"otherCardAndCall", Table(3, 4)}},
                 {{"currentGreenAmount", {{"x", 5000}, {"y", 100000}}}, {"otherCardAndCall", Table(5, 6)}}}}});
    const std::pair<int32_t, int32_t> cases[] = {{0, 1},    {999, 1},    {1000, 3}, {4999, 3},
                                                 {5000, 5}, {250000, 5}, {-1, 5}};
    for (const auto& [green, hits] : cases) {
        EXPECT_EQ(CardAndCallTools::GetOtherCardAndCall(CardNumber::one, green).callNumberRange.x, hits) << green;
    }
    // There is no table for three cards, and the request throws rather than borrowing another.
    EXPECT_THROW((void)CardAndCallTools::GetOtherCardAndCall(static_cast<CardNumber>(3), 0),
                 base::InvalidOperationException);
}

TEST_F(CardAndCallToolsTest, UnavailableConfigurationOrMaker_FailsTheRequest)
{
    // Nothing has been put yet, so the configuration is unavailable; the second request has one
    // but lacks makers.
    EXPECT_THROW((void)Request(CardNumber::one), base::InvalidOperationException);
    PutConfig({});
    CardAndCallTools::SetKinds({});
    EXPECT_THROW((void)Request(CardNumber::one), base::InvalidOperationException);
}

} // namespace
} // namespace BingoGame
