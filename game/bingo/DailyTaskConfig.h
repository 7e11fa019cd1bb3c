#pragma once

#include "game/bingo/BaseData.h"
#include "game/bingo/LaunchSection.h"
#include "game/bingo/ObjectHandle.h"
#include "game/bingo/TreasureBox.h"
#include "game/bingo/TreasureBoxData.h"
#include "platform/engine/RecordInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace DailyTask {

// One daily task template as the asset holds it: complete m_needNumber games today; the description is a
// format text whose {0} is the need number. The daily tasks make their tasks from these.
class DailyTaskTemplate
{
public:
    std::string m_description;
    int32_t m_needNumber = 0;

    static void DescribeFields(engine::RecordBuilder<DailyTaskTemplate>& record)
    {
        record.Field("m_description", &DailyTaskTemplate::m_description)
            .Field("m_needNumber", &DailyTaskTemplate::m_needNumber);
    }
};

// The daily tasks' settings (remote content "DailyTaskConfig.config"): the task templates and the boxes of
// the task source.
class DailyTaskConfig : public BaseData<DailyTaskConfig>
{
public:
    static constexpr const char* BoxBingoReward_FixedsIndex = "DailyTask_BoxReward_FixedsIndex";
    static constexpr const char* BoxBingoReward_RandomIndex = "DailyTask_BoxReward_RandomIndex";

    DailyTaskConfig() = default;

    const std::vector<DailyTaskTemplate>& DailyTask() const { return m_dailyTask; }
    const std::vector<BingoGame::TreasureBoxData>& TreasureBox() const { return _TreasureBox; }
    const std::vector<BingoGame::LaunchSection>& LaunchSection() const { return _LaunchSection; }

    // The box the task source pays next (RewardTools::GetTreasureBox over this asset's lists and keys).
    BingoGame::ObjectHandle<BingoGame::TreasureBox> GetTreasureBox() const;

    // Faults: a task that needs no game, launch sections whose weights are negative or sum to nothing.
    std::string CheckAsset() const;

    static void RegisterType(engine::TypeRegistry& registry);

    // The current date comes from the device's clock; false takes it from the network time.
    bool userLocalTime = true;
    std::vector<DailyTaskTemplate> m_dailyTask;
    std::vector<BingoGame::TreasureBoxData> _TreasureBox;
    std::vector<BingoGame::LaunchSection> _LaunchSection;
};

} // namespace DailyTask
