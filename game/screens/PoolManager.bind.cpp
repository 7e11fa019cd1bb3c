/*
 * Registers the pool manager with the engine's type registry, with a factory for creating it.
 */
#include "game/screens/PoolManager.h"

#include "platform/engine/TypeRegistry.h"

namespace BingoGame {

void PoolManager::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PoolManager>("BingoGame.PoolManager", engine::TypeGroup::Game)
        .Base<engine::MonoBehaviour>()
        .Factory();
}

} // namespace BingoGame
