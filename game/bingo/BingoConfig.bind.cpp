#include "game/bingo/BingoConfig.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void BingoConfig::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<BingoConfig>("BingoGame.BingoConfig", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("OnStartCardNumber", &BingoConfig::OnStartCardNumber);
}

void BingoConfig::Bind(script::ScriptDomain& domain)
{
    domain.Bind<BingoConfig>().StaticProperty("Instance", &GlobalConfig<BingoConfig>::Instance);
}

} // namespace BingoGame
