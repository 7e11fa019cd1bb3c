/*
 * Describes RewardData twice, to the type registry with its base and a factory, and to scripts as
 * two properties. Both use the same field names, so renaming a field concerns both.
 */
#include "game/bingo/RewardData.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void RewardData::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RewardData>("BingoGame.RewardData", engine::TypeGroup::Game)
        .Base<engine::Object>()
        .Factory()
        .Field("Type", &RewardData::Type)
        .Field("Amount", &RewardData::Amount);
}

void RewardData::Bind(script::ScriptDomain& domain)
{
    domain.Bind<RewardData>().Property("Type", &RewardData::Type).Property("Amount", &RewardData::Amount);
}

} // namespace BingoGame
