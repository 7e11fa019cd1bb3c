#pragma once

#include "game/bingo/AudioData.h"
#include "game/bingo/BingoRewardData_Fixed.h"
#include "game/bingo/BingoRewardPowerData.h"
#include "game/bingo/BingoRewardTypeData.h"
#include "game/bingo/BingoRewardType_Sprite.h"
#include "game/bingo/CardNumberToMarkNumber.h"
#include "game/bingo/GoldShellData.h"
#include "game/bingo/LaunchSection.h"
#include "game/bingo/MarkData.h"
#include "game/bingo/MarkRewardToCardNumber.h"
#include "game/bingo/RandomBingoRewardData_GreenAmount.h"
#include "game/bingo/RewardInitialData.h"
#include "game/bingo/SettleRewardData.h"
#include "game/bingo/TreasureBoxData.h"
#include "vantel/core/config/GlobalConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}
namespace script {
class ScriptDomain;
}

namespace BingoGame {

// The reward settings of the game (built-in asset "RewardConfig"): the mark bar and its plans, the reward
// cells, the bingo rewards, the boxes of the general sources and the settlement multipliers. The A/B test may
// put a variant in place with SetIns.
class RewardConfig : public QX::Vantel::Config::GlobalConfig<RewardConfig>
{
public:
    static constexpr QX::Vantel::Config::GlobalConfigAssetAttribute kGlobalConfigAsset{
        QX::Vantel::Config::AssetLoadMethod::Resources};

    static constexpr int32_t kDefaultGoldCardLimit = 10;

    RewardConfig() = default;

    // Replaces the process instance; every reader sees the replacement.
    static void SetIns(RewardConfig* asset);
    // Draws one bingo reward for greenAmount, advancing the cursors like a real draw, and logs its text.
    void GetBingoReward(int32_t greenAmount) const;

    // Faults: a bar size below 1, a card count with an empty plan list, a plan point below 1, weights that are
    // negative or sum to nothing, a bingo reward naming a reward kind or multiplier without a row. Tables left
    // out keep their empty defaults, which the rules report, naming the field, when they are asked.
    std::string CheckAsset() const;
    // The fault of a list of launch sections named field (a negative weight, a section whose weights sum to
    // nothing), or nothing; the box assets of the other sources check theirs with it.
    static std::string CheckLaunchSections(const std::vector<LaunchSection>& sections, const char* field);

    std::vector<int32_t> _GuideShellData;
    std::vector<int32_t> _GuideGreenShellData;
    GoldShellData _GoldShellData;
    RewardInitialData _LatticeCount;
    bool AutoGive = false;
    float AutoGiveDeleyTime = 0.0f;
    AudioData markCoolDownAudio;
    AudioData markCoolDownEndAudio;
    // Seconds of the mark bar's fill animation.
    float _AddFillDuration = 0.3f;
    std::vector<CardNumberToMarkNumber> _CardNumberToMarkNumbers;
    // The most gold cards a player may hold.
    int32_t GoldCardLimit = kDefaultGoldCardLimit;
    std::vector<MarkData> _MarkDatas;
    std::vector<MarkRewardToCardNumber> _MarkRewards;
    std::vector<BingoRewardTypeData> _BingoRewardTypeDatas;
    std::vector<BingoRewardType_Sprite> _BingoRewardType_Sprite;
    std::vector<BingoRewardPowerData> _BingoRewardPowerDatas;
    std::vector<BingoRewardData_Fixed> _BingoRewardData_Fixeds;
    std::vector<RandomBingoRewardData_GreenAmount> _BingoRewardData_Randoms;
    float deleyShowTime = 0.0f;
    float deleyShowBoxTime = 0.0f;
    float deleyGiveRewardTime = 0.0f;
    // Scripted boxes of the click and energy sources, then the weighted ones by green range.
    std::vector<TreasureBoxData> _TreasureBox;
    std::vector<LaunchSection> _LaunchSection;
    std::vector<SettleRewardData> _SettleRewardDatas;

    static void RegisterType(engine::TypeRegistry& registry);
    // Binds Instance and the values the game-script layer reads.
    static void Bind(script::ScriptDomain& domain);
};

} // namespace BingoGame
