/*
 * Draws rounds from layouts of flagged cells and checks that a flagged cell holds a called number
 * and an unflagged cell an uncalled one. Each test turns cell ids into maps, builds a set from
 * them with optional stages, and then asks for calls and cards. Nothing fails while a set is being
 * built, so an impossible plan shows up only when the calls are requested. Loops that judge random
 * draws reseed the shared generator first, which lets a failing seed be run again.
 */
#include "game/bingo/CallAndCardData_PosFixed.h"

#include "game/bingo/BingoTools.h"
#include "game/bingo/DefaultCallGridId.h"
#include "platform/base/Exceptions.h"
#include "tests/game/bingo/RoundDataFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

// Cell ids count from 1, column after column, while the returned flags are indexed from 0. Id 16
// thus sets flag 15, the first cell of G, because 15 / 5 = 3.
std::vector<bool> Map(std::vector<int32_t> ids)
{
    DefaultCallGridId grid;
    grid.GridId = std::move(ids);
    return grid.CallMap();
}

class CallAndCardDataPosFixedTest : public testing::RoundDataTest
{
protected:
    static CallAndCardHandle Make(std::vector<std::vector<bool>> maps, std::vector<CallIdConfig> stages = {})
    {
        return CreateCallAndCard<CallAndCardData_PosFixed>(std::move(maps), std::move(stages));
    }
    // The reference cast throws std::bad_cast if the set is of another kind, so a wrong type ends
    // the test instead of giving a null pointer. The reference is valid only while the handle
    // keeps the set.
    static CallAndCardData_PosFixed& PosFixed(const CallAndCardHandle& set)
    {
        return dynamic_cast<CallAndCardData_PosFixed&>(*set);
    }
    static bool Called(const std::vector<int32_t>& calls, int32_t n)
    {
        return std::find(calls.begin(), calls.end(), n) != calls.end();
    }
};

TEST_F(CallAndCardDataPosFixedTest, Layouts_FlaggedCellsAreCalledAndTheOthersNever)
{
    struct Case
    {
        const char* what;
        std::vector<std::vector<int32_t>> grids;
        // Hits per column, B to O.
        std::array<int32_t, 5> hits;
    };
    // Cards share hits, so a column needs as many hits as its fullest card, not the sum over the
    // cards. G with 3 and 1 flagged cells needs 3. In the four-card case B has 5 flagged cells on
    // the first card and 1 on the third, which still makes 5.
    const Case cases[] = {
        {"one card, all of column B", {{1, 2, 3, 4, 5}}, {5, 0, 0, 0, 0}},
        {"two cards flagging 3 and 1 cells of G", {{16, 17, 18}, {20}}, {0, 0, 0, 3, 0}},
        {"four shipped-like grids",
         {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {1, 7, 13, 19, 25}, {21, 22, 23, 24, 25}},
         {5, 5, 1, 1, 5}},
        {"nothing flagged", {{}}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            engine::Random::InitState(seed);
            std::vector<std::vector<bool>> maps;
            for (const std::vector<int32_t>& ids : c.grids) {
                maps.push_back(Map(ids));
            }
            CallAndCardHandle set = Make(maps);
            EXPECT_EQ(set->CallAndCardType(), CallAndCardType::PosFixed);
            EXPECT_EQ(static_cast<std::size_t>(set->CardNumberType()), maps.size());
            // The calls are requested before the cards here, and callIds is read only after that
            // request. The draw test further down uses the opposite order.
            const std::vector<int32_t> calls = *set->GetCallNumbers();
            ASSERT_EQ(calls.size(), 32u);
            EXPECT_EQ(std::set<int32_t>(calls.begin(), calls.end()).size(), 32u);
            const std::vector<int32_t>& hits = PosFixed(set).callIds;
            std::array<int32_t, 5> hitsPerColumn{};
            std::array<int32_t, 5> callsPerColumn{};
            for (int32_t n : hits) {
                EXPECT_TRUE(Called(calls, n)) << n;
                // Each column owns 15 consecutive numbers, so 15 gives (15 - 1) / 15 = 0 and 16
                // gives 1. Without the subtraction, 15 would be counted in the second column.
                ++hitsPerColumn[static_cast<std::size_t>((n - 1) / 15)];
            }
            for (int32_t n : calls) {
                ++callsPerColumn[static_cast<std::size_t>((n - 1) / 15)];
            }
            EXPECT_EQ(hitsPerColumn, c.hits);

            const std::vector<std::vector<int32_t>>& cards = *set->GetCardNumbers();
            ASSERT_EQ(cards.size(), maps.size());
            for (std::size_t k = 0; k < cards.size(); ++k) {
                EXPECT_EQ(std::set<int32_t>(cards[k].begin(), cards[k].end()).size(), 25u);
                for (std::size_t p = 0; p < 25; ++p) {
                    const int32_t n = cards[k][p];
                    EXPECT_EQ(static_cast<std::size_t>(BingoTools::GetColumnNameToNumber(n)), p / 5) << n;
                    // This checks both directions: a flagged cell must be called, and an unflagged
                    // cell must not be, even when another card's hits fall in the same column.
                    EXPECT_EQ(Called(calls, n), maps[k][p]) << "card " << k << ", cell " << p;
                    if (maps[k][p]) {
                        EXPECT_TRUE(Called(hits, n)) << n;
                    }
                }
            }
            // No column is called so often that a card lacks uncalled numbers for its unflagged cells.
            for (std::size_t col = 0; col < 5; ++col) {
                int32_t missMax = 0;
                for (const std::vector<bool>& map : maps) {
                    missMax = std::max(missMax, static_cast<int32_t>(std::count(map.begin() + col * 5,
                                                                                map.begin() + col * 5 + 5, false)));
                }
                // A card with 5 unflagged cells in a column needs 5 uncalled numbers there, so at
                // most 15 - 5 = 10 may be called. With all of B flagged the limit is 15 - 0 = 15.
                EXPECT_LE(callsPerColumn[col], 15 - missMax) << col;
            }
        }
    }
}

