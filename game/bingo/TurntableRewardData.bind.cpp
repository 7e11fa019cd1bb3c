/*
 * Registers the multiplied reward on top of RewardData and binds its multiplier and payout for
 * scripts.
 */
#include "game/bingo/TurntableRewardData.h"

#include "platform/engine/TypeRegistry.h"
#include "platform/script/ScriptDomain.h"

namespace BingoGame {

void TurntableRewardData::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<TurntableRewardData>("BingoGame.TurntableRewardData", engine::TypeGroup::Game)
        .Base<RewardData>()
        .Factory()
        .Field("power", &TurntableRewardData::power);
}

void TurntableRewardData::Bind(script::ScriptDomain& domain)
{
    // PowerToAmount is a const member function offered as a property, so it has no setter and
    // follows from power and Amount.
    domain.Bind<TurntableRewardData>()
        .Property("power", &TurntableRewardData::power)
        .Property("PowerToAmount", &TurntableRewardData::PowerToAmount);
}

} // namespace BingoGame
