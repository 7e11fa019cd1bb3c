/*
 * Checks a reward configuration and describes its first fault in words; an empty string means that
 * none was found. The helpers each cover one group of tables and put the field and item in front
 * of the message, and CheckAsset runs them in turn. Apart from that, the code replaces the shared
 * configuration and logs a bingo reward.
 */
#include "game/bingo/RewardConfig.h"

#include "game/bingo/RewardTools.h"
#include "platform/engine/Debug.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace BingoGame {

namespace {

// The index counts from 0, so the third row reads as item 2.
std::string Item(const char* field, std::size_t index)
{
    return std::string("field '") + field + "', item " + std::to_string(index);
}

// Gold and green rewards are checked by weight, the other three kinds by their points. A kind
// without points passes. The message names no place; CheckMarks adds it.
std::string CheckPlan(const MarkRewards& plan)
{
    for (const MarkReward* kind : {&plan.GoldReward, &plan.GreenReward}) {
        if (kind->range < 0) {
            return "a weight cannot be negative.";
        }
    }
    for (const MarkReward* kind : {&plan.MarkReward, &plan.BoxReward, &plan.GoldCardReward}) {
        if (std::any_of(kind->points.begin(), kind->points.end(), [](int32_t p) { return p < 1; })) {
            return "a point counts mark rewards from 1.";
        }
    }
    return {};
}

// Both outer lists may be empty, but a row of _MarkRewards must hold at least one plan.
std::string CheckMarks(const RewardConfig& config)
{
    for (std::size_t i = 0; i < config._CardNumberToMarkNumbers.size(); ++i) {
        if (config._CardNumberToMarkNumbers[i].needNumber < 1) {
            return Item("_CardNumberToMarkNumbers", i) + ": the bar needs at least one cell.";
        }
    }
    for (std::size_t i = 0; i < config._MarkRewards.size(); ++i) {
        const std::vector<MarkRewards>& plans = config._MarkRewards[i].MarkRewards;
        if (plans.empty()) {
            return Item("_MarkRewards", i) + ", member 'MarkRewards': the list is empty.";
        }
        for (std::size_t k = 0; k < plans.size(); ++k) {
            if (std::string fault = CheckPlan(plans[k]); !fault.empty()) {
                return Item("_MarkRewards", i) + ", member 'MarkRewards', item " + std::to_string(k) + ": " + fault;
            }
        }
    }
    return {};
}

std::string CheckBingoRewards(const RewardConfig& config)
{
    // The defined names are gathered first, so that the reward rows can be checked against them in
    // any order. A name defined twice simply merges into one entry.
    std::set<std::string> kinds;
    for (const BingoRewardTypeData& row : config._BingoRewardTypeDatas) {
        kinds.insert(row.rewardType);
    }
    std::set<std::string> powers;
    for (const BingoRewardPowerData& row : config._BingoRewardPowerDatas) {
        powers.insert(row.powerType);
    }
    // The kind is tested before the multiplier, so a row with both names unknown reports the kind.
    const auto names = [&](const std::string& kind, const std::string& power) -> std::string {
        if (!kinds.contains(kind)) {
            return "the reward kind '" + kind + "' has no row in _BingoRewardTypeDatas.";
        }
        if (!powers.contains(power)) {
            return "the multiplier '" + power + "' has no row in _BingoRewardPowerDatas.";
        }
        return {};
    };
    for (std::size_t i = 0; i < config._BingoRewardData_Fixeds.size(); ++i) {
        const BingoRewardData_Fixed& row = config._BingoRewardData_Fixeds[i];
        if (std::string fault = names(row.rewardType, row.powerType); !fault.empty()) {
            return Item("_BingoRewardData_Fixeds", i) + ": " + fault;
        }
    }
    for (std::size_t i = 0; i < config._BingoRewardData_Randoms.size(); ++i) {
        const std::vector<BingoRewardData_Random>& rows = config._BingoRewardData_Randoms[i].rewardDatas;
        int64_t sum = 0;
        for (const BingoRewardData_Random& row : rows) {
            if (row.random < 0) {
                return Item("_BingoRewardData_Randoms", i) + ": a weight cannot be negative.";
            }
            if (std::string fault = names(row.rewardType, row.powerType); !fault.empty()) {
                return Item("_BingoRewardData_Randoms", i) + ": " + fault;
            }
            sum += row.random;
        }
        // The weights only have to add up to something positive, not to 100. Weights 0 and 5 pass,
        // and so do 70 and 50, for which Inspect would return true; 0 and 0 fail, as does an empty
        // list.
        if (sum <= 0) {
            return Item("_BingoRewardData_Randoms", i) + ", member 'rewardDatas': the weights sum to nothing.";
        }
    }
    return {};
}

} // namespace

void RewardConfig::SetIns(RewardConfig* asset)
{
    Replace(asset);
}

// Serves the log only: the reward is not returned to the caller.
void RewardConfig::GetBingoReward(int32_t greenAmount) const
{
    engine::Debug::Log(RewardTools::GetBingoReward(greenAmount)->ToString());
}

// The caller passes the field name, so the message fits whichever list is being checked. An empty
// list of sections passes, but a section without rows fails because its sum stays 0.
std::string RewardConfig::CheckLaunchSections(const std::vector<LaunchSection>& sections, const char* field)
{
    for (std::size_t i = 0; i < sections.size(); ++i) {
        int64_t sum = 0;
        for (const RandomTreasureData& row : sections[i]._bingorewarddata_randoms) {
            if (row.Probability < 0) {
                return Item(field, i) + ": a weight cannot be negative.";
            }
            sum += row.Probability;
        }
        if (sum <= 0) {
            return Item(field, i) + ", member '_bingorewarddata_randoms': the weights sum to nothing.";
        }
    }
    return {};
}

std::string RewardConfig::CheckAsset() const
{
    // All three checks run before the loop starts, even if the first finds a fault. Their order
    // here decides which fault is reported.
    for (std::string fault :
         {CheckMarks(*this), CheckBingoRewards(*this), CheckLaunchSections(_LaunchSection, "_LaunchSection")}) {
        if (!fault.empty()) {
            return fault;
        }
    }
    // A limit of 0 is accepted.
    if (GoldCardLimit < 0) {
        return "field 'GoldCardLimit': the limit cannot be negative.";
    }
    return {};
}

} // namespace BingoGame
