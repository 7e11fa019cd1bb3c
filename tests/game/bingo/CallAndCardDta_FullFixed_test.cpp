/*
 * Reads files of fully fixed rounds and checks that their cards, calls and mark plans are served
 * as stored, and that a file breaking the board rules is refused with a message naming the file,
 * the set and the fault. Most tests start from a valid JSON set, change one thing and read it back
 * through the file reader. Mark cells are handed out through cursors that are created on first use
 * and advance with each request, so the order of calls on a set matters. The last tests cover
 * filling a layout with numbers and the selector that serves the sets to C++ and Lua.
 */
#include "game/bingo/CallAndCardDta_FullFixed.h"

#include "game/bingo/CallAndCardDatas.h"
#include "platform/base/Exceptions.h"
#include "tests/game/bingo/RoundDataFixture.h"
#include "tests/game/bingo/ScriptProbe.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace BingoGame {
namespace {

using Ids = std::optional<std::vector<int32_t>>;

// Wrapping the list makes an expected answer comparable with std::nullopt, which is how a set says
// that it has no cells to give.
Ids Cells(std::vector<int32_t> cells)
{
    return cells;
}

// A set that passes the board rules: card k holds the column's numbers from 1 + k, the calls are 1-32.
nlohmann::json GoodSet(int cards = 1)
{
    nlohmann::json grid = nlohmann::json::array();
    for (int k = 0; k < cards; ++k) {
        nlohmann::json card = nlohmann::json::array();
        for (int c = 0; c < 5; ++c) {
            for (int r = 0; r < 5; ++r) {
                // Card 1, column 2, row 0 gets 2 x 15 + 0 + 1 + 1 = 32. The last row holds c * 15
                // + 5 + k, so k may go up to 10 before a number leaves its column.
                card.push_back(c * 15 + r + 1 + k);
            }
        }
        grid.push_back(card);
    }
    nlohmann::json calls = nlohmann::json::array();
    for (int n = 1; n <= 32; ++n) {
        calls.push_back(n);
    }
    // The two mark kinds are Gold (1) and Box (4). The list of mark records is empty, so a test
    // that needs reward cells has to supply its own.
    return {{"Name", "Good"},          {"CallAndCardType", 1},
            {"CardNumberType", cards}, {"markDatas", nlohmann::json::array()},
            {"markTypes", {1, 4}},     {"currentMarkDatas", nullptr},
            {"gridNumbers", grid},     {"callNumbers", calls}};
}

std::string File(const std::vector<nlohmann::json>& sets)
{
    // A set's position in the vector is the zero-based index that error messages report.
    return nlohmann::json{{"datas", sets}}.dump();
}

class CallAndCardDtaFullFixedTest : public testing::RoundDataTest
{
protected:
    // The file name is fixed because the refusal test looks for it in the messages. The handles
    // are moved out of the temporary result, so the caller owns the sets.
    static std::vector<CallAndCardHandle> ReadFile(const std::string& text)
    {
        return std::move(CallAndCardDatas::FromJson("FullFixedData_Day7", text).datas);
    }
    static CallAndCardDta_FullFixed& Fixed(const CallAndCardHandle& set)
    {
        return dynamic_cast<CallAndCardDta_FullFixed&>(*set);
    }
    // A one-set file whose set has the given mark records.
    static CallAndCardHandle WithMarks(const nlohmann::json& marks, int cards = 1)
    {
        // The record must list cells for each of the cards, otherwise reading the file fails
        // before the test gets its set.
        nlohmann::json set = GoodSet(cards);
        set["markDatas"] = marks;
        std::vector<CallAndCardHandle> sets = ReadFile(File({set}));
        return std::move(sets.front());
    }
};

TEST_F(CallAndCardDtaFullFixedTest, ShippedDays_ReadEverySetAsFullyFixedWithItsCardsAndPlan)
{
    for (const char* day : {"FullFixedData_Day0.json", "FullFixedData_Day1.json"}) {
        SCOPED_TRACE(day);
        const std::string text = Read(std::string("HotUpdateResources/Config/RoundData/") + day);
        // The same text is also parsed as plain JSON, which gives expected values that do not pass
        // through the reader under test.
        const nlohmann::json source = nlohmann::json::parse(text);
        std::vector<CallAndCardHandle> sets = CallAndCardDatas::FromJson(day, text).datas;
        ASSERT_EQ(sets.size(), source.at("datas").size());
        std::set<CardNumber> counts;
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const nlohmann::json& expected = source["datas"][i];
            EXPECT_EQ(sets[i]->Name(), expected.at("Name").get<std::string>());
            EXPECT_EQ(sets[i]->CallAndCardType(), CallAndCardType::FullFixed);
            EXPECT_EQ(*sets[i]->GetCardNumbers(), expected.at("gridNumbers").get<std::vector<std::vector<int32_t>>>());
            EXPECT_EQ(*sets[i]->GetCallNumbers(), expected.at("callNumbers").get<std::vector<int32_t>>());
            EXPECT_EQ(sets[i]->GetMarkType(1), static_cast<MarkType>(expected.at("markTypes")[1].get<int>()));
            counts.insert(sets[i]->CardNumberType());
            // Every planned reward finds its cells on every card.
            const auto& kinds = dynamic_cast<CallAndCardDta_FullFixed&>(*sets[i]).markTypes;
            // Each request uses up cells, so a kind that appears several times in the plan needs
            // enough cells for all its rewards. Cards have separate cursors, which is why each
            // reward is requested once per card.
            for (std::size_t index = 0; index < kinds.size(); ++index) {
                for (int32_t k = 0; k < static_cast<int32_t>(sets[i]->CardNumberType()); ++k) {
                    EXPECT_TRUE(sets[i]->GetMarkIds(k, kinds[index]).has_value())
                        << "reward " << index << ", card " << k;
                }
            }
        }
        // Comparing the collected counts shows that each day has sets for one, two and four cards,
        // so no card count is left without a round.
        EXPECT_EQ(counts, (std::set<CardNumber>{CardNumber::one, CardNumber::two, CardNumber::four}));
    }
}

