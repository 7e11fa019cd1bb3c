#include "game/bingo/RegisterTypes.h"

#include "game/bingo/BingoConfig.h"
#include "game/bingo/BoxRewardType.h"
#include "game/bingo/GameEventTables.h"
#include "game/bingo/ItemType.h"
#include "game/bingo/MarkType.h"
#include "game/bingo/RewardConfig.h"
#include "game/bingo/TreasureBox.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/math/Vector3.h"
#include "platform/script/ScriptDomain.h"

#include <cstdint>

namespace BingoGame {

namespace {

// Script functions may be given where the game's own callbacks are expected.
void RegisterDelegates(script::ScriptDomain& domain)
{
    domain.RegisterMethodDelegate<MarkType>();
    domain.RegisterMethodDelegate<int32_t, int32_t, MarkType>();
    domain.RegisterMethodDelegate<BoxRewardType, engine::Vector3>();
    domain.RegisterMethodDelegate<ItemType, int32_t>();
    domain.RegisterMethodDelegate<TreasureBox*>();
}

} // namespace

void RegisterTypes(engine::TypeRegistry& registry)
{
    if (registry.Find<BingoConfig>() != nullptr) {
        return;
    }
    BingoConfig::RegisterType(registry);
    RewardConfig::RegisterType(registry);
}

void Bind(script::ScriptDomain& domain)
{
    RegisterDelegates(domain);
    GameEventTables::Bind(domain);
    BingoConfig::Bind(domain);
    RewardConfig::Bind(domain);
}

} // namespace BingoGame
