/*
 * Registers the component under its namespaced name, with no fields of its own.
 */
#include "game/screens/ABTest.h"

#include "platform/engine/TypeRegistry.h"

namespace BingoGame {

void ABTest::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<ABTest>("BingoGame.ABTest", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

} // namespace BingoGame
