/*
 * Validates the round data configuration and registers its fields. CheckAsset works from the
 * tutorial round to the random tables and returns the text of one fault, or an empty string; the
 * helpers follow the same convention. CheckGroups hands the grids and stages of a layout to
 * CheckLayout and puts the layout's position in front of the fault that comes back. The arithmetic
 * rests on a card of five columns with five cells each, stored column by column, where a column
 * draws on 15 of the numbers 1-75.
 */
#include "game/bingo/CardAndCallConfig.h"

#include "platform/engine/TypeRegistry.h"

#include <algorithm>
#include <array>
#include <set>

namespace BingoGame {

namespace {

constexpr int32_t kCalls = 32;

// The index counts from 0, so "item 0" in a message is the first entry.
std::string Item(const char* field, std::size_t index)
{
    return std::string("field '") + field + "', item " + std::to_string(index);
}

// What keeps a positions-fixed round from being drawn with 32 calls, or nothing.
std::string CheckLayout(const std::vector<const DefaultCallGridId*>& grids, const std::vector<CallIdConfig>& stages)
{
    // Per column, the most flagged and the most unflagged cells found on one card. Maxima are
    // taken instead of sums because cards can share numbers: with 3 flagged cells on one card and
    // 1 on another, hitMax is 3 and missMax is 5 - 1 = 4.
    std::array<int32_t, 5> hitMax{};
    std::array<int32_t, 5> missMax{};
    for (const DefaultCallGridId* grid : grids) {
        // Comes before CallMap, so that the map is built from cells within 1-25.
        for (int32_t id : grid->GridId) {
            if (id < 1 || id > 25) {
                return "cell " + std::to_string(id) + " lies outside 1-25.";
            }
        }
        const std::vector<bool> map = grid->CallMap();
        for (std::size_t c = 0; c < 5; ++c) {
            const auto hits = static_cast<int32_t>(std::count(map.begin() + c * 5, map.begin() + c * 5 + 5, true));
            hitMax[c] = std::max(hitMax[c], hits);
            missMax[c] = std::max(missMax[c], 5 - hits);
        }
    }
    int32_t hits = 0;
    int32_t room = 0;
    for (std::size_t c = 0; c < 5; ++c) {
        hits += hitMax[c];
        // What a column has left for further calls once the flagged and unflagged cells have their
        // numbers: 15 - 4 - 3 = 8 for a column with missMax 4 and hitMax 3.
        room += 15 - missMax[c] - hitMax[c];
    }
    if (hits > kCalls) {
        return "the cards flag " + std::to_string(hits) + " numbers to call, more than a round's 32 calls.";
    }
    const int32_t extras = kCalls - hits;
    if (room < extras) {
        return "the columns leave room for " + std::to_string(room) + " further calls, not the " +
               std::to_string(extras) + " a round needs.";
    }
    int32_t stageHits = 0;
    int32_t stageExtras = 0;
    for (const CallIdConfig& stage : stages) {
        // Keeps both amounts added below from being negative, so one stage cannot hide the excess
        // of another.
        if (stage.callNumber < 0 || stage.allotNumber < stage.callNumber) {
            return "a stage needs 0 <= callNumber <= allotNumber.";
        }
        stageHits += stage.callNumber;
        stageExtras += stage.allotNumber - stage.callNumber;
    }
    // Stages may plan less than the layout has, but not more. With 12 hits a layout has 20 further
    // calls: stages totalling 30 calls with 12 hits pass at 18 further calls, while 31 calls with
    // 10 hits fail at 21.
    if (stageHits > hits || stageExtras > extras) {
        return "the stages plan more hits or further calls than the layout has.";
    }
    return {};
}

// gridsOf lists a layout's grids as pointers into that layout, which lets one check serve one, two
// and four cards.
template <class Group, class Grids>
std::string CheckGroups(const std::vector<Group>& groups, const char* field, Grids gridsOf)
{
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].DefaultCallGridIds.empty()) {
            return Item(field, g) + ", member 'DefaultCallGridIds': the list is empty.";
        }
        for (std::size_t k = 0; k < groups[g].DefaultCallGridIds.size(); ++k) {
            const auto& layout = groups[g].DefaultCallGridIds[k];
            if (std::string fault = CheckLayout(gridsOf(layout), layout.callIdConfigs); !fault.empty()) {
                return Item(field, g) + ", member 'DefaultCallGridIds', item " + std::to_string(k) + ": " + fault;
            }
        }
    }
    return {};
}

std::string CheckTables(const std::vector<RandomCall_GreenAmount>& rows, const char* field, int32_t cards)
{
    if (rows.empty()) {
        return std::string("field '") + field + "': the list is empty.";
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RandomCall& table = rows[i].otherCardAndCall;
        const IntPair& range = table.callNumberRange;
        // The upper end y counts as excluded, hence the limit of 33: a range from 10 to 33 reaches
        // 32 at most.
        if (range.x < 0 || range.x > range.y || range.y > kCalls + 1) {
            return Item(field, i) + ", member 'callNumberRange': the hit count must be drawn within 0-32.";
        }
        if (cards == 1) {
            // With one card, ReduceNumberRange is not looked at and may have any length.
            continue;
        }
        if (table.ReduceNumberRange.size() != 5) {
            return Item(field, i) + ", member 'ReduceNumberRange': the list must hold one range per column.";
        }
        // Four cards add 5 - kept numbers per column three times, and a column holds 15.
        const int32_t least = cards == 4 ? 2 : 0;
        for (const IntPair& kept : table.ReduceNumberRange) {
            // The largest kept count is y - 1, or x when both ends are equal: 2 to 6 passes with
            // 5, 6 to 6 fails. For four cards, keeping 2 takes up to 5 + 3 * 3 = 14 numbers of a
            // column, while keeping 1 would take 5 + 3 * 4 = 17.
            if (kept.x < least || kept.x > kept.y || std::max(kept.x, kept.y - 1) > 5) {
                return Item(field, i) + ", member 'ReduceNumberRange': a kept count must lie within " +
                       std::to_string(least) + "-5.";
            }
        }
    }
    return {};
}

