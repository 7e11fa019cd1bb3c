/*
 * Checks the board rules: which patterns a set of marked cells completes, how numbers, cells and
 * card counts map to each other, how column numbers are drawn, and which settings are refused.
 * Each test that needs a board plants a BingoConfig text as a built-in asset and then asks
 * BingoTools, which reads it on demand. Where one test uses several boards, the loaded resources
 * are dropped in between so that the next text takes effect.
 */
#include "game/bingo/BingoTools.h"

#include "platform/base/Exceptions.h"
#include "tests/game/bingo/GamePrefsFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <numeric>
#include <set>

namespace BingoGame {
namespace {

class BingoToolsTest : public testing::GamePrefsTest
{
protected:
    // The shipped built-in board settings.
    static std::string ShippedBingoConfig()
    {
        // The path climbs from tests/game/bingo to the root, so this file and Resources must keep
        // their places relative to each other. A file that cannot be opened gives an empty text
        // here, not an error.
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "../../../Resources/BingoConfig.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

// The results are indices into the planted list. Cells 1 to 5 with 7, 13, 19 and 25 complete
// patterns 0 and 1, but not 2, which still lacks 9, 17 and 21. Reversed order and a repeated cell
// 1 make no difference.
TEST_F(BingoToolsTest, IsBingo_NamesEveryCompletedPatternOnceInIndexOrder)
{
    PutBuiltIn("BingoConfig", R"({"BingoInGridIds": [{"GridId": [1, 2, 3, 4, 5]}, {"GridId": [1, 7, 13, 19, 25]},
                                                    {"GridId": [5, 9, 13, 17, 21]}]})");
    struct Case
    {
        std::vector<int32_t> ids;
        std::vector<int32_t> bingos;
    };
    const Case cases[] = {
        {{}, {}},
        {{1, 2, 3, 4, 5, 7, 13, 19, 25}, {0, 1}},
        {{25, 19, 13, 7, 1, 1}, {1}},
        {{1, 2, 3, 4}, {}},
        // Cells outside every pattern, and values no mask can hold, do not matter.
        {{-3, 200, 5, 9, 13, 17, 21, 64, 99}, {2}},
        {{1, 2, 3, 4, 5, 7, 9, 13, 17, 19, 21, 25}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BingoTools::IsBingo(c.ids), c.bingos) << ::testing::PrintToString(c.ids);
    }
    EXPECT_TRUE(BingoTools::IsBingo(nullptr).empty());
}

TEST_F(BingoToolsTest, IsBingo_PatternCellsBeyondTheMaskAreStillTested)
{
    PutBuiltIn("BingoConfig", R"({"BingoInGridIds": [{"GridId": [3, 70]}]})");
    // A built-in asset with a cell outside 1-25 is refused, so the pattern is put in place by hand.
    EXPECT_EQ(BingoTools::BingoConfig(), nullptr);
    // The refusal is logged once and names both the asset and the field.
    EXPECT_EQ(ErrorsNaming("'BingoConfig'", "'BingoInGridIds'"), 1u);
    PutBuiltIn("BingoConfig", "{}");
    // Drops what was loaded, so that the next access takes the replacement text.
    content::Resources::UnloadAll();
    ASSERT_NE(BingoTools::BingoConfig(), nullptr);
    BingoTools::BingoConfig()->BingoInGridIds = {BingoInGridId{{3, 70}}};
    // Cell 6 is chosen because 70 - 64 = 6: a 64-bit shift whose count wraps would take it for
    // cell 70 and report a bingo.
    EXPECT_TRUE(BingoTools::IsBingo(std::vector<int32_t>{3, 6}).empty());
    EXPECT_EQ(BingoTools::IsBingo(std::vector<int32_t>{70, 3}), std::vector<int32_t>{0});
}

TEST_F(BingoToolsTest, ShippedPatterns_AreTheFiveColumnsRowsAndTwoDiagonals)
{
    PutBuiltIn("BingoConfig", ShippedBingoConfig());
    ASSERT_NE(BingoTools::BingoConfig(), nullptr);
    // Five lines of consecutive cells, five lines in steps of five and two diagonals make 12.
    EXPECT_EQ(BingoTools::BingoConfig()->BingoInGridIds.size(), 12u);
    EXPECT_EQ(BingoTools::IsBingo(std::vector<int32_t>{1, 2, 3, 4, 5}), std::vector<int32_t>{0});
    // The lines in steps of five follow the first five, so the one starting at cell 3 has index 5
    // + 2 = 7.
    EXPECT_EQ(BingoTools::IsBingo(std::vector<int32_t>{3, 8, 13, 18, 23}), std::vector<int32_t>{7});
    // The diagonals share the centre cell 13, so nine cells complete both, and no row or column is
    // complete among them.
    EXPECT_EQ(BingoTools::IsBingo(std::vector<int32_t>{1, 7, 13, 19, 25, 5, 9, 17, 21}),
              (std::vector<int32_t>{10, 11}));
    std::vector<int32_t> all(25);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(BingoTools::IsBingo(all).size(), 12u);
    EXPECT_EQ(BingoTools::GetBingoInGrid(11).GridId, (std::vector<int32_t>{5, 9, 13, 17, 21}));
    // Indices run from 0 to 11, so 12 is the first one out of range.
    EXPECT_THROW((void)BingoTools::GetBingoInGrid(12), base::ArgumentOutOfRangeException);
    const std::pair<CardNumber, int32_t> prices[] = {{CardNumber::one, 1}, {CardNumber::two, 2}, {CardNumber::four, 4}};
    for (const auto& [count, price] : prices) {
        EXPECT_EQ(BingoTools::NeedGateNumber(count), price);
    }
    EXPECT_TRUE(Messages(engine::LogType::Error).empty());
}

TEST_F(BingoToolsTest, PickerAndColumns_MapAsTheBoardDefines)
{
    // Picker positions outside 0 to 2 fall back to one card, on both sides of the range.
    const std::pair<int32_t, CardNumber> toCount[] = {
        {0, CardNumber::one}, {1, CardNumber::two}, {2, CardNumber::four}, {3, CardNumber::one}, {-1, CardNumber::one}};
    for (const auto& [index, count] : toCount) {
        EXPECT_EQ(BingoTools::IndexToCardNumber(index), count) << index;
    }
    // The reverse mapping also has a fallback: 3 is not a card count on offer and gives position
    // 0.
    const std::pair<int32_t, int32_t> toIndex[] = {{1, 0}, {2, 1}, {4, 2}, {3, 0}};
    for (const auto& [count, index] : toIndex) {
        EXPECT_EQ(BingoTools::CardNumberToIndex(count), index) << count;
    }
    // Each letter covers 15 numbers, so the pairs sit on the edges: 15 is the last B, 16 the first
    // I, 45 the last N and 75 the last O.
    const std::pair<int32_t, ColumnName> columns[] = {
        {1, ColumnName::B}, {15, ColumnName::B}, {16, ColumnName::I}, {45, ColumnName::N}, {75, ColumnName::O}};
    for (const auto& [number, column] : columns) {
        EXPECT_EQ(BingoTools::GetColumnNameToNumber(number), column) << number;
    }
    EXPECT_EQ(BingoTools::GetColumnNameToId(24), ColumnName::O);
}

TEST_F(BingoToolsTest, ColumnNumbers_DrawWithoutTouchingTheConfiguredList)
{
    PutBuiltIn("BingoConfig", ShippedBingoConfig());
    // This must be a copy: a reference to the configured list would change along with it and hide
    // a draw that shuffles or shortens it.
    const std::vector<int32_t> before = *BingoTools::GetColumnNumber(ColumnName::N);
    const std::vector<int32_t> first = BingoTools::GetColumnNumberToRandom(ColumnName::N, 5);
    const std::vector<int32_t> second = BingoTools::GetColumnNumberToRandom(ColumnName::N, 15);
    EXPECT_EQ(*BingoTools::GetColumnNumber(ColumnName::N), before);
    // A set drops repeats, so a size of 5 proves that the five numbers drawn differ.
    EXPECT_EQ(std::set<int32_t>(first.begin(), first.end()).size(), 5u);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int32_t n) { return n >= 31 && n <= 45; }));
    // Drawing as many numbers as the column holds must give each of them once, in whatever order.
    EXPECT_EQ(std::set<int32_t>(second.begin(), second.end()), std::set<int32_t>(before.begin(), before.end()));
    // A column has 15 numbers, so a draw of 16 without repeats cannot be met and throws.
    EXPECT_THROW((void)BingoTools::GetColumnNumberToRandom(ColumnName::B, 16), base::IndexOutOfRangeException);

    // 7 is no column. The lookup logs one error and returns null, and the draw built on it throws.
    // The log is compared before that draw, so it holds just the lookup's message.
    EXPECT_EQ(BingoTools::GetColumnNumber(static_cast<ColumnName>(7)), nullptr);
    EXPECT_EQ(Messages(engine::LogType::Error), std::vector<std::string>{"未知类型:7"});
    EXPECT_THROW((void)BingoTools::GetColumnNumberToRandom(static_cast<ColumnName>(7), 1), base::ArgumentNullException);
    // This compares pointers: both lookups must return the very same list, not an equal copy.
    EXPECT_EQ(BingoTools::GetColumnNumberToId(12), BingoTools::GetColumnNumber(ColumnName::N));
    // An unknown column takes the colour of B, and the next check shows that the columns do not
    // all share one colour.
    EXPECT_EQ(BingoTools::GetColorToColumnName(ColumnName::B), BingoTools::GetColorToColumnName(ColumnName(7)));
    EXPECT_NE(BingoTools::GetColorToColumnName(ColumnName::I), BingoTools::GetColorToColumnName(ColumnName::B));
}

