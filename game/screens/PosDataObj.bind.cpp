/*
 * Registers the card cell component with the engine's type registry, with a factory.
 */
#include "game/screens/PosDataObj.h"

#include "platform/engine/TypeRegistry.h"

namespace BingoGame {

void PosDataObj::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<PosDataObj>("BingoGame.PosDataObj", engine::TypeGroup::Game).Base<engine::MonoBehaviour>().Factory();
}

} // namespace BingoGame
