/*
 * Draws random rounds from a call table and checks the number of hits, the overlap between cards
 * and the mark kinds. Built with a table, a set draws at once and so fails at once; built with a
 * card count alone, it draws cards and calls on their first request. The fixture replaces the mark
 * plans with one plan for every card count, so the planned hits are the table's number minus 5. It
 * also seeds the shared generator, so each test starts from the same random state.
 */
#include "game/bingo/CallAndCardData_Random.h"

#include "game/bingo/CardAndCallTools.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Random.h"
#include "tests/game/bingo/GamePrefsFixture.h"
#include "tests/game/bingo/ShippedAndScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace BingoGame {
namespace {

using Json = nlohmann::json;

// A plan with two Mark points, one Box point and no GoldCard point: 5 deducted from the hit count.
Json Plans()
{
    // Points count from 1 and mark indexes from 0, so points 2 and 4 become Mark at indexes 1 and
    // 3, and point 3 becomes Box at index 2.
    const Json plan = {{"GoldReward", {{"range", 1}}},
                       {"GreenReward", {{"range", 1}}},
                       {"MarkReward", {{"points", {2, 4}}}},
                       {"BoxReward", {{"points", {3}}}}};
    // Each card count gets a row with the same plan, so the deduction stays 5 whichever count a
    // test draws.
    Json rows = Json::array();
    for (const char* count : {"one", "two", "four"}) {
        rows.push_back({{"cardNumber", count}, {"MarkRewards", {plan}}});
    }
    return rows;
}

// The upper end of a range is excluded: {20, 21} always gives 20, and {3, 4} always keeps 3
// numbers. Tests that expect exact counts depend on such one-value ranges. The kept range is
// repeated for each of the five columns.
RandomCall Table(int32_t x, int32_t y, IntPair kept = {3, 4})
{
    RandomCall table;
    table.callNumberRange = {x, y};
    table.ReduceNumberRange = std::vector<IntPair>(5, kept);
    return table;
}

// Numbers shared between cards count once, so the size of the result tells how many of the 75
// numbers the cards use up.
std::set<int32_t> NumbersOf(const std::vector<std::vector<int32_t>>& cards)
{
    std::set<int32_t> numbers;
    for (const std::vector<int32_t>& card : cards) {
        numbers.insert(card.begin(), card.end());
    }
    return numbers;
}

class CallAndCardDataRandomTest : public testing::GamePrefsTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before the built-in files are replaced. Of the reward
        // settings only the mark plans change; the other keys keep their shipped values.
        GamePrefsTest::SetUp();
        PutBuiltIn("BingoConfig", testing::ReadShipped("Resources/BingoConfig.json"));
        Json rewards = Json::parse(testing::ReadShipped("Resources/RewardConfig.json"));
        rewards["_MarkRewards"] = Plans();
        PutBuiltIn("RewardConfig", rewards.dump());
        engine::Random::InitState(11);
    }

    // The table is taken by non-const reference, so callers need a table they can modify, even if
    // they use it for one draw.
    static CallAndCardHandle Draw(CardNumber count, RandomCall& table)
    {
        return CreateCallAndCard<CallAndCardData_Random>(count, table);
    }

    // Every card holds 25 distinct numbers, five per column, each in its position's column.
    static void ExpectCardModel(const std::vector<int32_t>& card)
    {
        // A fatal assertion leaves only this helper and not the calling test, but it does keep the
        // loop below from running on a card of the wrong size.
        ASSERT_EQ(card.size(), 25u);
        EXPECT_EQ(std::set<int32_t>(card.begin(), card.end()).size(), 25u);
        for (std::size_t p = 0; p < card.size(); ++p) {
            EXPECT_EQ((card[p] - 1) / 15, static_cast<int32_t>(p / 5)) << "position " << p;
        }
    }
};

