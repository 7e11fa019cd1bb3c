#pragma once

#include "game/bingo/AudioData.h"
#include "game/bingo/BaseData.h"
#include "game/bingo/LaunchSection.h"
#include "game/bingo/ObjectHandle.h"
#include "game/bingo/RandomBox.h"
#include "game/bingo/TreasureBox.h"

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace CashBubble {

// The cash bubble's settings (remote content "CashBubbleConfig.config"): its sound, its timing in seconds and
// the boxes of the cash bubble source, whose scripted boxes draw their amounts.
class CashBubbleConfig : public BaseData<CashBubbleConfig>
{
public:
    static constexpr const char* BoxBingoReward_FixedsIndex = "CashBubble_BoxReward_FixedsIndex";
    static constexpr const char* BoxBingoReward_RandomIndex = "CashBubble_BoxReward_RandomIndex";

    CashBubbleConfig() = default;

    const std::vector<BingoGame::RandomBox>& TreasureBox() const { return _TreasureBox; }
    const std::vector<BingoGame::LaunchSection>& LaunchSection() const { return _LaunchSection; }

    // The box the cash bubble source pays next (RewardTools::GetTreasureBox over this asset's lists and keys).
    BingoGame::ObjectHandle<BingoGame::TreasureBox> GetTreasureBox() const;

    // Faults: a negative time, launch sections whose weights are negative or sum to nothing.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    AudioData ClickAudio;
    // The wait after a click.
    float ClickDeleyTime = 1.0f;
    // The wait before the first show.
    float showDeleyTime = 10.0f;
    // The interval between shows.
    float showTime = 45.0f;
    // The wait before showing again.
    float updateShowDeleyTime = 3.0f;
    std::vector<BingoGame::RandomBox> _TreasureBox;
    std::vector<BingoGame::LaunchSection> _LaunchSection;
};

} // namespace CashBubble