TEST_F(CallAndCardDataPosFixedTest, Stages_BringExactlyTheirPlannedHits)
{
    const std::vector<bool> map = Map({1, 2, 3, 6, 7, 11, 16, 21});
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        // Each stage gives a number of calls and the hits among them. The map flags 3 + 2 + 1 + 1
        // + 1 = 8 cells, so after 2 and 3 planned hits the last 12 calls must hold the remaining
        // 3.
        CallAndCardHandle set = Make({map}, {{10, 2}, {10, 3}});
        const std::vector<int32_t> calls = *set->GetCallNumbers();
        const std::vector<int32_t>& hits = PosFixed(set).callIds;
        ASSERT_EQ(hits.size(), 8u);
        const auto hitsIn = [&](std::size_t from, std::size_t to) {
            return std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(from),
                                 calls.begin() + static_cast<std::ptrdiff_t>(to),
                                 [&](int32_t n) { return Called(hits, n); });
        };
        EXPECT_EQ(hitsIn(0, 10), 2);
        EXPECT_EQ(hitsIn(10, 20), 3);
        EXPECT_EQ(hitsIn(20, 32), 3);
    }
}

TEST_F(CallAndCardDataPosFixedTest, Draws_HappenOnceAndCardsFirstDrawTheCallsFirst)
{
    CallAndCardHandle set = Make({Map({1, 13, 25}), Map({2, 3})});
    const std::vector<std::vector<int32_t>>* cards = set->GetCardNumbers();
    const std::vector<int32_t>* calls = set->GetCallNumbers();
    ASSERT_EQ(calls->size(), 32u);
    // The contents are copied because a redraw into the same vectors would leave the pointers
    // equal and go unnoticed.
    const std::vector<std::vector<int32_t>> firstCards = *cards;
    const std::vector<int32_t> firstCalls = *calls;
    EXPECT_EQ(set->GetCardNumbers(), cards);
    EXPECT_EQ(*set->GetCardNumbers(), firstCards);
    EXPECT_EQ(*set->GetCallNumbers(), firstCalls);
    EXPECT_EQ(set->GetMarkType(0), MarkType::Null);
    EXPECT_EQ(set->GetMarkIds(0, MarkType::Gold), std::nullopt);
    EXPECT_EQ(set->GetAllMarkIds(0, MarkType::Gold), std::nullopt);
}

TEST_F(CallAndCardDataPosFixedTest, StagesBeyondTheLayout_FailToDraw)
{
    const std::vector<bool> map = Map({1, 2, 3});
    struct Case
    {
        const char* what;
        std::vector<CallIdConfig> stages;
    };
    // The first plan wants 2 + 2 = 4 hits from 3 flagged cells. The second wants 19 + 19 = 38
    // calls that miss, while 32 - 3 = 29 exist, so its second stage runs short.
    const Case cases[] = {
        {"more hits than flagged", {{10, 2}, {10, 2}}},
        {"more further calls than left", {{20, 1}, {20, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CallAndCardHandle set = Make({map}, c.stages);
        EXPECT_THROW(set->GetCallNumbers(), base::InvalidOperationException);
    }
}

TEST_F(CallAndCardDataPosFixedTest, Selector_DrawsAPositionsFixedRoundOfTheShippedLayouts)
{
    // With an empty list of fixed files there is no fully fixed set to serve, which leads the
    // selector to the position layouts for all three card counts.
    PutRoundData({{"FullFixedDataFiles", nlohmann::json::array()}});
    for (CardNumber count : {CardNumber::one, CardNumber::two, CardNumber::four}) {
        SCOPED_TRACE(static_cast<int>(count));
        CallAndCardHandle set = CardAndCallTools::GetCallAndCard(count);
        ASSERT_NE(dynamic_cast<CallAndCardData_PosFixed*>(set.get()), nullptr);
        EXPECT_EQ(set->CardNumberType(), count);
        EXPECT_EQ(set->GetCardNumbers()->size(), static_cast<std::size_t>(count));
        EXPECT_EQ(set->GetCallNumbers()->size(), 32u);
    }
}

} // namespace
} // namespace BingoGame