TEST_F(CallAndCardDataRandomTest, OneCard_CallsThePlannedHitsAndTheRestOffTheCard)
{
    RandomCall table = Table(20, 21);
    for (int round = 0; round < 20; ++round) {
        // A new set is drawn in each round from the same table, so the hit count must also hold
        // when a table is used repeatedly.
        CallAndCardHandle set = Draw(CardNumber::one, table);
        ASSERT_EQ(set->GetCardNumbers()->size(), 1u);
        const std::vector<int32_t>& card = set->GetCardNumbers()->front();
        ExpectCardModel(card);
        const std::vector<int32_t>& calls = *set->GetCallNumbers();
        ASSERT_EQ(calls.size(), 32u);
        EXPECT_EQ(std::set<int32_t>(calls.begin(), calls.end()).size(), 32u);
        EXPECT_TRUE(std::all_of(calls.begin(), calls.end(), [](int32_t n) { return n >= 1 && n <= 75; }));
        const auto hits = std::count_if(calls.begin(), calls.end(), [&card](int32_t n) {
            return std::find(card.begin(), card.end(), n) != card.end();
        });
        EXPECT_EQ(hits, 15) << "20 - 2 x 2 marks - 1 box";
        EXPECT_EQ(set->CallAndCardType(), CallAndCardType::Random);
        EXPECT_EQ(set->CardNumberType(), CardNumber::one);
    }
}

TEST_F(CallAndCardDataRandomTest, LaterCards_ShareTheKeptNumbersWithTheCardBefore)
{
    struct Case
    {
        CardNumber count;
        std::size_t cards;
        std::size_t perColumn; // distinct numbers of each column over all cards
    };
    // The first card brings 5 numbers to a column and each later card 5 - 3 = 2 new ones: 5 + 2 =
    // 7 for two cards and 5 + 3 x 2 = 11 for four. A count of 3 is drawn as two cards when a table
    // is used.
    const Case cases[] = {{CardNumber::two, 2, 7}, {CardNumber::four, 4, 11}, {static_cast<CardNumber>(3), 2, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.count));
        const RandomCall table = Table(10, 11);
        const std::vector<std::vector<int32_t>> cards = table.GetCardNumber(c.count);
        ASSERT_EQ(cards.size(), c.cards);
        std::set<int32_t> earlier;
        for (std::size_t k = 0; k < cards.size(); ++k) {
            ExpectCardModel(cards[k]);
            // The first card has no card before it, so the k > 0 condition skips the comparison
            // for it.
            for (std::size_t column = 0; k > 0 && column < 5; ++column) {
                const std::set<int32_t> before(cards[k - 1].begin() + column * 5,
                                               cards[k - 1].begin() + column * 5 + 5);
                std::size_t shared = 0;
                for (std::size_t row = 0; row < 5; ++row) {
                    const int32_t n = cards[k][column * 5 + row];
                    shared += before.contains(n) ? 1 : 0;
                    // A number is either kept from the card directly before or new to the whole
                    // round. One that was dropped on card 1 must not return on card 2, or the
                    // distinct counts below would come out lower.
                    EXPECT_TRUE(before.contains(n) || !earlier.contains(n)) << n << " comes back from an older card";
                }
                EXPECT_EQ(shared, 3u);
            }
            earlier.insert(cards[k].begin(), cards[k].end());
        }
        const std::set<int32_t> all = NumbersOf(cards);
        for (int32_t column = 0; column < 5; ++column) {
            EXPECT_EQ(std::count_if(all.begin(), all.end(), [column](int32_t n) { return (n - 1) / 15 == column; }),
                      static_cast<std::ptrdiff_t>(c.perColumn));
        }
    }
}