TEST_F(CallAndCardDtaFullFixedTest, ReadingRules_IgnoreTheStoredKindAndUnknownKeysAndKeepDefaultsForMissingKeys)
{
    // This set carries values that reading must not adopt: another stored kind, unknown keys both
    // in the set and in a mark record, and cursors that look already used.
    nlohmann::json stored = GoodSet(2);
    stored["CallAndCardType"] = 4;
    stored["Designer"] = "ignored";
    stored["currentMarkDatas"] = {{{"type", 1}, {"gridIds", {{1}}}, {"currents", {5}}}};
    stored["markDatas"] = {{{"type", 1}, {"gridIds", {{3}, {4}}}, {"color", "red"}}};
    // Name, card count and both mark lists are missing here, which must give an empty name, one
    // card and no marks. The cards and calls stay because the board rules need them.
    nlohmann::json sparse = GoodSet();
    sparse.erase("Name");
    sparse.erase("CardNumberType");
    sparse.erase("markTypes");
    sparse.erase("markDatas");
    nlohmann::json unnamed = GoodSet();
    unnamed["Name"] = nullptr;

    std::vector<CallAndCardHandle> sets = ReadFile(File({stored, sparse, unnamed}));
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0]->CallAndCardType(), CallAndCardType::FullFixed);
    EXPECT_EQ(sets[0]->CardNumberType(), CardNumber::two);
    // This has to be checked before any mark cells are requested, since the first such request
    // creates the cursors.
    EXPECT_FALSE(Fixed(sets[0]).currentMarkDatas.has_value());
    EXPECT_EQ(sets[0]->GetAllMarkIds(1, MarkType::Gold), Cells({4}));
    EXPECT_EQ(sets[1]->Name(), "");
    EXPECT_EQ(sets[1]->CardNumberType(), CardNumber::one);
    EXPECT_TRUE(Fixed(sets[1]).markTypes.empty());
    EXPECT_EQ(sets[1]->GetMarkType(0), MarkType::Null);
    EXPECT_EQ(sets[1]->GetAllMarkIds(0, MarkType::Gold), std::nullopt);
    EXPECT_EQ(sets[2]->Name(), "");
    EXPECT_TRUE(ReadFile("{}").empty());
    EXPECT_TRUE(ReadFile(R"({"datas":[]})").empty());
}

