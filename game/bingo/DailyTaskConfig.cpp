#include "game/bingo/DailyTaskConfig.h"

#include "platform/engine/TypeRegistry.h"

namespace DailyTask {

void DailyTaskConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<DailyTaskConfig>("DailyTask.DailyTaskConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("userLocalTime", &DailyTaskConfig::userLocalTime);
}

} // namespace DailyTask
