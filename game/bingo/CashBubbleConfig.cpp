/*
 * Supplies the cash bubble's reward box, checks its settings and registers its fields with the
 * engine. Choosing the box is left to RewardTools, which gets this asset's two lists together with
 * the bubble's own keys, and the launch-section check is shared with RewardConfig.
 */
#include "game/bingo/CashBubbleConfig.h"

#include "game/bingo/RewardConfig.h"
#include "game/bingo/RewardTools.h"
#include "platform/engine/TypeRegistry.h"

#include <utility>

namespace CashBubble {

BingoGame::ObjectHandle<BingoGame::TreasureBox> CashBubbleConfig::GetTreasureBox() const
{
    return BingoGame::RewardTools::GetTreasureBox(BoxBingoReward_FixedsIndex, BoxBingoReward_RandomIndex, _TreasureBox,
                                                  _LaunchSection);
}

// Returns the first fault found, or an empty string when there is none. The times are checked
// before the launch sections.
std::string CashBubbleConfig::CheckAsset() const
{
    const std::pair<const char*, float> times[] = {{"ClickDeleyTime", ClickDeleyTime},
                                                   {"showDeleyTime", showDeleyTime},
                                                   {"showTime", showTime},
                                                   {"updateShowDeleyTime", updateShowDeleyTime}};
    for (const auto& [field, seconds] : times) {
        // Written as a negated comparison so that NaN is rejected too, since any comparison with
        // NaN is false. Zero is allowed.
        if (!(seconds >= 0.0f)) {
            return std::string("field '") + field + "': a time cannot be negative.";
        }
    }
    return BingoGame::RewardConfig::CheckLaunchSections(_LaunchSection, "_LaunchSection");
}

// A member missing from this list is unknown to the registry. The names match those in
// CheckAsset's messages, so rename both together.
void CashBubbleConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<CashBubbleConfig>("CashBubble.CashBubbleConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("ClickAudio", &CashBubbleConfig::ClickAudio)
        .Field("ClickDeleyTime", &CashBubbleConfig::ClickDeleyTime)
        .Field("showDeleyTime", &CashBubbleConfig::showDeleyTime)
        .Field("showTime", &CashBubbleConfig::showTime)
        .Field("updateShowDeleyTime", &CashBubbleConfig::updateShowDeleyTime)
        .Field("_TreasureBox", &CashBubbleConfig::_TreasureBox)
        .Field("_LaunchSection", &CashBubbleConfig::_LaunchSection);
}

} // namespace CashBubble
