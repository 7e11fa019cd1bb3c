#pragma once

#include "game/bingo/BaseData.h"

namespace engine {
class TypeRegistry;
}

namespace DailyTask {

// The daily tasks' settings (remote content "DailyTaskConfig.config").
class DailyTaskConfig : public BaseData<DailyTaskConfig>
{
public:
    static constexpr const char* BoxBingoReward_FixedsIndex = "DailyTask_BoxReward_FixedsIndex";
    static constexpr const char* BoxBingoReward_RandomIndex = "DailyTask_BoxReward_RandomIndex";

    DailyTaskConfig() = default;

    static void RegisterType(engine::TypeRegistry& registry);

    // The current date comes from the device's clock; false takes it from the network time.
    bool userLocalTime = true;
};

} // namespace DailyTask
