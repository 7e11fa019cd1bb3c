#include "game/bingo/RewardConfig.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void RewardConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RewardConfig>("BingoGame.RewardConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("GoldCardLimit", &RewardConfig::GoldCardLimit);
}

void RewardConfig::Bind(script::ScriptDomain& domain)
{
    domain.Bind<RewardConfig>()
        .StaticProperty("Instance", &GlobalConfig<RewardConfig>::Instance);
}

} // namespace BingoGame
