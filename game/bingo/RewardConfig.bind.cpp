/*
 * Describes RewardConfig twice: once for the engine, which fills the fields of an asset by name,
 * and once for the scripts, which read a smaller selection. The two lists are independent, so a
 * member added to one stays unknown to the other.
 */
#include "game/bingo/RewardConfig.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

// Each string is the key under which the asset stores the member, and here it equals the member's
// name, spellings such as AutoGiveDeleyTime included. If a member is renamed, its string has to
// stay, or existing assets no longer fill it. CheckAsset uses the same strings in its messages, so
// a fault can be traced to the field.
void RewardConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RewardConfig>("BingoGame.RewardConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("_GuideShellData", &RewardConfig::_GuideShellData)
        .Field("_GuideGreenShellData", &RewardConfig::_GuideGreenShellData)
        .Field("_GoldShellData", &RewardConfig::_GoldShellData)
        .Field("_LatticeCount", &RewardConfig::_LatticeCount)
        .Field("AutoGive", &RewardConfig::AutoGive)
        .Field("AutoGiveDeleyTime", &RewardConfig::AutoGiveDeleyTime)
        .Field("markCoolDownAudio", &RewardConfig::markCoolDownAudio)
        .Field("markCoolDownEndAudio", &RewardConfig::markCoolDownEndAudio)
        .Field("_AddFillDuration", &RewardConfig::_AddFillDuration)
        .Field("_CardNumberToMarkNumbers", &RewardConfig::_CardNumberToMarkNumbers)
        .Field("GoldCardLimit", &RewardConfig::GoldCardLimit)
        .Field("_MarkDatas", &RewardConfig::_MarkDatas)
        .Field("_MarkRewards", &RewardConfig::_MarkRewards)
        .Field("_BingoRewardTypeDatas", &RewardConfig::_BingoRewardTypeDatas)
        .Field("_BingoRewardType_Sprite", &RewardConfig::_BingoRewardType_Sprite)
        .Field("_BingoRewardPowerDatas", &RewardConfig::_BingoRewardPowerDatas)
        .Field("_BingoRewardData_Fixeds", &RewardConfig::_BingoRewardData_Fixeds)
        .Field("_BingoRewardData_Randoms", &RewardConfig::_BingoRewardData_Randoms)
        .Field("deleyShowTime", &RewardConfig::deleyShowTime)
        .Field("deleyShowBoxTime", &RewardConfig::deleyShowBoxTime)
        .Field("deleyGiveRewardTime", &RewardConfig::deleyGiveRewardTime)
        .Field("_TreasureBox", &RewardConfig::_TreasureBox)
        .Field("_LaunchSection", &RewardConfig::_LaunchSection)
        .Field("_SettleRewardDatas", &RewardConfig::_SettleRewardDatas);
}

// Scripts get the shared instance and simple settings such as delays and limits. The reward
// tables, among them _MarkRewards and _LaunchSection, are left out; the script functions of
// RewardTools are bound separately.
void RewardConfig::Bind(script::ScriptDomain& domain)
{
    // Instance is taken from the GlobalConfig base, while SetIns is RewardConfig's own function,
    // which passes the asset on to Replace.
    domain.Bind<RewardConfig>()
        .StaticProperty("Instance", &GlobalConfig<RewardConfig>::Instance)
        .StaticMethod("SetIns", &RewardConfig::SetIns)
        .Property("_GuideShellData", &RewardConfig::_GuideShellData)
        .Property("_GuideGreenShellData", &RewardConfig::_GuideGreenShellData)
        .Property("AutoGive", &RewardConfig::AutoGive)
        .Property("AutoGiveDeleyTime", &RewardConfig::AutoGiveDeleyTime)
        .Property("_AddFillDuration", &RewardConfig::_AddFillDuration)
        .Property("GoldCardLimit", &RewardConfig::GoldCardLimit)
        .Property("deleyShowTime", &RewardConfig::deleyShowTime)
        .Property("deleyShowBoxTime", &RewardConfig::deleyShowBoxTime)
        .Property("deleyGiveRewardTime", &RewardConfig::deleyGiveRewardTime);
}

} // namespace BingoGame