TEST_F(CallAndCardDataRandomTest, FewFreeNumbers_TheRemainingCallsComeFromTheCards)
{
    // 5 hits planned. Two cards leave 40 numbers free, enough for the other 27 calls; four cards keeping 3 leave
    // 20, and four keeping 2 leave 5, so the rest of the 32 calls also land on the cards.
    struct Case
    {
        CardNumber count;
        IntPair kept;
        std::size_t onCards;
        std::ptrdiff_t hits;
    };
    // The calls that find no free number are added to the 5 planned hits. With 55 numbers on the
    // cards 20 are free, so 27 - 20 = 7 more hits make 12. With 70 on the cards 5 are free, so 27
    // - 5 = 22 more make 27.
    const Case cases[] = {
        {CardNumber::two, {3, 4}, 35, 5}, {CardNumber::four, {3, 4}, 55, 12}, {CardNumber::four, {2, 3}, 70, 27}};
    for (const Case& c : cases) {
        RandomCall table = Table(10, 11, c.kept);
        // Init draws into the table itself, so the cards and calls are read from its own fields
        // without building a set.
        table.Init(c.count);
        const std::set<int32_t> all = NumbersOf(table.gridNumbers);
        ASSERT_EQ(all.size(), c.onCards);
        ASSERT_EQ(table.callNumbers.size(), 32u);
        EXPECT_EQ(std::set<int32_t>(table.callNumbers.begin(), table.callNumbers.end()).size(), 32u);
        EXPECT_EQ(std::count_if(table.callNumbers.begin(), table.callNumbers.end(),
                                [&all](int32_t n) { return all.contains(n); }),
                  c.hits)
            << c.onCards;
    }
}

TEST_F(CallAndCardDataRandomTest, TablesBeyondTheLimits_FailToDraw)
{
    struct Case
    {
        const char* what;
        RandomCall table;
        CardNumber count;
    };
    RandomCall noRanges = Table(20, 21);
    noRanges.ReduceNumberRange.clear();
    // Four cards without kept numbers need 4 x 5 = 20 of the 15 numbers in a column. A table
    // number of 40 leaves 40 - 5 = 35 hits for a card of 25 cells. The last table has no kept
    // range for its second card to use.
    const Case cases[] = {
        {"nothing kept on four cards needs 20 numbers a column", Table(20, 21, {0, 1}), CardNumber::four},
        {"more hits than numbers on the card", Table(40, 41), CardNumber::one},
        {"no kept counts for a second card", noRanges, CardNumber::two},
    };
    for (const Case& c : cases) {
        // The cases are const, so each draw works on its own copy of the table.
        RandomCall table = c.table;
        EXPECT_THROW(Draw(c.count, table), base::Exception) << c.what;
    }
}

TEST_F(CallAndCardDataRandomTest, DrawingATableAgain_LeavesTheEarlierSetAsItWas)
{
    RandomCall table = Table(22, 26);
    CallAndCardHandle first = Draw(CardNumber::two, table);
    // Copies of the first round are the reference, because the second draw goes through the same
    // table and would change the first set if the two shared their lists.
    const std::vector<std::vector<int32_t>> cards = *first->GetCardNumbers();
    const std::vector<int32_t> calls = *first->GetCallNumbers();
    CallAndCardHandle second = Draw(CardNumber::two, table);
    EXPECT_NE(*second->GetCardNumbers(), cards);
    EXPECT_NE(*second->GetCallNumbers(), calls);
    EXPECT_EQ(*first->GetCardNumbers(), cards);
    EXPECT_EQ(*first->GetCallNumbers(), calls);
    EXPECT_EQ(first->GetCallNumbers(), first->GetCallNumbers()) << "the set hands out its own list";
}

