/*
 * Answers the rule questions of a round by scanning the tables of the configuration assets from
 * top to bottom and taking the first row that matches. A round first draws a plan with
 * GetMarkRewards, then passes that same copy to GetMarkReward for each position, so the placed
 * rewards stay put while the round lasts. The lookups keep no state here; only the random
 * generator moves.
 */
#include "game/bingo/RewardTools.h"

#include "game/bingo/CardAndCallTools.h"
#include "game/bingo/SlotsConfig.h"
#include "platform/base/Exceptions.h"
#include "platform/engine/math/Random.h"

#include <algorithm>

namespace BingoGame {

namespace {

std::string CountName(CardNumber cardNumber)
{
    return std::to_string(static_cast<int32_t>(cardNumber));
}

bool Holds(const std::vector<int32_t>& points, int32_t p)
{
    return std::find(points.begin(), points.end(), p) != points.end();
}

const SuspendData& TargetRow(float times)
{
    SlotsConfig* config = SlotsConfig::Instance();
    if (config == nullptr) {
        throw base::InvalidOperationException("The slot configuration SlotsConfig is not available.");
    }
    const std::vector<SuspendData>& rows = config->_SuspendData;
    if (rows.empty()) {
        throw base::InvalidOperationException("SlotsConfig._SuspendData is empty.");
    }
    for (const SuspendData& row : rows) {
        // The comparison is exact, so a multiplier that was computed and differs in its last bit
        // matches no row and silently gets the first stop.
        if (row.Times == times) {
            return row;
        }
    }
    return rows.front();
}

} // namespace

// Inside this class the plain name RewardConfig means this function, so the type has to be written
// with its namespace.
BingoGame::RewardConfig& RewardTools::RewardConfig()
{
    BingoGame::RewardConfig* config = BingoGame::RewardConfig::Instance();
    if (config == nullptr) {
        throw base::InvalidOperationException("The reward configuration RewardConfig is not available.");
    }
    return *config;
}

// There is no nearest match or default: a card count without its own row throws.
int32_t RewardTools::GetMarkNeedNumber(CardNumber cardNumber)
{
    for (const CardNumberToMarkNumber& row : RewardConfig()._CardNumberToMarkNumbers) {
        if (row.cardNumber == cardNumber) {
            return row.needNumber;
        }
    }
    throw base::InvalidOperationException("RewardConfig._CardNumberToMarkNumbers has no row for " +
                                          CountName(cardNumber) + " cards.");
}

const MarkData& RewardTools::GetMarkData(MarkType markType)
{
    for (const MarkData& row : RewardConfig()._MarkDatas) {
        if (row.markType == markType) {
            return row;
        }
    }
    throw base::InvalidOperationException("RewardConfig._MarkDatas has no row for mark kind " +
                                          std::to_string(static_cast<int32_t>(markType)) + ".");
}

MarkRewards RewardTools::GetMarkRewards(CardNumber cardNumber)
{
    for (const MarkRewardToCardNumber& row : RewardConfig()._MarkRewards) {
        if (row.cardNumber != cardNumber) {
            continue;
        }
        // An empty plan list ends the search with the exception below, even if a later row has the
        // same card count.
        if (row.MarkRewards.empty()) {
            break;
        }
        // The upper bound is exclusive: three plans give 0, 1 or 2, all valid indexes.
        const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(row.MarkRewards.size()));
        return row.MarkRewards[static_cast<std::size_t>(pick)];
    }
    throw base::InvalidOperationException("RewardConfig._MarkRewards has no plan for " + CountName(cardNumber) +
                                          " cards.");
}

MarkType RewardTools::GetMarkReward(const MarkRewards& rewards, int32_t index)
{
    // Plans count positions from 1 while callers count from 0, so index 0 looks for point 1. A
    // point listed for both Mark and Box gives Mark, because that list is searched first.
    const int32_t p = index + 1;
    if (Holds(rewards.MarkReward.points, p)) {
        return MarkType::Mark;
    }
    if (Holds(rewards.BoxReward.points, p)) {
        return MarkType::Box;
    }
    if (Holds(rewards.GoldCardReward.points, p)) {
        return MarkType::GoldCard;
    }
    // Only positions without a placed reward get this far, so placed ones use up no random number.
    const int32_t g = rewards.GoldReward.range;
    const int32_t total = g + rewards.GreenReward.range;
    const int32_t a = engine::Random::Range(0, total);
    return a > g ? MarkType::Green : MarkType::Gold;
}

std::string RewardTools::GetMerkDotType(MarkType type)
{
    switch (type) {
    case MarkType::Gold:
        return "shell";
    case MarkType::Green:
        return "green";
    case MarkType::Mark:
        return "mark";
    case MarkType::Box:
        return "box";
    case MarkType::GoldCard:
        return "gcard";
    default:
        return "null";
    }
}

// Each random cell becomes either gold or green, so the two results add up to the three counts: 5
// gold, 3 green and 4 random cells give 12 in total, with at least 5 gold and 3 green.
std::vector<int32_t> RewardTools::GetRewardLattice()
{
    const RewardInitialData& counts = RewardConfig()._LatticeCount;
    int32_t gold = counts.GoldLatticeCount;
    int32_t green = counts.GreenLatticeCount;
    for (int32_t i = 0; i < counts.RandomLatticeCount; ++i) {
        if (engine::Random::Range(0, 100) <= counts.Probability) {
            ++green;
        } else {
            ++gold;
        }
    }
    return {gold, green};
}

// Nothing is drawn here: the cells are counted from the tutorial's fixed id lists, in the same
// gold, green order as GetRewardLattice.
std::vector<int32_t> RewardTools::GetRewardLattice_Guide()
{
    const GuideCallGridId::MarkReward& marks = CardAndCallTools::CardAndCallConfig().GuideCallAndGrid.markDatas;
    return {static_cast<int32_t>(marks.GoldId.size()), static_cast<int32_t>(marks.GreenId.size())};
}

const SuspendData& RewardTools::GetTargetData(float times)
{
    return TargetRow(times);
}

float RewardTools::GetTargetPos(float times)
{
    return TargetRow(times).Pos;
}

} // namespace BingoGame