TEST_F(CallAndCardDtaFullFixedTest, FaultyFiles_AreRefusedNamingTheFileTheSetAndTheFault)
{
    struct Case
    {
        const char* what;
        nlohmann::json change;
        const char* fault;
    };
    // Each faulty set differs from a valid one in a single point, so the message can only come
    // from that point. Here one cell of card 0 is overwritten.
    const auto card = [](int at, int value) {
        nlohmann::json set = GoodSet();
        set["gridNumbers"][0][at] = value;
        return set;
    };
    nlohmann::json shortCalls = GoodSet();
    shortCalls["callNumbers"].erase(31);
    nlohmann::json repeatedCall = GoodSet();
    repeatedCall["callNumbers"][31] = 1;
    nlohmann::json wideCall = GoodSet();
    wideCall["callNumbers"][31] = 76;
    nlohmann::json fewCards = GoodSet(1);
    fewCards["CardNumberType"] = 2;
    // This set has three complete cards that match its count, so nothing but the count itself can
    // be the reason for refusing it.
    nlohmann::json threeCards = GoodSet(3);
    // Cells count from 0, so 24 is the last one and 25 is the first value past the card.
    nlohmann::json farCell = GoodSet();
    farCell["markDatas"] = {{{"type", 4}, {"gridIds", {{3, 25}}}}};
    // Two cards need two lists of cells, and this record has one.
    nlohmann::json cardlessMark = GoodSet(2);
    cardlessMark["markDatas"] = {{{"type", 4}, {"gridIds", {{3}}}}};
    nlohmann::json strangeKind = GoodSet();
    strangeKind["markTypes"] = {1, 9};
    nlohmann::json textCalls = GoodSet();
    textCalls["callNumbers"] = "1,2,3";
    nlohmann::json fractionalCell = GoodSet();
    fractionalCell["gridNumbers"][0][0] = 1.5;
    // The value does not fit even a signed 64-bit integer. The message must show it in full, while
    // a conversion to 32 bits would turn it into -1.
    nlohmann::json hugeCall = GoodSet();
    hugeCall["callNumbers"][0] = 18446744073709551615ULL;
    // Without the key the cards keep their default cells of -1, so the set fails the board check
    // and not the reading of the key.
    nlohmann::json placeholders = GoodSet();
    placeholders.erase("gridNumbers");
    // Cell 7 lies in column 7 / 5 = 1, whose numbers are 16 to 30, so 5 is refused there. Writing
    // 1 into cell 1 repeats the number that cell 0 already holds.
    const Case cases[] = {
        {"number outside its column", card(7, 5), "card 0 holds 5 at cell 7, outside its column 16-30"},
        {"number outside 1-75", card(24, 0), "card 0 holds 0 at cell 24"},
        {"duplicate on a card", card(1, 1), "card 0 holds 1 twice"},
        {"31 calls", shortCalls, "31 calls, not 32"},
        {"a call twice", repeatedCall, "callNumbers holds 1 twice"},
        {"a call beyond 75", wideCall, "callNumbers holds 76, outside 1-75"},
        {"fewer cards than the count", fewCards, "1 cards, not the 2"},
        {"a card count of 3", threeCards, "CardNumberType 3 is none of 1, 2 and 4"},
        {"reward cell beyond 24", farCell, "plans the cell 25, outside 0-24"},
        {"mark record missing a card", cardlessMark, "plans cells for 1 cards, not 2"},
        {"unknown mark kind", strangeKind, "unknown kind 9"},
        {"calls as a text", textCalls, "key 'callNumbers' needs an array"},
        {"a fractional number", fractionalCell, "key 'gridNumbers' needs 32-bit integers"},
        {"a call beyond 32 bits", hugeCall, "key 'callNumbers' needs 32-bit integers, not 18446744073709551615"},
        {"cards left as placeholders", placeholders, "holds -1 at cell 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json bad = c.change;
        bad["Name"] = "Bad";
        try {
            // The valid set comes first, so the message has to count past it and report set 1
            // instead of the first set or the file alone.
            ReadFile(File({GoodSet(), bad}));
            ADD_FAILURE() << "read";
        } catch (const base::FormatException& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Fixed round data 'FullFixedData_Day7', set 1 'Bad': "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
    // These texts fail before any board rule applies: cut-off JSON, an array at the top, an object
    // in place of the list of sets, and a number in place of a set.
    for (const char* text : {"{\"datas\":[", "[1,2]", R"({"datas":{"Name":"x"}})", R"({"datas":[7]})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ReadFile(text), base::FormatException);
    }
}

TEST_F(CallAndCardDtaFullFixedTest, GetMarkIds_HandsOutEachCardsCellsInTurnUntilTheyRunOut)
{
    // The shipped mark rows: a Box reward covers one cell, a Mark reward two.
    struct Case
    {
        const char* what;
        MarkType kind;
        std::vector<std::vector<int32_t>> gridIds;
        int32_t card;
        std::vector<Ids> answers;
    };
    // With -1 dropped, {5, -1, 9} gives 5, then 9, then nothing. A Mark takes {1, 2} from {1, 2,
    // 3}; the single cell left over cannot fill another one, so each later request is answered
    // with nothing.
    const Case cases[] = {
        {"deleted entries are skipped", MarkType::Box, {{5, -1, 9}}, 0, {Cells({5}), Cells({9}), std::nullopt}},
        {"a partial last reward is dropped",
         MarkType::Mark,
         {{1, 2, 3}},
         0,
         {Cells({1, 2}), std::nullopt, std::nullopt}},
        {"cards keep their own cursors", MarkType::Box, {{1, 2}, {7}}, 1, {Cells({7}), std::nullopt}},
        {"a card without cells", MarkType::Box, {{1, 2}, {}}, 1, {std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const nlohmann::json record = {{"type", static_cast<int>(c.kind)}, {"gridIds", c.gridIds}};
        // The number of cards follows from the number of lists, which keeps the record valid and
        // includes the card whose list is empty.
        CallAndCardHandle set = WithMarks(nlohmann::json::array({record}), static_cast<int>(c.gridIds.size()));
        for (const Ids& answer : c.answers) {
            EXPECT_EQ(set->GetMarkIds(c.card, c.kind), answer);
        }
        // Requests for card 1 must leave card 0's cursor at its start, so card 0 still hands out
        // its first cell.
        if (c.card == 1) {
            EXPECT_EQ(set->GetMarkIds(0, c.kind), Cells({1}));
        }
    }
}

TEST_F(CallAndCardDtaFullFixedTest, Cursors_AreMadeOnFirstUseFromTheFirstRecordOfTheKind)
{
    // Two records share the kind Gold. Only the first is used, so cell 20 must not appear in any
    // answer below.
    CallAndCardHandle set = WithMarks({{{"type", 1}, {"gridIds", {{4, -1, 6}}}}, {{"type", 1}, {"gridIds", {{20}}}}});
    CallAndCardDta_FullFixed& fixed = Fixed(set);
    // Asking for a kind without a record answers nothing but still creates the cursor list, which
    // stays empty.
    EXPECT_EQ(set->GetAllMarkIds(0, MarkType::Box), std::nullopt);
    ASSERT_TRUE(fixed.currentMarkDatas.has_value());
    EXPECT_TRUE(fixed.currentMarkDatas->empty());

    EXPECT_EQ(set->GetAllMarkIds(0, MarkType::Gold), Cells({4, 6}));
    // Deleted entries are also removed from the stored record, so the plan itself changes on the
    // first request for its kind.
    EXPECT_EQ(fixed.markDatas[0].gridIds, (std::vector<std::vector<int32_t>>{{4, 6}}));
    EXPECT_EQ(set->GetMarkIds(0, MarkType::Gold), Cells({4}));
    // The whole list is returned even after one cell has been handed out, so this request does not
    // depend on the cursor and does not move it.
    EXPECT_EQ(set->GetAllMarkIds(0, MarkType::Gold), Cells({4, 6}));
    EXPECT_EQ(fixed.currentMarkDatas->size(), 1u);

    EXPECT_EQ(set->GetMarkType(0), MarkType::Gold);
    EXPECT_EQ(set->GetMarkType(1), MarkType::Box);
    // An index past the plan or below zero answers Null, whereas a card index out of range throws,
    // as the last two checks show.
    EXPECT_EQ(set->GetMarkType(2), MarkType::Null);
    EXPECT_EQ(set->GetMarkType(-1), MarkType::Null);

    EXPECT_THROW(set->GetAllMarkIds(1, MarkType::Gold), base::ArgumentOutOfRangeException);
    EXPECT_THROW(set->GetMarkIds(-1, MarkType::Gold), base::ArgumentOutOfRangeException);
}

TEST_F(CallAndCardDtaFullFixedTest, GetMarkIds_OfAKindWithoutAMarkRow_Fails)
{
    nlohmann::json rewards = nlohmann::json::parse(Read("Resources/RewardConfig.json"));
    // Only Gold has a mark row now, so the number of cells a GoldCard covers cannot be looked up.
    // The set still reads without error, and the failure comes with the request for its cells.
    rewards["_MarkDatas"] = {{{"markType", "Gold"}, {"rewardNumber", 1}}};
    PutRewards(rewards);
    CallAndCardHandle set = WithMarks({{{"type", 5}, {"gridIds", {{1}}}}});
    EXPECT_ANY_THROW(set->GetMarkIds(0, MarkType::GoldCard));
}

TEST_F(CallAndCardDtaFullFixedTest, Constructors_MakePlaceholdersOrCopyCardsAndCallsWithoutMarks)
{
    CallAndCardHandle made = CreateCallAndCard<CallAndCardDta_FullFixed>(CardNumber::four);
    EXPECT_EQ(made->CallAndCardType(), CallAndCardType::FullFixed);
    // A set made from a count holds -1 in every cell, which is no valid bingo number, and its
    // calls end with 31. It has to be filled before it can serve as a round.
    EXPECT_EQ(*made->GetCardNumbers(), std::vector<std::vector<int32_t>>(4, std::vector<int32_t>(25, -1)));
    ASSERT_EQ(made->GetCallNumbers()->size(), 32u);
    EXPECT_EQ(made->GetCallNumbers()->back(), 31);

    CallAndCardHandle source = WithMarks({{{"type", 1}, {"gridIds", {{1}, {2}}}}}, 2);
    // The source has Gold cells and two planned kinds, so the empty answers below show that the
    // copy leaves both out.
    CallAndCardHandle copy = CreateCallAndCard<CallAndCardDta_FullFixed>(Fixed(source));
    EXPECT_EQ(copy->CardNumberType(), CardNumber::two);
    EXPECT_EQ(*copy->GetCardNumbers(), *source->GetCardNumbers());
    EXPECT_EQ(*copy->GetCallNumbers(), *source->GetCallNumbers());
    EXPECT_EQ(copy->GetAllMarkIds(0, MarkType::Gold), std::nullopt);
    EXPECT_EQ(copy->GetMarkType(0), MarkType::Null);
}

TEST_F(CallAndCardDtaFullFixedTest, CreateCardAndCallNumber_FillsACallOrderLayoutWithMatchingNumbers)
{
    // Card 0 calls its first column at positions 0-4; card 1 shares positions 0 and 1 in the same column, and
    // its cell 24 comes at position 31. Every other cell is never called.
    std::vector<std::vector<int32_t>> layout(2, std::vector<int32_t>(25, -1));
    for (int32_t p = 0; p < 5; ++p) {
        layout[0][static_cast<std::size_t>(p)] = p;
    }
    // Entries are positions in the call order and not numbers. Cells 3 and 4 of card 1 must
    // therefore hold the same numbers as cells 0 and 1 of card 0. This is possible because all
    // four cells lie in the first column.
    layout[1][3] = 0;
    layout[1][4] = 1;
    // Cell 24 is in the last column, so the call at position 31 has to be a number from 61 to 75.
    layout[1][24] = 31;
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        CallAndCardHandle handle = CreateCallAndCard<CallAndCardDta_FullFixed>(CardNumber::two);
        CallAndCardDta_FullFixed& set = Fixed(handle);
        set.CreateCardAndCallNumber(layout);
        // An empty text means that the board check found no fault. It is asserted first so that
        // the sizes are known to be right before the loops index into cards and calls.
        ASSERT_EQ(set.CheckBoard(), "");
        const std::vector<int32_t>& calls = set.callNumbers;
        for (std::size_t k = 0; k < 2; ++k) {
            for (std::size_t p = 0; p < 25; ++p) {
                const int32_t entry = layout[k][p];
                const int32_t number = set.gridNumbers[k][p];
                if (entry >= 0) {
                    EXPECT_EQ(number, calls[static_cast<std::size_t>(entry)]) << k << ":" << p;
                } else {
                    // An entry of -1 stands for a cell that is never called, so its number must
                    // not occur among the calls at all.
                    EXPECT_EQ(std::count(calls.begin(), calls.end(), number), 0) << k << ":" << p;
                }
            }
        }
    }
    CallAndCardHandle handle = CreateCallAndCard<CallAndCardDta_FullFixed>();
    Fixed(handle).CreateCardAndCallNumber(layout);
    // Called without a layout, the method discards the two filled cards and leaves one card of
    // placeholders, so nothing of an earlier fill survives.
    Fixed(handle).CreateCardAndCallNumber();
    EXPECT_EQ(*handle->GetCardNumbers(), std::vector<std::vector<int32_t>>(1, std::vector<int32_t>(25, -1)));
}

TEST_F(CallAndCardDtaFullFixedTest, Selector_ServesTheDaysSetsAndScriptsReadTheirRewardCells)
{
    PutRoundData();
    testing::ScriptProbe lua;
    // The script's text lists the set's name, its kind 1, one Gold cell in the first answer, which
    // is cell 3, two Gold cells in all, and kind 4, Box, at index 1.
    EXPECT_EQ(lua.Run(R"(
        local set = BingoGame.CardAndCallTools.GetCallAndCard(1)
        local gold = set:GetMarkIds(0, 1)
        local text = set.Name .. " " .. set.CallAndCardType .. " " .. #gold .. ":" .. gold[1] .. " " ..
            #set:GetAllMarkIds(0, 1) .. " " .. set:GetMarkType(1)
        engine.Object.DestroyImmediate(set)
        return text)"),
              "Day0 one A 1 1:3 2 4");
    // The selection made by the script counts as well, so the next request for one card moves on
    // to the following set.
    EXPECT_EQ(CardAndCallTools::GetCallAndCard(CardNumber::one)->Name(), "Day0 one B");
}

TEST_F(CallAndCardDtaFullFixedTest, Selector_WithABrokenDayFile_FailsNamingTheFileAndTheSet)
{
    // The broken set is for two cards while the request below is for one. The file is checked as a
    // whole, so the valid one-card set is not served either. Cell 0 of card 1 gets 20, which lies
    // outside 1-15.
    nlohmann::json bad = GoodSet(2);
    bad["Name"] = "Day0 two broken";
    bad["gridNumbers"][1][0] = 20;
    const std::vector<std::string> days = {File({GoodSet(), bad})};
    PutRoundData(nlohmann::json::object(), &days);
    try {
        CardAndCallTools::GetCallAndCard(CardNumber::one);
        ADD_FAILURE() << "served";
    } catch (const base::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("'FullFixedData_Day0', set 1 'Day0 two broken': gridNumbers: card 1"),
                  std::string::npos)
            << error.what();
    }
    // A failed selection must not advance the stored index, so it still has its starting value of
    // 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CardAndCallTools::GetDataIndexName(CardNumber::one), 0), 0);
}

} // namespace
} // namespace BingoGame
