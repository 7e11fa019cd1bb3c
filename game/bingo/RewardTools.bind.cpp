#include "game/bingo/RewardTools.h"

#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void RewardTools::Bind(script::ScriptDomain& domain)
{
    // Records do not cross to scripts, so a reward cell's draws and a mark kind's cell count are reached
    // through the rules rather than through the asset's records.
    domain.Bind<RewardTools>("BingoGame.RewardTools")
        .StaticMethod("GetRewardLattice", &RewardTools::GetRewardLattice)
        .StaticMethod("GetRewardLattice_Guide", &RewardTools::GetRewardLattice_Guide)
        .StaticMethod("GetMerkDotType", &RewardTools::GetMerkDotType)
        .StaticMethod("GetMarkNeedNumber", &RewardTools::GetMarkNeedNumber)
        .StaticMethod("GetTargetPos", &RewardTools::GetTargetPos)
        .StaticMethod(
            "GetMarkRewardNumber", +[](MarkType markType) { return GetMarkData(markType).rewardNumber; })
        .StaticMethod(
            "GoldCount", +[] { return RewardConfig()._GoldShellData.GoldCount(); })
        .StaticMethod(
            "GreenCount", +[] { return RewardConfig()._GoldShellData.GreenCount(); })
        // The script owns the rewards and boxes it gets and destroys them when it is done with them.
        .StaticMethod(
            "GetBingoReward",
            +[](int32_t greenAmount) -> TurntableRewardData* { return GetBingoReward(greenAmount).release(); })
        .StaticMethod(
            "GetTreasureBox", +[](BoxRewardType type) -> TreasureBox* { return GetTreasureBox(type).release(); })
        .StaticMethod("GiveTreasureBox", &RewardTools::GiveTreasureBox)
        .StaticMethod("GetSlotDotIndex", &RewardTools::GetSlotDotIndex)
        .StaticMethod("GetBoxDotIndex", &RewardTools::GetBoxDotIndex)
        .StaticMethod("GetRewaedTypes", &RewardTools::GetRewaedTypes)
        .StaticMethod("GetRewardPowerTypes", &RewardTools::GetRewardPowerTypes);
}

} // namespace BingoGame