TEST_F(CallAndCardDataRandomTest, GetMarkType_AnswersEveryIndexAndKeepsItsAnswer)
{
    RandomCall table = Table(20, 21);
    CallAndCardHandle set = Draw(CardNumber::one, table);
    EXPECT_EQ(set->GetMarkType(1), MarkType::Mark);
    EXPECT_EQ(set->GetMarkType(2), MarkType::Box);
    EXPECT_EQ(set->GetMarkType(3), MarkType::Mark);
    std::map<int32_t, MarkType> first;
    // Indexes outside the planned points get Gold or Green. The list includes 31, the last of the
    // 32 calls, and 500, far beyond them, as both must be answered.
    for (int32_t index : {0, 4, 5, 31, 500}) {
        first[index] = set->GetMarkType(index);
        EXPECT_TRUE(first[index] == MarkType::Gold || first[index] == MarkType::Green) << index;
    }
    // The kind is random on the first request and must then be remembered. Asking 20 times for
    // five indexes makes it very likely that a fresh draw per request would be noticed.
    for (int repeat = 0; repeat < 20; ++repeat) {
        for (const auto& [index, kind] : first) {
            EXPECT_EQ(set->GetMarkType(index), kind) << index;
        }
    }
    EXPECT_FALSE(set->GetMarkIds(0, MarkType::Gold).has_value());
    EXPECT_FALSE(set->GetAllMarkIds(0, MarkType::Gold).has_value());
}

TEST_F(CallAndCardDataRandomTest, WithoutATable_CardsAndCallsAreDrawnOnTheirFirstRequest)
{
    // Without a table a count of 3 gives no cards at all, unlike the two cards a table makes of
    // it, yet 32 calls are still drawn.
    const std::pair<CardNumber, std::size_t> cases[] = {
        {CardNumber::one, 1}, {CardNumber::two, 2}, {CardNumber::four, 4}, {static_cast<CardNumber>(3), 0}};
    for (const auto& [count, cards] : cases) {
        CallAndCardHandle set = CreateCallAndCard<CallAndCardData_Random>(count);
        const std::vector<std::vector<int32_t>>* drawn = set->GetCardNumbers();
        ASSERT_EQ(drawn->size(), cards);
        for (const std::vector<int32_t>& card : *drawn) {
            ExpectCardModel(card);
        }
        EXPECT_EQ(set->GetCardNumbers(), drawn);
        const std::vector<int32_t> calls = *set->GetCallNumbers();
        EXPECT_EQ(std::set<int32_t>(calls.begin(), calls.end()).size(), 32u);
        EXPECT_EQ(*set->GetCallNumbers(), calls);
        // The mark plan comes into play only with a table, so a set built from a count alone
        // answers Null.
        EXPECT_EQ(set->GetMarkType(0), MarkType::Null);
    }
}

TEST_F(CallAndCardDataRandomTest, Selector_MakesRandomRoundsOfThisKindAndScriptsReadThem)
{
    GamePrefs::OnGuidesession();
    Json config = Json::parse(testing::ReadShipped("HotUpdateResources/Config/CardAndCallConfig.config"));
    // The selector would otherwise find fully fixed sets or four-card position layouts. With both
    // lists empty only the random kind is left for four cards.
    config["FullFixedDataFiles"] = Json::array();
    config["DefaultCallGrids_Four"] = Json::array();
    PutContent({{"Config/CardAndCallConfig.config", config.dump()}});
    CallAndCardHandle set = CardAndCallTools::GetCallAndCard(CardNumber::four);
    ASSERT_NE(dynamic_cast<CallAndCardData_Random*>(set.get()), nullptr);
    EXPECT_EQ(set->GetCardNumbers()->size(), 4u);

    // The first set is released before the script asks the selector for a set of its own.
    set.reset();

    // The script's text shows 4 cards, 32 calls, an unchanged answer for index 7 and the dot name
    // of index 1, which the plan makes a Mark. The script destroys its set itself before it
    // returns.
    EXPECT_EQ(testing::RunLua(R"(
            local set = BingoGame.CardAndCallTools.GetCallAndCard(4)
            local first = set:GetMarkType(7)
            local text = #set:GetCardNumbers() .. " " .. #set:GetCallNumbers() .. " " ..
                tostring(first == set:GetMarkType(7)) .. " " .. BingoGame.RewardTools.GetMerkDotType(set:GetMarkType(1))
            engine.Object.DestroyImmediate(set)
            return text
    )"),
              "4 32 true mark");
}

} // namespace
} // namespace BingoGame