std::string CheckGuide(const GuideCallGridId& guide)
{
    const std::vector<int32_t>& card = guide.cardsNumbers;
    if (card.size() != 25 || std::set<int32_t>(card.begin(), card.end()).size() != 25) {
        return "field 'GuideCallAndGrid', member 'cardsNumbers': the card needs 25 distinct numbers.";
    }
    for (std::size_t p = 0; p < card.size(); ++p) {
        // Position 7 lies in column 7 / 5 = 1 and so needs a number of 16-30. The test for numbers
        // below 1 must stay, because integer division would put 0 in the first column.
        if (card[p] < 1 || card[p] > 75 || static_cast<std::size_t>((card[p] - 1) / 15) != p / 5) {
            return "field 'GuideCallAndGrid', member 'cardsNumbers': " + std::to_string(card[p]) +
                   " does not belong to the column of position " + std::to_string(p) + ".";
        }
    }
    const std::vector<int32_t>& calls = guide.callNumbers;
    // The number of calls is not tied to 32 here; a shorter tutorial passes.
    if (calls.empty() || std::set<int32_t>(calls.begin(), calls.end()).size() != calls.size() ||
        std::any_of(calls.begin(), calls.end(), [](int32_t n) { return n < 1 || n > 75; })) {
        return "field 'GuideCallAndGrid', member 'callNumbers': the calls must be distinct numbers of 1-75.";
    }
    // Reward cells count from 0, unlike the layouts' GridId, which counts from 1. An empty list
    // passes.
    for (const std::vector<int32_t>* cells : {&guide.markDatas.GoldId, &guide.markDatas.GreenId}) {
        if (std::any_of(cells->begin(), cells->end(), [](int32_t c) { return c < 0 || c > 24; })) {
            return "field 'GuideCallAndGrid', member 'markDatas': a reward cell lies outside 0-24.";
        }
    }
    return {};
}

} // namespace

std::string CardAndCallConfig::CheckAsset() const
{
    if (std::string fault = CheckGuide(GuideCallAndGrid); !fault.empty()) {
        return fault;
    }
    for (std::size_t i = 0; i < FullFixedDataFiles.size(); ++i) {
        if (!FullFixedDataFiles[i]) {
            return Item("FullFixedDataFiles", i) + ": the file is missing.";
        }
    }
    if (CheckpointSequences.empty()) {
        return "field 'CheckpointSequences': the list is empty.";
    }
    // All six checks run before the loop reads a result, so with several faults the order of this
    // list decides which one is reported.
    const std::string layouts[] = {
        CheckGroups(DefaultCallGrids_One, "DefaultCallGrids_One",
                    [](const DefaultCallGridId_One& l) { return std::vector<const DefaultCallGridId*>{&l}; }),
        CheckGroups(DefaultCallGrids_Two, "DefaultCallGrids_Two",
                    [](const DefaultCallGridId_Two& l) {
                        return std::vector<const DefaultCallGridId*>{&l.grid1, &l.grid2};
                    }),
        CheckGroups(DefaultCallGrids_Four, "DefaultCallGrids_Four",
                    [](const DefaultCallGridId_Four& l) {
                        return std::vector<const DefaultCallGridId*>{&l.grid1, &l.grid2, &l.grid3, &l.grid4};
                    }),
        CheckTables(randomCallData, "randomCallData", 1),
        CheckTables(randomCallData_Two, "randomCallData_Two", 2),
        CheckTables(randomCallData_Four, "randomCallData_Four", 4),
    };
    for (const std::string& fault : layouts) {
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

void CardAndCallConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CardAndCallConfig>("BingoGame.CardAndCallConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("GuideCallAndGrid", &CardAndCallConfig::GuideCallAndGrid)
        .Field("FullFixedDataFiles", &CardAndCallConfig::FullFixedDataFiles)
        .Field("DefaultCallGrids_One", &CardAndCallConfig::DefaultCallGrids_One)
        .Field("DefaultCallGrids_Two", &CardAndCallConfig::DefaultCallGrids_Two)
        .Field("DefaultCallGrids_Four", &CardAndCallConfig::DefaultCallGrids_Four)
        .Field("CheckpointSequences", &CardAndCallConfig::CheckpointSequences)
        .Field("randomCallData", &CardAndCallConfig::randomCallData)
        .Field("randomCallData_Two", &CardAndCallConfig::randomCallData_Two)
        .Field("randomCallData_Four", &CardAndCallConfig::randomCallData_Four);
}

} // namespace BingoGame
