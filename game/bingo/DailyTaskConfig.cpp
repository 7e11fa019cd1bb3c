/*
 * Backs the daily task settings: it registers the asset's fields, checks their values and passes
 * the box lists on to RewardTools, which picks the box.
 */
#include "game/bingo/DailyTaskConfig.h"

#include "game/bingo/RewardConfig.h"
#include "game/bingo/RewardTools.h"
#include "platform/engine/TypeRegistry.h"

namespace DailyTask {

BingoGame::ObjectHandle<BingoGame::TreasureBox> DailyTaskConfig::GetTreasureBox() const
{
    return BingoGame::RewardTools::GetTreasureBox(BoxBingoReward_FixedsIndex, BoxBingoReward_RandomIndex, _TreasureBox,
                                                  _LaunchSection);
}

std::string DailyTaskConfig::CheckAsset() const
{
    for (std::size_t i = 0; i < m_dailyTask.size(); ++i) {
        // The first bad task ends the check, so the launch sections are looked at only once every
        // task passes. Items count from 0, and a template left at its default need of 0 is
        // reported.
        if (m_dailyTask[i].m_needNumber < 1) {
            return "field 'm_dailyTask', item " + std::to_string(i) + ": a task needs at least one game.";
        }
    }
    return BingoGame::RewardConfig::CheckLaunchSections(_LaunchSection, "_LaunchSection");
}

void DailyTaskConfig::RegisterType(engine::TypeRegistry& registry)
{
    // Each registered name is a text of its own, so renaming a member does not change it.
    registry.Type<DailyTaskConfig>("DailyTask.DailyTaskConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("userLocalTime", &DailyTaskConfig::userLocalTime)
        .Field("m_dailyTask", &DailyTaskConfig::m_dailyTask)
        .Field("_TreasureBox", &DailyTaskConfig::_TreasureBox)
        .Field("_LaunchSection", &DailyTaskConfig::_LaunchSection);
}

} // namespace DailyTask