TEST_F(BingoToolsTest, FaultyBoard_IsRefusedNamingTheField)
{
    struct Case
    {
        const char* json;
        const char* field;
    };
    // The faults are, in order: a pattern without cells, a cell 0 below the board's first, a
    // column list that is too short, a negative price, and a second price for the same card count.
    // Item numbers count from 0, so the message points at the faulty entry and not at the good one
    // before it.
    const Case cases[] = {
        {R"({"BingoInGridIds": [{"GridId": []}]})", "'BingoInGridIds', item 0"},
        {R"({"BingoInGridIds": [{"GridId": [1]}, {"GridId": [0, 5]}]})", "'BingoInGridIds', item 1"},
        {R"({"BingoNumberLists": {"FirstColumnNumber": [1, 2, 3]}})", "'FirstColumnNumber'"},
        {R"({"GateCardDates": [{"cardNumber": "one", "needNumber": -1}]})", "'needNumber'"},
        {R"({"GateCardDates": [{"cardNumber": "two", "needNumber": 2}, {"cardNumber": "two", "needNumber": 3}]})",
         "'GateCardDates', item 1"},
    };
    for (const Case& c : cases) {
        // Without this the board loaded for the previous case could answer for the new text.
        content::Resources::UnloadAll();
        PutBuiltIn("BingoConfig", c.json);
        EXPECT_EQ(BingoTools::BingoConfig(), nullptr) << c.json;
        EXPECT_EQ(ErrorsNaming("'BingoConfig'", c.field), 1u) << c.json;
        // A refused board makes the check throw, so a caller cannot mistake it for a card without
        // a bingo.
        EXPECT_THROW((void)BingoTools::IsBingo(std::vector<int32_t>{1}), base::InvalidOperationException);
    }
    content::Resources::UnloadAll();
    // Leaving out a price is allowed when the board loads; it fails only when that card count is
    // asked for.
    PutBuiltIn("BingoConfig", R"({"GateCardDates": [{"cardNumber": "one", "needNumber": 1}]})");
    EXPECT_EQ(BingoTools::NeedGateNumber(CardNumber::one), 1);
    EXPECT_THROW((void)BingoTools::NeedGateNumber(CardNumber::four), base::InvalidOperationException);
}

} // namespace
} // namespace BingoGame
